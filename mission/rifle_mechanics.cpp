// Every effect is a share of mission value over rifle stat, halved and cut to 0-1; whole-number
// fields take their values through the runtime's checked conversions.
#include "mission/rifle_mechanics.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/value.h"

namespace mission {

namespace {

// Turns the mission's distance and wind and the rifle's stats into the numbers for the scope and
// the shot. The two calculations work on a MechanicsInputs copied from the root and change nothing
// else; the two functions at the end make that copy, run one calculation and write its results
// back. Ratios whose divisor may be 0 go through share. The root's stats must be set before either
// writer runs, and a later change shows in the results only after another call.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// NaN needs a test of its own, because std::min and std::clamp as used here would pass it on.
double finiteOr0(double v) { return std::isfinite(v) ? v : 0; }

}  // namespace

MechanicsConstants MechanicsConstants::from(const shell::RootState& r) {
    MechanicsConstants k;
    k.maxWindMech = r.maxWindMech;
    k.maxDistanceMech = r.maxDistanceMech;
    k.minZoomMech = r.minZoomMech;
    k.maxZoomMech = r.maxZoomMech;
    k.minZoomIn = r.minZoomIn;
    k.recoilMechanicsMin = r.recoilMechanicsMin;
    k.recoilMechanicsMax = r.recoilMechanicsMax;
    k.recoilYPushMin = r.recoilYPushMin;
    k.recoilYPushMax = r.recoilYPushMax;
    k.fireRateMechanismMin = r.fireRateMechanismMin;
    k.fireRateMechanismMax = r.fireRateMechanismMax;
    k.bulletTravelTimeRangeValue = r.bulletTravelTimeRangeValue;
    k.bulletTravelTimeMin = r.bulletTravelTimeMin;
    k.bulletTravelTimeMax = r.bulletTravelTimeMax;
    k.stabilityMechMin = r.stabilityMechMin;
    k.stabilityMechMax = r.stabilityMechMax;
    return k;
}

MechanicsInputs MechanicsInputs::from(const shell::RootState& r) {
    MechanicsInputs in;
    in.distance = r.distance;
    in.windValue = r.windValue;
    in.negativeWind = r.negativeWind;
    in.power = r.wpn_power;
    in.stability = r.wpn_stability;
    in.recoil = r.wpn_recoil;
    in.maxZoom = r.wpn_maxZoom;
    in.fireRate = r.wpn_firerate;
    in.k = MechanicsConstants::from(r);
    return in;
}

double share(double numerator, double divisor) {
    // With a divisor of 0 any positive value counts as a full share and 0 as none: wind 10 against
    // power 0 gives 1. Other quotients are not cut here and may lie outside 0 to 1, so callers do
    // that.
    if (divisor == 0) return numerator > 0 ? 1 : 0;
    return finiteOr0(numerator / divisor);
}

WindDistanceZoom windDistanceZoom(const MechanicsInputs& in) {
    const MechanicsConstants& k = in.k;
    WindDistanceZoom out;
    // Wind 20 against power 40 gives 20 / 80 = 0.25; with maxWindMech at 8 the scope number is 2
    // and the compensation 4. Only the top is cut here.
    const double w = std::min(share(in.windValue, in.power * 2), 1.0);
    out.windScopeNumber = rt::toInt32(k.maxWindMech * w);
    out.windCompXValue = rt::toInt32(2.0 * out.windScopeNumber);
    // Negative results are zeroed before the sign is applied, so the direction comes from
    // negativeWind alone.
    if (out.windCompXValue < 0) out.windCompXValue = out.windScopeNumber = 0;
    if (in.negativeWind) {
        out.windCompXValue = -out.windCompXValue;
        out.windScopeNumber = -out.windScopeNumber;
    }
    const double d = std::min(share(in.distance, in.power * 2), 1.0);
    out.distanceCompYValue = rt::toInt32(d * k.maxDistanceMech);
    out.distanceNumberForScope = rt::toInt32(10.0 * out.distanceCompYValue);
    if (out.distanceCompYValue < 0) out.distanceCompYValue = out.distanceNumberForScope = 0;

    out.calcStartZoom = k.minZoomMech;
    // Smaller values mean a stronger zoom, so minZoomMech is the larger limit. Distance 100 with
    // maxZoom 100 gives z = 0.5; with minZoomMech at 2 the end value is 1 and the range 2 - 1 = 1.
    const double z = clamp01(share(in.distance, in.maxZoom * 2));
    out.calcwpn_maxZoom = z * k.minZoomMech;
    if (out.calcwpn_maxZoom < k.maxZoomMech) out.calcwpn_maxZoom = k.maxZoomMech;
    // A scope that cannot zoom at all still keeps one step of the slider.
    if (out.calcwpn_maxZoom == k.minZoomMech) out.calcwpn_maxZoom = k.minZoomMech - k.minZoomIn;
    out.zoomValueRange = out.calcStartZoom - out.calcwpn_maxZoom;
    return out;
}

ScopeBehavior scopeBehavior(const MechanicsInputs& in) {
    const MechanicsConstants& k = in.k;
    ScopeBehavior out;
    // At distance 0 the recoil share is 1 whatever the stat: the softest kick.
    const double r = in.distance == 0 ? 1.0 : clamp01(share(in.recoil, in.distance * 2));
    out.recoilStrengthValue = k.recoilMechanicsMin + r * (k.recoilMechanicsMax - k.recoilMechanicsMin);
    // Runs against the strength above: a share of 1 leaves only the minimum, a share of 0 gives
    // minimum plus maximum. With 10 and 40, a share of 0.25 gives 10 + 30 = 40.
    out.recoilYPush = rt::toUint32(k.recoilYPushMin + (k.recoilYPushMax - k.recoilYPushMax * r));
    // The stat is read as a percentage: 0 gives the minimum, 50 the middle, 100 the maximum. Only
    // the lower end is held below.
    out.fireRateValue = finiteOr0(k.fireRateMechanismMin +
                                  in.fireRate / 100 * (k.fireRateMechanismMax - k.fireRateMechanismMin));
    if (out.fireRateValue < k.fireRateMechanismMin) out.fireRateValue = k.fireRateMechanismMin;
    // This share may pass 1, since the clamp on the final time does the cutting. With limits 0.2
    // and 1, a share of 0.5 gives 0.7 and anything from 0.8 up gives 1. The clamp needs the
    // minimum not to exceed the maximum.
    const double b = share(in.distance, in.power * k.bulletTravelTimeRangeValue);
    out.bulletTravelTime = std::clamp(finiteOr0(k.bulletTravelTimeMin + k.bulletTravelTimeMax * b),
                                      k.bulletTravelTimeMin, k.bulletTravelTimeMax);
    const double s = clamp01(share(in.distance, in.stability * 2));
    // The maximum is a span on top of the minimum: with 1 and 4, a share of 0.5 gives 3 and a full
    // share 5.
    out.swayValue = s * k.stabilityMechMax + k.stabilityMechMin;
    return out;
}

void calcWindDistanceZoom(shell::RootState& root) {
    const WindDistanceZoom v = windDistanceZoom(MechanicsInputs::from(root));
    root.windCompXValue = v.windCompXValue;
    root.windScopeNumber = v.windScopeNumber;
    root.distanceCompYValue = v.distanceCompYValue;
    root.distanceNumberForScope = v.distanceNumberForScope;
    root.calcStartZoom = v.calcStartZoom;
    root.calcwpn_maxZoom = v.calcwpn_maxZoom;
    root.zoomValueRange = v.zoomValueRange;
}

// Reads none of the fields that calcWindDistanceZoom writes, so the two can run in either order.
void scopeBehaviorCalculation(shell::RootState& root) {
    const ScopeBehavior v = scopeBehavior(MechanicsInputs::from(root));
    root.recoilStrengthValue = v.recoilStrengthValue;
    root.recoilYPush = v.recoilYPush;
    root.fireRateValue = v.fireRateValue;
    root.bulletTravelTime = v.bulletTravelTime;
    root.swayValue = v.swayValue;
}

}  // namespace mission
