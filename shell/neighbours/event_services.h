// What the shell and the hub ask of the special missions and events: the wanted scene tables of the
// defaults step, the wanted draw, the wanted and hostage set-ups, the hostage and range buttons.
// The infiltration mission's retry is its holder's own, and the chests' popup buys, draws and
// grants by itself, so neither is an entry here.
// Every operation does nothing here (a developer build logs it once); the events fill them in
// their own class.
#pragma once

#include "shell/neighbours/not_filled.h"

namespace shell {

class GameRoot;

class EventServices {
public:
    virtual ~EventServices() = default;

    // Builds the three wanted scene tables and sets wantedScenesArray, inside the defaults step.
    virtual void setWantedSceneTables(GameRoot&) { notFilled("EventServices::setWantedSceneTables"); }

    // The wanted draw of the entry of scene "Game", after its scene and cut: the places of the
    // contract and its target, their looks, the description, and the two reward randomizers (which
    // keep their values until the next draw).
    virtual void setupWantedTargets(GameRoot&) { notFilled("EventServices::setupWantedTargets"); }
    virtual void generateLooksWantedMissions(GameRoot&) { notFilled("EventServices::generateLooksWantedMissions"); }
    virtual void generateWantedDescription(GameRoot&) { notFilled("EventServices::generateWantedDescription"); }
    virtual void randomizeRewards(GameRoot&) { notFilled("EventServices::randomizeRewards"); }
    virtual void setupWantedMissionData(GameRoot&) { notFilled("EventServices::setupWantedMissionData"); }
    // The board's wanted page from the selected wanted mission and its drawn target.
    virtual void updateWantedMissionUI(GameRoot&) { notFilled("EventServices::updateWantedMissionUI"); }
    virtual void setupHostageMissionData(GameRoot&) { notFilled("EventServices::setupHostageMissionData"); }
    virtual void updateHostageUI(GameRoot&) { notFilled("EventServices::updateHostageUI"); }
    // The city map's hostage buttons and range button (clicks).
    virtual void goHostageMission(GameRoot&) { notFilled("EventServices::goHostageMission"); }
    virtual void goRange(GameRoot&) { notFilled("EventServices::goRange"); }
};

}  // namespace shell
