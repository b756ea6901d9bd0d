// The easing curves in their standard (Penner) forms, written over t in [0, 1], and their names.
#include "runtime/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "runtime/core/random.h"

namespace rt {

namespace {

constexpr double kPi = std::numbers::pi;
// Sets how far the back curves overshoot: BackIn dips to about -0.1 near t = 0.42.
constexpr double kBack = 1.70158;

// Four parabolas of equal curvature that meet at 1, each shifted to its own lowest point (0, 0.75,
// 0.9375, 0.984375). For t = 0.5 the second applies: t becomes about -0.045 and the result is
// 0.765625.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// Amplitude 1 makes the phase shift a quarter period.
double elasticIn(double t, double period) {
    // u runs from -1 to 0 while the swing grows to full size. At t = 0 the formula leaves a
    // remainder below 0.001, so the exact 0 comes from the guard in applyEase.
    double u = t - 1;
    return -(std::pow(2, 10 * u) * std::sin((u - period / 4) * 2 * kPi / period));
}
double elasticOut(double t, double period) {
    return std::pow(2, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

// The in-out of a power curve: the in-curve over the first half, mirrored over the second.
double powerInOut(double t, int n) {
    // Both halves give 0.5 at the middle. For n = 3, t = 0.25 gives 0.0625 and t = 0.75 gives
    // 0.9375.
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

}  // namespace

// The ends are exact for every curve, so rounding in the formulas cannot leave a tween short of
// its target. In between, the back and elastic curves leave [0, 1], and callers must cope with
// that.
double applyEase(Ease e, double t) {
    if (!(t > 0)) return 0;  // NaN too
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return t * (2 - t);
        case Ease::QuadInOut: return powerInOut(t, 2);
        case Ease::CubicIn: return t * t * t;
        case Ease::CubicOut: return 1 - std::pow(1 - t, 3);
        case Ease::CubicInOut: return powerInOut(t, 3);
        case Ease::QuartIn: return std::pow(t, 4);
        case Ease::QuartOut: return 1 - std::pow(1 - t, 4);
        case Ease::QuartInOut: return powerInOut(t, 4);
        case Ease::QuintIn: return std::pow(t, 5);
        case Ease::QuintOut: return 1 - std::pow(1 - t, 5);
        case Ease::QuintInOut: return powerInOut(t, 5);
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut: return std::sin(t * kPi / 2);
        case Ease::SineInOut: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::BackIn: return t * t * ((kBack + 1) * t - kBack);
        case Ease::BackOut: {
            double u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::BackInOut: {
            // Each half is scaled down to half height, which would halve the overshoot too; the
            // larger constant brings it back to about 0.1.
            constexpr double s = kBack * 1.525;
            double u = 2 * t;
            if (u < 1) return u * u * ((s + 1) * u - s) / 2;
            u -= 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::BounceIn: return 1 - bounceOut(1 - t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::BounceInOut:
            // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
            // 0.765625) / 2, about 0.117.
            return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (bounceOut(2 * t - 1) + 1) / 2;
        case Ease::ElasticIn: return elasticIn(t, 0.3);
        case Ease::ElasticOut: return elasticOut(t, 0.3);
        case Ease::ElasticInOut:
            // The period is in doubled time, so 0.45 here spans 0.225 of the whole tween.
            return t < 0.5 ? elasticIn(2 * t, 0.45) / 2 : (elasticOut(2 * t - 1, 0.45) + 1) / 2;
    }
    // Reached only by a value that matches no case; it then moves linearly.
    return t;
}

// Names match exactly, including case. The strong names are aliases of the quint curves, and an
// unknown name gives nullopt for the caller to handle.
std::optional<Ease> easeFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},
        {"quadIn", Ease::QuadIn},       {"quadOut", Ease::QuadOut},       {"quadInOut", Ease::QuadInOut},
        {"cubicIn", Ease::CubicIn},     {"cubicOut", Ease::CubicOut},     {"cubicInOut", Ease::CubicInOut},
        {"quartIn", Ease::QuartIn},     {"quartOut", Ease::QuartOut},     {"quartInOut", Ease::QuartInOut},
        {"quintIn", Ease::QuintIn},     {"quintOut", Ease::QuintOut},     {"quintInOut", Ease::QuintInOut},
        {"strongIn", Ease::QuintIn},    {"strongOut", Ease::QuintOut},    {"strongInOut", Ease::QuintInOut},
        {"sineIn", Ease::SineIn},       {"sineOut", Ease::SineOut},       {"sineInOut", Ease::SineInOut},
        {"backIn", Ease::BackIn},       {"backOut", Ease::BackOut},       {"backInOut", Ease::BackInOut},
        {"bounceIn", Ease::BounceIn},   {"bounceOut", Ease::BounceOut},   {"bounceInOut", Ease::BounceInOut},
        {"elasticIn", Ease::ElasticIn}, {"elasticOut", Ease::ElasticOut},
        {"elasticInOut", Ease::ElasticInOut},
    };
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

// Builds a polyline of evenly spaced knots, each inner one pushed off the straight line by a
// random amount scaled by strength. Values are not clamped, so the curve may run backwards or
// leave [0, 1].
EaseCurve roughEase(double strength, int points, uint64_t seed) {
    if (!std::isfinite(strength)) strength = 0;
    // The lower bound also keeps a negative count from becoming a huge vector size.
    points = std::clamp(points, 1, 1000);
    // Shared, so copies of the curve (every tween that uses it) cost a pointer.
    auto ys = std::make_shared<std::vector<double>>(points + 2);
    Random random(seed);
    for (int i = 1; i <= points; ++i) {
        // With 4 points, knot 2 sits at 0.4; strength 0.2 and a draw of 0.75 add 0.1, giving 0.5.
        // Knot 0 keeps its initial 0.
        double x = static_cast<double>(i) / (points + 1);
        (*ys)[i] = x + strength * (2 * random.next() - 1);
    }
    ys->back() = 1;
    return [ys](double t) {
        if (!(t > 0)) return 0.0;
        if (t >= 1) return 1.0;
        // The guards above keep pos at or above 0 and below the last index, so i + 1 stays in
        // range. With 5 knots, t = 0.6 gives pos 2.4: 60% of knot 2 plus 40% of knot 3.
        double pos = t * static_cast<double>(ys->size() - 1);
        auto i = static_cast<size_t>(pos);
        double f = pos - static_cast<double>(i);
        return (*ys)[i] + ((*ys)[i + 1] - (*ys)[i]) * f;
    };
}

}  // namespace rt
