// The power-ups in play: each use's effects, a second tap that does nothing, an empty stock's plus,
// second frame and refill request, and the buttons' stock texts.
#include <gtest/gtest.h>

#include "mission/scene_side.h"
#include "runtime/stage/text_field.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Calls the three use functions of the mission set-up directly, without pointer input, and then
// reads the root's fields and the button clips. The tests share one starting point, a running test
// mission with all three stocks filled, and move the clock with ms() to either side of a delayed
// effect. With stock left, a use spends one and starts its effect; repeating it changes nothing.
// With an empty stock it asks for a refill instead.
class PowerUpsTest : public MissionTest {
protected:
    // The three stocks differ on purpose: with 3, 10 and 5, a button that showed or spent another
    // button's stock would fail.
    void SetUp() override {
        play("test_mission", 10, 500, [](ProbeRoot& r) {
            r.powerUpsON = true;
            r.spotter_ammo = 3;
            r.breath_ammo = 10;
            r.power_ammo = 5;
        });
        ms(40);
    }
    rt::Clip& button(const char* name) { return *root().child<rt::Clip>(name); }
    std::string text(const char* name) { return button(name).child<rt::TextField>("txt")->text(); }
    bool plus(const char* name) { return button(name).getChildByName("ic_circle_plus")->visible(); }
    rt::DisplayObject& bullseye() {
        return *root().child<rt::Container>("scene_holder")->getChildByName("indicator_bullseye");
    }
};

TEST_F(PowerUpsTest, TheButtonsShowTheirStocks) {
    EXPECT_EQ(text("btn_powerup_spotter"), "3/50");
    EXPECT_EQ(text("btn_powerup_breath"), "10/50");
    EXPECT_EQ(text("btn_powerup_power"), "5/50");
    for (const char* b : {"btn_powerup_spotter", "btn_powerup_breath", "btn_powerup_power"}) {
        EXPECT_TRUE(button(b).visible()) << b;
        EXPECT_EQ(button(b).currentFrame(), 1) << b;
        EXPECT_FALSE(plus(b)) << b;
    }
}

// The 1980 ms and the 40 ms after it bracket the two-second mark, at 1980 and 2020, so the check
// does not depend on the exact tick.
TEST_F(PowerUpsTest, TheSpotterShowsTheBullseyeTwoSecondsLaterAndASecondTapDoesNothing) {
    setup->powerupSpotter(root());
    EXPECT_EQ(root().spotter_ammo, 2);
    EXPECT_EQ(button("btn_powerup_spotter").currentFrameLabel(), "active");
    EXPECT_EQ(root().child<rt::Clip>("anim_spotter_calc")->currentFrame(), 2);
    EXPECT_EQ(text("btn_powerup_spotter"), "2/50");
    ms(1980);
    EXPECT_FALSE(bullseye().visible());
    ms(40);
    EXPECT_TRUE(bullseye().visible());
    setup->powerupSpotter(root());
    EXPECT_EQ(root().spotter_ammo, 2);
}

TEST_F(PowerUpsTest, ThePowerDoublesThePowerRecomputesAndLocksForTheReload) {
    auto& r = root();
    const double power = r.wpn_power;
    const int wind = r.windCompXValue;
    // Leaves the magazine short of full, so that the refill checked below is a visible change.
    r.currentAmmo = 1;
    setup->powerupPower(r);
    EXPECT_TRUE(r.power_powerup_active);
    EXPECT_EQ(r.power_ammo, 4);
    EXPECT_DOUBLE_EQ(r.wpn_power, power * 2);
    // Wind compensation depends on the wind measured against the power, so doubling the power has
    // to move it. This needs a mission with wind, because without wind the value is 0 at any
    // power.
    EXPECT_NE(r.windCompXValue, wind);
    auto* reticle = r.child<rt::Container>("reticle_holder")->child<rt::Container>("reticle_mc");
    EXPECT_EQ(reticle->child<rt::TextField>("wind_txt")->text(), std::to_string(r.windScopeNumber) + "W");
    EXPECT_EQ(r.currentAmmo, rt::toInt32(r.wpn_magSize));
    EXPECT_EQ(button("btn_powerup_power").currentFrameLabel(), "active");
    ms(2480);
    EXPECT_TRUE(r.isFiring);
    ms(40);
    EXPECT_FALSE(r.isFiring);
    // The rifle is unlocked again by now, so it is not the reload's lock that stops this second
    // use. The power must stay at twice its first value, not four times.
    setup->powerupPower(r);
    EXPECT_EQ(r.power_ammo, 4);
    EXPECT_DOUBLE_EQ(r.wpn_power, power * 2);
}

TEST_F(PowerUpsTest, TheBreathIsUsedOnce) {
    setup->powerupBreath(root());
    EXPECT_TRUE(root().breath_powerup_active);
    EXPECT_FALSE(root().stabilitySwayTween->isPlaying());
    EXPECT_EQ(root().breath_ammo, 9);
    EXPECT_EQ(button("btn_powerup_breath").currentFrameLabel(), "active");
    setup->powerupBreath(root());
    EXPECT_EQ(root().breath_ammo, 9);
}

TEST_F(PowerUpsTest, AnEmptyStockShowsThePlusAndTheSecondFrameAndRequestsItsRefill) {
    struct Case {
        const char* button;
        int32_t shell::RootState::*stock;
        void (MissionSetup::*use)(shell::GameRoot&);
        const char* kind;
    } cases[] = {
        {"btn_powerup_spotter", &shell::RootState::spotter_ammo, &MissionSetup::powerupSpotter, "refillPowerUp_spotter"},
        {"btn_powerup_breath", &shell::RootState::breath_ammo, &MissionSetup::powerupBreath, "refillPowerUp_breath"},
        {"btn_powerup_power", &shell::RootState::power_ammo, &MissionSetup::powerupPower, "refillPowerUp_power"},
    };
    // The rows pair each button with its stock and its use through member pointers, so one loop
    // body covers all three.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        root().*c.stock = 0;
        // Writing the stock field does not redraw the button; this call does, and the plus and the
        // second frame are checked before the use.
        setup->powerUps().powerup_ui_update(root());
        EXPECT_TRUE(plus(c.button));
        EXPECT_EQ(button(c.button).currentFrame(), 2);
        // A value the use has to overwrite: the 0 expected below then proves that the request
        // wrote it.
        root().genericPopupValue = 99;
        ((*setup).*c.use)(root());
        EXPECT_EQ(root().popupContent, std::string(c.kind));
        EXPECT_EQ(root().genericPopupValue, 0);
        EXPECT_EQ(root().*c.stock, 0);
    }
    EXPECT_FALSE(root().aimBullseyeAssist);
    EXPECT_FALSE(root().breath_powerup_active);
    EXPECT_FALSE(root().power_powerup_active);
}

}  // namespace
}  // namespace mission::testing
