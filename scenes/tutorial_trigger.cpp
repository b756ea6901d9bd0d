// The four triggers read the guide flags, the contract's distance and wind and the power-up switch;
// each jumps the holder from outside its scripts, so every jump's frame runs and the last one stays.
#include "scenes/tutorial_trigger.h"

#include <optional>

#include "runtime/stage/clip.h"
#include "scenes/mission_holder.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace scenes {

namespace {
constexpr const char* kHolder = "tutorial_guide_mission";

// A guide is due while its flag is unset; a record not made yet has every flag unset.
bool due(const shell::GameRoot& root, std::optional<bool> shell::TutorialGuidesRecord::*flag) {
    return !root.tutorialGuides || !((*root.tutorialGuides).*flag).has_value();
}
bool done(const shell::GameRoot& root, std::optional<bool> shell::TutorialGuidesRecord::*flag) {
    return root.tutorialGuides && ((*root.tutorialGuides).*flag).value_or(false);
}
void show(shell::GameRoot& root, const char* label) {
    if (rt::Clip* holder = shell::widgets::clipIn(&root, kHolder)) holder->gotoAndStop(label);
}
}  // namespace

void tutorialTrigger(shell::GameRoot& root) {
    if (root.skipTutorialsAndCutscenes || !shell::widgets::clipIn(&root, kHolder)) return;
    tutorialFirstMissionTrigger(root);
    tutorialFirstDistanceTrigger(root);
    tutorialFirstWindTrigger(root);
    tutorialPowerupTrigger(root);
}

void tutorialFirstMissionTrigger(shell::GameRoot& root) {
    if (due(root, &shell::TutorialGuidesRecord::firstMission)) show(root, "mission1");
}

void tutorialFirstDistanceTrigger(shell::GameRoot& root) {
    if (due(root, &shell::TutorialGuidesRecord::firstDistance) && root.missionDistance > 0) show(root, "distance1");
}

void tutorialFirstWindTrigger(shell::GameRoot& root) {
    if (due(root, &shell::TutorialGuidesRecord::firstWind) && root.missionWind > 0) show(root, "wind1");
}

void tutorialPowerupTrigger(shell::GameRoot& root) {
    if (due(root, &shell::TutorialGuidesRecord::powerUps) && done(root, &shell::TutorialGuidesRecord::firstDistance) &&
        root.powerUpsON)
        show(root, "powerUps");
}

// The holder's side of the set-up's one-shot.
void MissionHolder::tutorialTrigger(shell::GameRoot& root) { scenes::tutorialTrigger(root); }

}  // namespace scenes
