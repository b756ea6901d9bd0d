// Guards who shoot back: the roll against the accuracy, the hits down to no health (and past it),
// the rifle unbound while the power-ups stay, the overlay and the one shake at a time; and the
// guards' clips: when their first roll comes, how often a living guard rolls, and that the dying
// ones only make noise.
#include <gtest/gtest.h>

#include "mission/scene_side.h"
#include "scenes/generic_target.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

class GuardsTest : public MissionTest {
protected:
    void SetUp() override {
        start();
        root().soundOn = true;
        enter("test_guards");
        ms(40);
    }
    int plays(const std::string& file) {
        int n = 0;
        for (auto& p : host->audio().playsMade()) n += p.path.find(file) != std::string::npos;
        return n;
    }
    void press(const char* name) {
        rt::Event e{rt::events::kMouseDown};
        root().getChildByName(name)->dispatchEvent(e);
    }
    rt::Clip& overlay() { return *root().child<rt::Clip>("playerHit_mc"); }
    // The guards' reaction to a shot that missed them, with the standing guard's loop from its start
    // (his reaction draws twice, so neither draw is left to the seed's sequence).
    void alert() {
        random().force({0, 0});
        setup->hits().reactionsOnShot(root());
    }
};

TEST_F(GuardsTest, TheSceneStartsWithTenHealthAndTheFullBar) {
    EXPECT_EQ(root().health, 10);
    EXPECT_EQ(root().guardAccuracy, 100);
    EXPECT_EQ(root().child<rt::Clip>("healthbar_mc")->currentFrame(), 11);
}

TEST_F(GuardsTest, TenVolleysKillThePlayerAndLaterHitsGoOnBelowZero) {
    auto& r = root();
    r.spotter_ammo = 3;
    for (int i = 0; i < 10; ++i) setup->guards().guardHitAttempt(r);
    EXPECT_EQ(r.health, 0);
    EXPECT_EQ(plays("Player_ScopeCracked"), 1);
    EXPECT_EQ(r.child<rt::Clip>("healthbar_mc")->currentFrame(), 1);
    press("fire_btn");
    EXPECT_EQ(setup->fired, 0);
    r.currentAmmo = 0;
    press("reload_btn");
    EXPECT_EQ(r.currentAmmo, 0);
    press("btn_powerup_spotter");
    EXPECT_EQ(r.spotter_ammo, 2);

    setup->guards().guardHitAttempt(r);
    EXPECT_EQ(r.health, -1);
    EXPECT_EQ(plays("Player_ScopeCracked"), 2);
    EXPECT_EQ(r.child<rt::Clip>("healthbar_mc")->currentFrame(), 1);
}

TEST_F(GuardsTest, TheRollHitsBelowTheAccuracyAndItsBoundsAlwaysOrNever) {
    struct Case {
        int accuracy;
        double draw;
        bool hits;
    } cases[] = {{20, 0.199, true}, {20, 0.2, false}, {0, 0.0, false}, {-5, 0.0, false}, {100, 0.999, true},
                 {150, 0.999, true}};
    for (const Case& c : cases) {
        root().health = 5;
        root().guardAccuracy = c.accuracy;
        random().force(c.draw);
        setup->guards().guardHitAttempt(root());
        EXPECT_EQ(root().health, c.hits ? 4 : 5) << c.accuracy << " " << c.draw;
    }
}

TEST_F(GuardsTest, AHitDuringTheShakeReplaysTheOverlayWithoutASecondShakeAndTheShakeEndsWhereItBegan) {
    auto* holder = findMissionHolder(root());
    setup->sway().stop(root());
    const double x = holder->x(), y = holder->y();
    setup->guards().playerHit(root());
    EXPECT_EQ(overlay().currentFrame(), 2);
    EXPECT_TRUE(root().hitShakeActive);
    ms(100);
    setup->guards().playerHit(root());
    EXPECT_EQ(overlay().currentFrame(), 2);
    EXPECT_EQ(root().health, 8);
    ms(100);
    EXPECT_FALSE(root().hitShakeActive);
    // A second shake started mid-way would have ended off the start.
    EXPECT_NEAR(holder->x(), x, 1e-9);
    EXPECT_NEAR(holder->y(), y, 1e-9);
    // The overlay never takes a press meant for the controls beneath it.
    EXPECT_FALSE(overlay().mouseEnabled());
    EXPECT_FALSE(overlay().mouseChildren());
}

TEST_F(GuardsTest, AGuardKilledBeforeHisFirstRollNeverRolls) {
    struct Case {
        const char* alive;
        const char* killed;
        double killAtMs;
    } cases[] = {{"T2", "T1", 1740}, {"T1", "T2", 2140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killed);
        SetUp();
        holder()->killTarget(c.alive);
        alert();
        ms(c.killAtMs);
        EXPECT_EQ(root().health, 10);
        holder()->killTarget(c.killed);
        ms(6000);
        EXPECT_EQ(root().health, 10);
    }
}

TEST_F(GuardsTest, ALivingGuardRollsOncePerPassOfHisLoop) {
    struct Case {
        const char* guard;
        const char* other;
        int firstMs, loopMs;
    } cases[] = {{"T1", "T2", 1760, 1900}, {"T2", "T1", 2160, 2020}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guard);
        SetUp();
        holder()->killTarget(c.other);
        alert();
        ms(c.firstMs - 20);
        EXPECT_EQ(root().health, 10);
        ms(20);
        EXPECT_EQ(root().health, 9);
        ms(c.loopMs - 20);
        EXPECT_EQ(root().health, 9);
        ms(20);
        EXPECT_EQ(root().health, 8);
        ms(c.loopMs);
        EXPECT_EQ(root().health, 7);
    }
}

TEST_F(GuardsTest, AlertedGuardsShootThePlayerDownAndTheNextCheckLosesTheContract) {
    alert();
    setup->end().startResultCheck(root());
    ms(5000);
    EXPECT_EQ(root().missionResult, std::nullopt);
    for (int i = 0; i < 8 && root().currentLabel() == "loadMission"; ++i) ms(2500);
    EXPECT_LE(root().health, 0);
    EXPECT_EQ(root().missionResult, std::optional<std::string>("fail"));
    EXPECT_EQ(root().currentScene().name, "Results");
}

TEST_F(GuardsTest, ACrouchingGuardsDeathIsSoundOnlyAndShowsHisRifleOnFrame55) {
    holder()->killTarget("T1");
    alert();
    ms(1000);
    const int shots = plays("Guard_AK47_shot1");
    holder()->killTarget("T2");
    auto* guard = person("T2");
    auto* death = guard->poseClip();
    ASSERT_TRUE(death);
    EXPECT_EQ(death->currentFrame(), 1);
    ms(54 * 20);
    ASSERT_EQ(death->currentFrame(), 55);
    auto* rifle = death->child<rt::Clip>("weapon_holder");
    ASSERT_TRUE(rifle);
    EXPECT_EQ(rifle->currentFrameLabel(), "ar15");
    ms(3000);
    EXPECT_EQ(death->currentFrame(), 106);
    EXPECT_EQ(root().health, 10);
    EXPECT_EQ(plays("Guard_AK47_shot1") - shots, 4);
}

}  // namespace
}  // namespace mission::testing
