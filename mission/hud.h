// The mission HUD's starting state once the rifle's values are known: ammo, the reticle's frame and
// numbers, the health bar, the objective board and which buttons show. A second call (the power
// power-up) writes the numbers again and shows nothing the first call hid.
#pragma once

namespace shell {
class GameRoot;
}

namespace mission {

class PowerUps;

void setUI(shell::GameRoot& root, PowerUps& powerUps);
// The health bar on the frame for the health: frame health + 1, within the bar's frames.
void showHealth(shell::GameRoot& root);

}  // namespace mission
