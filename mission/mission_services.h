// The mission flow as the root's sniping neighbour: the set-up of "loadMission", the entry of
// "SpecMissions", the mission's end and clean-up, the results screen, and which labels have a scene.
#pragma once

#include <memory>
#include <string>

#include "mission/mission_setup.h"
#include "mission/results.h"
#include "mission/scene_side.h"
#include "shell/neighbours/sniping_services.h"

namespace mission {

class MissionServices : public shell::SnipingServices {
public:
    // Without a set-up, the plain one; without a catalogue, no label has a scene.
    explicit MissionServices(std::shared_ptr<const SceneCatalogue> scenes,
                             std::shared_ptr<MissionSetup> setup = nullptr);

    void loadMission(shell::GameRoot& root) override;
    void titleCard(shell::GameRoot& root) override;
    void setUI(shell::GameRoot& root) override;
    void powerup_spotterFunc(shell::GameRoot& root) override;
    void powerup_breathFunc(shell::GameRoot& root) override;
    void powerup_powerFunc(shell::GameRoot& root) override;
    void powerup_ui_update(shell::GameRoot& root) override;
    void setBullseyeAssist(shell::GameRoot& root) override;
    void cleanUpMission_total(shell::GameRoot& root) override;
    bool hasMissionScene(shell::GameRoot& root, const std::string& label) override;

    void resultsScreen(shell::GameRoot& root) override;
    void giveWinnings(shell::GameRoot& root) override;
    void givePenalties(shell::GameRoot& root) override;
    void doubleRewards(shell::GameRoot& root) override;
    // The triple reward is not offered: both stay empty.
    void tripleRewards(shell::GameRoot&) override {}
    void tripleRewardAttempt(shell::GameRoot&) override {}
    void calcMissionScore(shell::GameRoot& root) override;
    void addHomeButton(shell::GameRoot& root) override;
    void replayMission(shell::GameRoot& root) override;
    void cleanUpResultScreen(shell::GameRoot& root) override;

    MissionSetup& setup() { return *setup_; }
    Results& results() { return results_; }

private:
    std::shared_ptr<const SceneCatalogue> scenes_;
    std::shared_ptr<MissionSetup> setup_;
    Results results_;
};

}  // namespace mission
