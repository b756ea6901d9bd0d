// The easing curves shared by the tweening package, the property tween and the timeline's eased keys.
// Each maps t in [0, 1] to progress (0 at t = 0, 1 at t = 1; back and elastic overshoot).
#pragma once

#include <optional>
#include <string_view>

namespace rt {

enum class Ease {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,  // "strong"
    SineIn, SineOut, SineInOut,
    BackIn, BackOut, BackInOut,        // overshoot 1.70158
    BounceIn, BounceOut, BounceInOut,
    ElasticIn, ElasticOut, ElasticInOut,  // amplitude 1, period 0.3
};

double applyEase(Ease e, double t);

// Names as the clip data and the code write them: "linear", "quadIn", "quadOut", "quadInOut", ...,
// "strongIn"/"strongOut"/"strongInOut" as aliases of the quint curves. Unknown names give nothing.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace rt
