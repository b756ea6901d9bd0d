// The check of the text-fit test: every text field shown on the stage, laid out by the runtime's
// text measure, against the box the renderer crops it to.
#pragma once

#include <string>
#include <vector>

#include "runtime/stage/display_object.h"

namespace rt::desktop {

// One line per text that leaves its box: the field's path, its text, which line and by how much.
// Hidden objects (and those under them) and empty fields are passed over.
std::vector<std::string> textFaults(const DisplayObject& top);

// How far a laid-out line may reach past its box before it counts as cut: half a pixel.
inline constexpr double kFitTolerance = 0.5;

}  // namespace rt::desktop
