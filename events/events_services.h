// The events' side of the root: the wanted tables, draw and contract, and the hostage events' pins
// and contract; infiltration adds its entries here as it lands.
#pragma once

#include "shell/neighbours/event_services.h"

namespace events {

class Events : public shell::EventServices {
public:
    void setWantedSceneTables(shell::GameRoot& root) override;
    void setupWantedTargets(shell::GameRoot& root) override;
    void generateLooksWantedMissions(shell::GameRoot& root) override;
    void generateWantedDescription(shell::GameRoot& root) override;
    void randomizeRewards(shell::GameRoot& root) override;
    void setupWantedMissionData(shell::GameRoot& root) override;
    void updateWantedMissionUI(shell::GameRoot& root) override;
    void goRange(shell::GameRoot& root) override;
    void setupHostageMissionData(shell::GameRoot& root) override;
    void updateHostageUI(shell::GameRoot& root) override;
    void goHostageMission(shell::GameRoot& root) override;
};

}  // namespace events
