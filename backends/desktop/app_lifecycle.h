// Focus and close of the window, as the activate and deactivate the game hears. The launch is not
// an activation: the game only hears "activate" when focus comes back after a "deactivate", and
// never two of the same in a row. Closing deactivates, then the host quits after one more tick so
// the game can react to it.
#pragma once

namespace rt::desktop {

class AppLifecycle {
public:
    enum class Action { None, Activate, Deactivate };

    Action focusGained();
    Action focusLost();
    // The window's close button or a quit request of the system.
    Action closeRequested();

    bool quitting() const { return quitting_; }
    bool active() const { return active_; }

private:
    bool active_ = true;
    bool quitting_ = false;
};

}  // namespace rt::desktop
