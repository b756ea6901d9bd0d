// The in-mission guides' triggers: a little after a scene ignites, which guide is due. Each trigger
// whose condition holds sends the guide holder to its label, so of mission, distance, wind and
// power-ups the last that holds is the one shown; a guide passed over stays due.
#pragma once

namespace shell {
class GameRoot;
}

namespace scenes {

// Nothing with the tutorials switched off or without the holder `tutorial_guide_mission`.
void tutorialTrigger(shell::GameRoot& root);

void tutorialFirstMissionTrigger(shell::GameRoot& root);
void tutorialFirstDistanceTrigger(shell::GameRoot& root);
void tutorialFirstWindTrigger(shell::GameRoot& root);
void tutorialPowerupTrigger(shell::GameRoot& root);

}  // namespace scenes
