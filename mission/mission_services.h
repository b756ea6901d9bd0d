// The mission flow as the root's sniping neighbour: the set-up of "loadMission", the entry of
// "SpecMissions", the mission clean-up as far as it stands, and which labels have a scene.
#pragma once

#include <memory>
#include <string>

#include "mission/mission_setup.h"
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
    // For now only what the mission made: its timers, tweens and listeners, then the timer sweep.
    void cleanUpMission_total(shell::GameRoot& root) override;
    bool hasMissionScene(shell::GameRoot& root, const std::string& label) override;

    MissionSetup& setup() { return *setup_; }

private:
    std::shared_ptr<const SceneCatalogue> scenes_;
    std::shared_ptr<MissionSetup> setup_;
};

}  // namespace mission
