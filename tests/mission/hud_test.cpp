// The HUD's starting state: the reticle's numbers and boards, the ammo text, the health bar's frame,
// the power-up buttons, and a second call that shows nothing the first hid.
#include <gtest/gtest.h>

#include "mission/hud.h"
#include "runtime/stage/text_field.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

class HudTest : public MissionTest {
protected:
    // The qualified name is needed: this play hides the base's version with three arguments.
    void play(int wind, int distance) { MissionTest::play("test_mission", wind, distance); }
    // The reticle sits two levels down, inside reticle_holder, so the wind and distance fields are
    // looked up here and not on the root.
    rt::Container& reticle() {
        return *root().child<rt::Container>("reticle_holder")->child<rt::Container>("reticle_mc");
    }
    std::string text(rt::Container& in, const char* name) { return in.child<rt::TextField>(name)->text(); }
    bool shows(rt::Container& in, const char* name) { return in.getChildByName(name)->visible(); }
    rt::Clip& bar() { return *root().child<rt::Clip>("healthbar_mc"); }
};

TEST_F(HudTest, ANumberOfZeroShowsNeitherTheNumberNorItsBoard) {
    play(0, 0);
    EXPECT_EQ(text(reticle(), "wind_txt"), "");
    EXPECT_FALSE(shows(reticle(), "wind_board"));
    EXPECT_EQ(text(reticle(), "distance_txt"), "");
    EXPECT_EQ(text(reticle(), "distance_infotxt"), "");
    EXPECT_FALSE(shows(reticle(), "distance_board"));

    play(40, 500);
    // The scope number is worked out from the wind and is not the 40 passed in. If it came out as
    // 0, the checks below would meet the hidden case instead.
    ASSERT_NE(root().windScopeNumber, 0);
    EXPECT_EQ(text(reticle(), "wind_txt"), std::to_string(root().windScopeNumber) + "W");
    EXPECT_EQ(text(reticle(), "distance_txt"), std::to_string(root().distanceNumberForScope));
    EXPECT_TRUE(shows(reticle(), "wind_board"));
    EXPECT_TRUE(shows(reticle(), "distance_board"));
}

TEST_F(HudTest, TheWindReadsWithAnAsciiMinusAndTheMagazineInFull) {
    play(40, 500);
    // Set by hand after the scene has started, then setUI is called again to draw from the new
    // values. A magazine of 5 reads "5/5", and a full one needs no reload button.
    root().windScopeNumber = -40;
    root().wpn_magSize = 5;
    setUI(root(), setup->powerUps());
    EXPECT_EQ(text(reticle(), "wind_txt"), "-40W");
    EXPECT_EQ(root().child<rt::TextField>("ammo_txt")->text(), "5/5");
    EXPECT_FALSE(root().getChildByName("reload_btn")->visible());
}

TEST_F(HudTest, TheHealthBarShowsHealthPlusOneWithinItsFramesAndHidesAtNoHealth) {
    play(0, 0);
    EXPECT_FALSE(bar().visible());
    start();
    enter("test_guards");  // the scene sets 10
    EXPECT_TRUE(bar().visible());
    EXPECT_EQ(bar().currentFrame(), 11);
    // The frame is health plus one, held between 1 and 11: 1 gives 2, 15 would give 16 and stops
    // at 11, and -3 would give -2 and stops at 1.
    const std::pair<int, int> cases[] = {{1, 2}, {15, 11}, {0, 1}, {-3, 1}};
    for (auto [health, frame] : cases) {
        root().health = health;
        showHealth(root());
        EXPECT_EQ(bar().currentFrame(), frame) << health;
    }
}

TEST_F(HudTest, PowerUpsOffHidesTheButtonsAndASecondCallShowsNothingTheFirstHid) {
    play(0, 0);
    ASSERT_FALSE(root().powerUpsON);
    for (const char* b : {"btn_powerup_spotter", "btn_powerup_breath", "btn_powerup_power"})
        EXPECT_FALSE(shows(root(), b)) << b;
    // Both values would now call for showing, but setUI only ever hides. The wind text changes to
    // "12W" while its board stays hidden from the first call, when the wind was 0.
    root().powerUpsON = true;
    root().windScopeNumber = 12;
    setUI(root(), setup->powerUps());
    EXPECT_EQ(text(reticle(), "wind_txt"), "12W");
    EXPECT_FALSE(shows(reticle(), "wind_board"));
    EXPECT_FALSE(shows(root(), "btn_powerup_spotter"));
    EXPECT_FALSE(shows(root(), "healthbar_mc"));
}

TEST_F(HudTest, TheReticleShowsTheRiflesFrameAndAnUnknownNameKeepsTheFirst) {
    play(0, 0);
    auto& r = dynamic_cast<rt::Clip&>(reticle());
    root().scopeID = "The Swift";
    setUI(root(), setup->powerUps());
    EXPECT_EQ(r.currentFrameLabel(), "The Swift");
    // Puts the clip back on its first frame, so the label expected below cannot be confused with
    // "The Swift" left by the call above.
    r.gotoAndStop(1);
    root().scopeID = "no such rifle";
    // Drops earlier messages so that the count of one belongs to the next call alone.
    diag.lines.clear();
    setUI(root(), setup->powerUps());
    EXPECT_EQ(r.currentFrameLabel(), "The Huntsman");
    EXPECT_EQ(diag.countContaining("no frame \"no such rifle\""), 1u);
}

}  // namespace
}  // namespace mission::testing
