// What the scope does with the mission's distance and wind against the equipped rifle: the bullet's
// wind and drop offsets, the scope's numbers, the zoom limits, the recoil, the fire delay, the
// bullet time and the sway. Pure functions of their inputs; the root's fields take their results.
#pragma once

#include <cstdint>

#include "shell/root_state/root_state.h"

namespace mission {

// The scope's constants, as the set-up writes them before the rifle's stats are taken.
struct MechanicsConstants {
    double maxWindMech = 200, maxDistanceMech = 150;
    double minZoomMech = 0.85, maxZoomMech = 0.1, minZoomIn = 0.1;
    double recoilMechanicsMin = 1.5, recoilMechanicsMax = 1.05;
    double recoilYPushMin = 5, recoilYPushMax = 100;
    double fireRateMechanismMin = 0.2, fireRateMechanismMax = 2;
    double bulletTravelTimeRangeValue = 3, bulletTravelTimeMin = 0.1, bulletTravelTimeMax = 2.8;
    double stabilityMechMin = 0, stabilityMechMax = 16;

    static MechanicsConstants from(const shell::RootState& root);
};

struct MechanicsInputs {
    double distance = 0;
    double windValue = 0;
    bool negativeWind = false;
    double power = 0, stability = 0, recoil = 0, maxZoom = 0, fireRate = 0;
    MechanicsConstants k;

    static MechanicsInputs from(const shell::RootState& root);
};

struct WindDistanceZoom {
    int32_t windCompXValue = 0, windScopeNumber = 0;
    int32_t distanceCompYValue = 0, distanceNumberForScope = 0;
    double calcStartZoom = 0, calcwpn_maxZoom = 0, zoomValueRange = 0;
};

struct ScopeBehavior {
    double recoilStrengthValue = 0;
    uint32_t recoilYPush = 0;
    double fireRateValue = 0, bulletTravelTime = 0, swayValue = 0;
};

// A share, numerator / divisor (the halving or the third already in the divisor); a zero divisor gives 1 for a numerator above 0, else 0; never NaN or infinite.
double share(double numerator, double divisor);

WindDistanceZoom windDistanceZoom(const MechanicsInputs& in);
ScopeBehavior scopeBehavior(const MechanicsInputs& in);

// The two set-up steps: worked out from the root's fields and stored into them by their types.
void calcWindDistanceZoom(shell::RootState& root);
void scopeBehaviorCalculation(shell::RootState& root);

}  // namespace mission
