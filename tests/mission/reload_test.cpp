// The reload: a full magazine at once, the rifle locked for the 2.5 s motion whatever the fire delay,
// the button after each shot of a one-round magazine, and the marks kept on the scope by a drag
// during the click.
#include <gtest/gtest.h>

#include "mission/markers.h"
#include "runtime/stage/text_field.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

class ReloadTest : public MissionTest {
protected:
    void SetUp() override {
        play("test_mission", 0, 0);
        ms(40);
    }
    rt::DisplayObject& reticle() {
        return *root().child<rt::Container>("reticle_holder")->getChildByName("reticle_mc");
    }
};

TEST_F(ReloadTest, AFullMagazineStillLocksTheRifleForTwoAndAHalfSeconds) {
    auto& r = root();
    r.wpn_magSize = 5;
    r.currentAmmo = 5;
    setup->reload(r);
    EXPECT_TRUE(r.isFiring);
    EXPECT_EQ(r.currentAmmo, 5);
    EXPECT_EQ(r.child<rt::TextField>("ammo_txt")->text(), "5/5");
    EXPECT_FALSE(r.getChildByName("reload_btn")->visible());
    ms(1000);
    EXPECT_NEAR(reticle().rotation(), -10, 1e-9);
    EXPECT_NEAR(markerSet(r, 4)->rotation(), -10, 1e-9);
    EXPECT_TRUE(r.isReloading);
    ms(500);
    EXPECT_FALSE(r.isReloading);
    ms(960);
    EXPECT_TRUE(r.isFiring);
    ms(60);
    EXPECT_FALSE(r.isFiring);
    EXPECT_NEAR(reticle().rotation(), 0, 1e-9);
}

TEST_F(ReloadTest, AReloadCancelsTheFireDelayAndAOneRoundMagazineShowsReloadAfterEachShot) {
    auto& r = root();
    r.wpn_magSize = 1;
    r.currentAmmo = 1;
    r.fireRateValue = 0.1;
    setup->firing().fire_func(r);
    EXPECT_TRUE(r.getChildByName("reload_btn")->visible());
    setup->reload(r);
    ms(200);  // the shot's delay would have ended by now
    EXPECT_TRUE(r.isFiring);
    ms(2400);
    EXPECT_FALSE(r.isFiring);
    setup->firing().fire_func(r);
    EXPECT_EQ(r.currentAmmo, 0);
    EXPECT_TRUE(r.getChildByName("reload_btn")->visible());
}

TEST_F(ReloadTest, ADragDuringTheClickKeepsTheSetsOnTheScope) {
    auto& r = root();
    r.windMarkersOn = true;
    setup->reload(r);
    ms(1100);  // in the click
    ASSERT_TRUE(r.isReloading);
    auto* cam = findVcam(r);
    cam->setX(120);
    syncIndicatorsWhenMovingScope(r);
    ms(500);
    for (int n = 1; n <= 4; ++n) EXPECT_NEAR(markerSet(r, n)->x(), 120, 1e-9) << n;
}

}  // namespace
}  // namespace mission::testing
