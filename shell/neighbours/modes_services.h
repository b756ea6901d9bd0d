// What the shell asks of the special missions and modes: the wanted scene tables of the defaults
// step, the hub's tutorial dispatch and stat refresh, wanted and hostage set-ups, the hostage
// buttons, the infiltration retry and the bucks flight clean-up. Every operation does nothing here;
// the modes fill them in their own class.
#pragma once

namespace shell {

class GameRoot;

class ModesServices {
public:
    virtual ~ModesServices() = default;

    // Builds the three wanted scene tables and sets wantedScenesArray, inside the defaults step.
    virtual void setWantedSceneTables(GameRoot&) {}

    virtual void checkTutorialGuides(GameRoot&) {}
    virtual void calcWeaponStatsCity(GameRoot&) {}
    virtual void generateLooksWantedMissions(GameRoot&) {}
    virtual void setupWantedMissionData(GameRoot&) {}
    virtual void setupHostageMissionData(GameRoot&) {}
    virtual void updateHostageUI(GameRoot&) {}
    virtual void map_ticker(GameRoot&) {}
    virtual void retry(GameRoot&) {}
};

}  // namespace shell
