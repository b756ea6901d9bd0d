// The easing curves shared by the tweening package, the property tween and the timeline's eased keys.
// Each maps t in [0, 1] to progress (0 at t = 0, 1 at t = 1; back and elastic overshoot).
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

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

// t is clamped to [0, 1]; both ends are exact for every curve. The elastic in-out curve uses the
// standard form's longer period, 0.45.
double applyEase(Ease e, double t);

// Names as the clip data and the code write them: "linear", "quadIn", "quadOut", "quadInOut", ...,
// "strongIn"/"strongOut"/"strongInOut" as aliases of the quint curves. Unknown names give nothing.
std::optional<Ease> easeFromName(std::string_view name);

// A curve as tweens take it: one of the named eases, or any function of t (a rough ease, a curve of
// the game's own). Converts implicitly from either.
class EaseCurve {
public:
    EaseCurve(Ease e = Ease::Linear) : ease_(e) {}
    template <class F>
        requires std::invocable<F&, double> && (!std::same_as<std::decay_t<F>, EaseCurve>)
    EaseCurve(F fn) : fn_(std::move(fn)) {}

    double operator()(double t) const { return fn_ ? fn_(t) : applyEase(ease_, t); }

private:
    Ease ease_ = Ease::Linear;
    std::function<double(double)> fn_;
};

// A curve that jitters around linear: `points` inner points (1 to 1000) evenly spaced in t, each
// moved off the line by up to +-strength in progress, joined by straight lines; 0 and 1 stay exact.
// The same seed gives the same curve on every run.
EaseCurve roughEase(double strength = 0.1, int points = 20, uint64_t seed = 1);

}  // namespace rt
