// The hub buttons' endless bob: 3 px up and back, a second each way, eased in and out, after a
// random delay of up to a second, so that the buttons of a screen move out of step.
#pragma once

#include <string_view>

#include "runtime/stage/owner.h"

namespace rt {
class DisplayObject;
}

namespace shell {
class GameRoot;
}

namespace hub {

inline constexpr double kBobHeight = 3;
inline constexpr double kBobSeconds = 1;

// Bobs the clip from where it stands now; the delay and the timeline belong to the owner, so the
// screen's clean-up ends them.
void animateBtn(rt::Owner& owner, rt::DisplayObject& mc);
// The same for the root's child of that name; nothing when there is none.
void animateBtn_apartment(shell::GameRoot& root, rt::Owner& owner, std::string_view btnName);

}  // namespace hub
