// The events' side of the root: the wanted tables, draw and contract today; hostage events,
// infiltration and chests add their entries here as they land.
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
};

}  // namespace events
