// The focus state machine.
#include "backends/desktop/app_lifecycle.h"

namespace rt::desktop {

// Each call answers with the action to pass on, None when nothing changes; after closeRequested
// sets quitting_, every further call answers None, and closing while already inactive adds no
// second Deactivate.
AppLifecycle::Action AppLifecycle::focusGained() {
    if (quitting_ || active_) return Action::None;
    active_ = true;
    return Action::Activate;
}

AppLifecycle::Action AppLifecycle::focusLost() {
    if (quitting_ || !active_) return Action::None;
    active_ = false;
    return Action::Deactivate;
}

AppLifecycle::Action AppLifecycle::closeRequested() {
    if (quitting_) return Action::None;
    quitting_ = true;
    if (!active_) return Action::None;
    active_ = false;
    return Action::Deactivate;
}

}  // namespace rt::desktop
