// What the shell asks of the special missions and events: the wanted scene tables of the defaults
// step, the wanted and hostage set-ups, the hostage buttons, the infiltration retry and the chests.
// Every operation does nothing here (a developer build logs it once); the events fill them in
// their own class.
#pragma once

#include "runtime/core/value.h"
#include "shell/neighbours/not_filled.h"

namespace shell {

class GameRoot;

class EventServices {
public:
    virtual ~EventServices() = default;

    // Builds the three wanted scene tables and sets wantedScenesArray, inside the defaults step.
    virtual void setWantedSceneTables(GameRoot&) { notFilled("EventServices::setWantedSceneTables"); }

    virtual void generateLooksWantedMissions(GameRoot&) { notFilled("EventServices::generateLooksWantedMissions"); }
    virtual void setupWantedMissionData(GameRoot&) { notFilled("EventServices::setupWantedMissionData"); }
    virtual void setupHostageMissionData(GameRoot&) { notFilled("EventServices::setupHostageMissionData"); }
    virtual void updateHostageUI(GameRoot&) { notFilled("EventServices::updateHostageUI"); }
    virtual void retry(GameRoot&) { notFilled("EventServices::retry"); }

    // Chests.
    virtual void givePart(GameRoot&, const rt::Value& /*chestDropObject*/) { notFilled("EventServices::givePart"); }
    virtual void attemptPurchaseChest(GameRoot&) { notFilled("EventServices::attemptPurchaseChest"); }
    virtual void attemptPurchaseChest_full(GameRoot&) { notFilled("EventServices::attemptPurchaseChest_full"); }
};

}  // namespace shell
