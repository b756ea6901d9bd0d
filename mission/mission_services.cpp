// The sniping neighbour's calls handed to the set-up.
#include "mission/mission_services.h"

#include "shell/game_root.h"

namespace mission {

MissionServices::MissionServices(std::shared_ptr<const SceneCatalogue> scenes, std::shared_ptr<MissionSetup> setup)
    : scenes_(std::move(scenes)), setup_(setup ? std::move(setup) : std::make_shared<MissionSetup>()) {}

void MissionServices::loadMission(shell::GameRoot& root) { setup_->loadMission(root); }

void MissionServices::titleCard(shell::GameRoot& root) { setup_->titleCard(root); }

void MissionServices::setUI(shell::GameRoot& root) { setup_->setUI(root); }

void MissionServices::cleanUpMission_total(shell::GameRoot& root) {
    setup_->firing().cleanUpControls(root);
    HitTest::removehitpopups(root);
    setup_->clearScope();
    root.clearAllIntervals();
}

bool MissionServices::hasMissionScene(shell::GameRoot&, const std::string& label) {
    return scenes_ && scenes_->hasMissionScene(label);
}

}  // namespace mission
