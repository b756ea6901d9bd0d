// What the root asks of the player bar, whichever screen shows it: the bar implements this, and the
// root reaches it through its child "player_bar" without knowing the bar's clip.
#pragma once

namespace shell {

class GameRoot;

class PlayerBarView {
public:
    // Every figure from the root.
    virtual void update() = 0;
    // After a time away: the gauge at the energy now, its countdown emptied.
    virtual void showEnergyAfterTimeAway() = 0;
    // The gold figure's nudge.
    virtual void goldAnim() = 0;

protected:
    ~PlayerBarView() = default;
};

// The bar the root shows (its child "player_bar"), or null.
PlayerBarView* playerBarView(GameRoot& root);

}  // namespace shell
