// The rifle's values against the distance and the wind: the worked example, the empty mission,
// the cut edges and the zero stats, every output finite.
#include <gtest/gtest.h>

#include <cmath>

#include "mission/mission_setup.h"
#include "mission/rifle_mechanics.h"

namespace mission {
namespace {

// Checks the rifle's numbers at two levels. The table's rows, one Case each, go through
// windDistanceZoom and scopeBehavior, which take a plain MechanicsInputs and return their results;
// the last test sends the worked example through the functions that read and write the root's
// fields. share() is also tested alone, since its answer for a zero divisor decides the rows with
// zero stats. In a Case the inputs run up to fireRate, and the expected outputs follow in the
// order they are checked.
struct Case {
    const char* what;
    double distance, wind;
    bool negative;
    double power, stability, recoil, maxZoom, fireRate;
    int32_t windX, windNumber, dropY, dropNumber;
    double maxZoomOut, range, recoilFactor;
    uint32_t push;
    double delay, bullet, sway;
};

TEST(RifleMechanics, GivesEveryOutputOfTheTable) {
    // In these rows windNumber is half of windX and dropNumber is ten times dropY, so a new row
    // should keep both. The cut shows in the fifth row: a wind of 81.96 ends on 80 and 40, the
    // same as a wind of 80.
    const Case cases[] = {
        {"the worked example", 150, 80, false, 200, 100, 200, 100, 20, 80, 40, 56, 560, 0.6375, 0.2125, 1.2, 38, 0.56, 0.8, 12},
        {"the worked example, wind to the left", 150, 80, true, 200, 100, 200, 100, 20, -80, -40, 56, 560, 0.6375, 0.2125, 1.2, 38, 0.56, 0.8, 12},
        {"no wind, no distance", 0, 0, false, 200, 100, 200, 100, 20, 0, 0, 0, 0, 0.1, 0.75, 1.05, 5, 0.56, 0.1, 0},
        {"wind twice the power", 150, 400, false, 200, 100, 200, 100, 20, 400, 200, 56, 560, 0.6375, 0.2125, 1.2, 38, 0.56, 0.8, 12},
        {"wind share 0.2049 is cut", 0, 81.96, false, 200, 100, 200, 100, 20, 80, 40, 0, 0, 0.1, 0.75, 1.05, 5, 0.56, 0.1, 0},
        {"recoil share 0.333 pushes 71", 150, 0, false, 200, 100, 99.9, 100, 20, 0, 0, 56, 560, 0.6375, 0.2125, 1.35015, 71, 0.56, 0.8, 12},
        {"zoom share 1 keeps a step", 200, 0, false, 200, 100, 200, 100, 20, 0, 0, 75, 750, 0.75, 0.1, 1.275, 55, 0.56, 1.03333, 16},
        {"power 0 with wind", 150, 80, false, 0, 100, 200, 100, 20, 400, 200, 150, 1500, 0.6375, 0.2125, 1.2, 38, 0.56, 2.8, 12},
        {"power 0 without wind", 0, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1, 0.75, 1.05, 5, 0.2, 0.1, 0},
        {"stats all 0 at a distance", 150, 0, false, 0, 0, 0, 0, 0, 0, 0, 150, 1500, 0.75, 0.1, 1.5, 105, 0.2, 2.8, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MechanicsInputs in;
        in.distance = c.distance;
        in.windValue = c.wind;
        in.negativeWind = c.negative;
        in.power = c.power;
        in.stability = c.stability;
        in.recoil = c.recoil;
        in.maxZoom = c.maxZoom;
        in.fireRate = c.fireRate;
        const WindDistanceZoom w = windDistanceZoom(in);
        const ScopeBehavior b = scopeBehavior(in);
        EXPECT_EQ(w.windCompXValue, c.windX);
        EXPECT_EQ(w.windScopeNumber, c.windNumber);
        EXPECT_EQ(w.distanceCompYValue, c.dropY);
        EXPECT_EQ(w.distanceNumberForScope, c.dropNumber);
        EXPECT_DOUBLE_EQ(w.calcStartZoom, 0.85);
        EXPECT_NEAR(w.calcwpn_maxZoom, c.maxZoomOut, 1e-9);
        // The range is the start zoom less the limit: 0.85 - 0.6375 = 0.2125. At distance 200 the
        // limit stops at 0.75, short of the start zoom, so 0.1 of travel is left.
        EXPECT_NEAR(w.zoomValueRange, c.range, 1e-9);
        // Wider tolerance here and for the bullet time, because the table holds rounded values
        // such as 1.03333.
        EXPECT_NEAR(b.recoilStrengthValue, c.recoilFactor, 1e-4);
        EXPECT_EQ(b.recoilYPush, c.push);
        EXPECT_NEAR(b.fireRateValue, c.delay, 1e-9);
        EXPECT_NEAR(b.bulletTravelTime, c.bullet, 1e-4);
        EXPECT_NEAR(b.swayValue, c.sway, 1e-9);
        for (double v : {w.calcwpn_maxZoom, w.zoomValueRange, b.recoilStrengthValue, b.fireRateValue,
                         b.bulletTravelTime, b.swayValue})
            EXPECT_TRUE(std::isfinite(v));
    }
}

// A plain division would give infinity for 80 / 0 and NaN for 0 / 0, and either would spread into
// the zoom and the wind. Taken as 1, a positive wind over zero power gives the full 400 of the
// "power 0 with wind" row.
TEST(RifleMechanics, AShareOverZeroIsOneForAPositiveNumeratorElseZero) {
    EXPECT_EQ(share(80, 0), 1);
    EXPECT_EQ(share(0, 0), 0);
    EXPECT_EQ(share(-5, 0), 0);
    EXPECT_EQ(share(3, 4), 0.75);
}

// The inputs repeat the table's first row, so its results are expected again: 80, 560, 0.2125, 38,
// 0.8 and 12. No wind direction is set, and the root's default gives the positive side.
TEST(RifleMechanics, TheRootTakesTheValuesByTheirTypes) {
    shell::RootState root;
    root.distance = 150;
    root.windValue = 80;
    root.wpn_power = 200;
    root.wpn_stability = 100;
    root.wpn_recoil = 200;
    root.wpn_maxZoom = 100;
    root.wpn_firerate = 20;
    setFiringState(root);  // the scope's constants, as the set-up writes them
    calcWindDistanceZoom(root);
    scopeBehaviorCalculation(root);
    EXPECT_EQ(root.windCompXValue, 80);
    EXPECT_EQ(root.distanceNumberForScope, 560);
    EXPECT_NEAR(root.zoomValueRange, 0.2125, 1e-9);
    EXPECT_EQ(root.recoilYPush, 38u);
    EXPECT_NEAR(root.bulletTravelTime, 0.8, 1e-9);
    EXPECT_NEAR(root.swayValue, 12, 1e-9);
}

}  // namespace
}  // namespace mission
