// The easing curve names the clip files write on their keys. The loader keeps its own table so that
// reading art never depends on the tween engine that evaluates the curves.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/tween/ease.h"

namespace rt {

// "linear", "quadIn", "quadOut", "quadInOut", and so on for cubic, quart, quint, sine, back, bounce
// and elastic; "strongIn"/"strongOut"/"strongInOut" are the editor's old names of the quint curves.
// Names are case-sensitive, as the editor exports them; unknown names give nothing.
std::optional<Ease> clipCurveFromName(std::string_view name);

}  // namespace rt
