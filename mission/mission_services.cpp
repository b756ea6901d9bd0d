// The sniping neighbour's calls handed to the set-up.
#include "mission/mission_services.h"

#include "mission/mission_score.h"
#include "shell/game_root.h"

namespace mission {

// Forwards the root's sniping calls to two long-lived members: the shared set-up, which owns the
// running mission's parts, and the results, which own the end screen. The power-up calls fetch
// their object from the set-up at the moment of the call, because each new mission scope replaces
// it. A null set-up is swapped for a plain MissionSetup here, so the methods dereference setup_
// without a check.
MissionServices::MissionServices(std::shared_ptr<const SceneCatalogue> scenes, std::shared_ptr<MissionSetup> setup)
    : scenes_(std::move(scenes)), setup_(setup ? std::move(setup) : std::make_shared<MissionSetup>()) {}

void MissionServices::loadMission(shell::GameRoot& root) { setup_->loadMission(root); }

void MissionServices::titleCard(shell::GameRoot& root) { setup_->titleCard(root); }

void MissionServices::setUI(shell::GameRoot& root) { setup_->setUI(root); }

void MissionServices::powerup_spotterFunc(shell::GameRoot& root) { setup_->powerUps().powerup_spotterFunc(root); }
void MissionServices::powerup_breathFunc(shell::GameRoot& root) { setup_->powerUps().powerup_breathFunc(root); }
void MissionServices::powerup_powerFunc(shell::GameRoot& root) { setup_->powerUps().powerup_powerFunc(root); }
void MissionServices::powerup_ui_update(shell::GameRoot& root) { setup_->powerUps().powerup_ui_update(root); }
void MissionServices::setBullseyeAssist(shell::GameRoot& root) { setup_->setBullseyeAssist(root); }

void MissionServices::cleanUpMission_total(shell::GameRoot& root) { setup_->end().cleanUpMission_total(root); }

bool MissionServices::hasMissionScene(shell::GameRoot&, const std::string& label) {
    return scenes_ && scenes_->hasMissionScene(label);
}

}  // namespace mission

namespace mission {

void MissionServices::resultsScreen(shell::GameRoot& root) { results_.resultsScreen(root); }
void MissionServices::giveWinnings(shell::GameRoot& root) { results_.giveWinnings(root); }
void MissionServices::givePenalties(shell::GameRoot& root) { results_.givePenalties(root); }
void MissionServices::doubleRewards(shell::GameRoot& root) { results_.bonus().doubleRewards(root); }
// The qualifier is needed: inside the class the bare name finds this one-argument method and hides
// the free function. The score's rows and count are given the results' scope, not the set-up's
// mission scope.
void MissionServices::calcMissionScore(shell::GameRoot& root) { mission::calcMissionScore(root, results_.scope()); }
void MissionServices::addHomeButton(shell::GameRoot& root) { results_.addHomeButton(root); }
void MissionServices::replayMission(shell::GameRoot& root) { results_.replayMission(root); }
void MissionServices::cleanUpResultScreen(shell::GameRoot& root) { results_.cleanUpResultScreen(root); }

}  // namespace mission
