// The scope's sway: its halves and cycle, a shot's pause and resume of the same half, the breath's
// stillness until a shot, also when taken during a fire delay.
#include <gtest/gtest.h>

#include "mission/scene_side.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

class SwayTest : public MissionTest {
protected:
    void SetUp() override { play("test_mission", 0, 0); }
    // A fresh bob of the amplitude, from the start of a downward half.
    void bob(double amplitude) {
        setup->sway().stop(root());
        root().swayActive = false;
        root().swayValue = amplitude;
        setup->sway().swayDown(root());
    }
    double y() { return findMissionHolder(root())->y(); }
};

TEST_F(SwayTest, ACycleTakesFourSecondsFromMinusTheAmplitudeAndZeroStillRunsTheHalves) {
    bob(10);
    EXPECT_EQ(y(), -10);
    EXPECT_TRUE(root().swayActive);
    ms(1000);
    EXPECT_NEAR(y(), 0, 1e-9);
    ms(1000);
    EXPECT_NEAR(y(), 10, 1e-9);
    ms(2000);
    EXPECT_NEAR(y(), -10, 1e-9);
    EXPECT_TRUE(root().stabilitySwayTween->isPlaying());

    bob(0);
    auto first = root().stabilitySwayTween;
    ms(2000);
    EXPECT_NE(root().stabilitySwayTween, first);  // the upward half
    EXPECT_EQ(y(), 0);
}

TEST_F(SwayTest, SwayDownWhileAHalfRunsStartsNothing) {
    bob(10);
    auto running = root().stabilitySwayTween;
    ms(500);
    setup->sway().swayDown(root());
    EXPECT_EQ(root().stabilitySwayTween, running);
}

TEST_F(SwayTest, AShotMidHalfResumesThatHalfAfterTheFireDelay) {
    bob(10);
    root().fireRateValue = 0.5;
    root().recoilYPush = 0;
    root().currentAmmo = 5;
    ms(1000);
    const double paused = y();
    setup->firing().fire_func(root());
    ms(480);
    EXPECT_NEAR(y(), paused, 1e-9);
    EXPECT_NEAR(root().stabilitySwayTween->elapsed(), 1.0, 1e-9);
    ms(1040);  // the delay's end, then the half's last second
    EXPECT_NEAR(y(), 10, 0.05);
    ms(2000);
    EXPECT_NEAR(y(), -10, 0.05);
}

TEST_F(SwayTest, TheBreathHoldsStillUntilAShotAlsoWhenTakenDuringAFireDelay) {
    struct Case {
        const char* name;
        bool duringDelay;
    } cases[] = {{"between shots", false}, {"in a fire delay", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        bob(10);
        auto& r = root();
        r.fireRateValue = 0.2;
        r.recoilYPush = 0;
        r.bulletTravelTime = 60;  // no arrival, so nobody runs off and the contract goes on
        r.currentAmmo = 5;
        r.breath_ammo = 3;
        ms(500);
        if (c.duringDelay) setup->firing().fire_func(r);
        setup->powerupBreath(r);
        const double still = y();
        ms(3000);
        EXPECT_NEAR(y(), still, 1e-9);
        ms(3000);
        setup->firing().fire_func(r);
        ms(400);
        EXPECT_GT(std::abs(y() - still), 0.01);
    }
}

}  // namespace
}  // namespace mission::testing
