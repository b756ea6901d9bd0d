// The root's three calls into the player bar, through the view the bar implements.
#include "shell/player_bar_view.h"

#include "shell/game_root.h"

namespace shell {

PlayerBarView* playerBarView(GameRoot& root) { return dynamic_cast<PlayerBarView*>(root.getChildByName("player_bar")); }

void GameRoot::refreshPlayerBar() {
    if (PlayerBarView* bar = playerBarView(*this)) bar->update();
}

void GameRoot::showEnergyAfterTimeAway() {
    if (PlayerBarView* bar = playerBarView(*this)) bar->showEnergyAfterTimeAway();
}

void GameRoot::updatePlayerBar_goldAnim() {
    if (!playerBarOnScreen) return;
    if (PlayerBarView* bar = playerBarView(*this)) {
        bar->update();
        bar->goldAnim();
    }
}

}  // namespace shell
