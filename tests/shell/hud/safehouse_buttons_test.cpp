// The safehouse's buttons: where each leads and with which sound, their captions, the buttons a
// platform or a build leaves out, their clean-up, the way back from the city map and the rifle
// shop, and the contact page.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/bar_fixture.h"
#include "shell/services/build_settings.h"
#include "shell/hud/safehouse_buttons.h"

namespace shell::testing {
namespace {

class SafehouseButtonsTest : public BarTest {};

TEST_F(SafehouseButtonsTest, EachButtonLeadsWhereItSaysWithItsSound) {
    struct Case {
        const char* button;
        const char* label;  // where the root stands after the tap
        const char* popup;  // the kind requested, if any
        size_t taps;        // tap sounds
    } cases[] = {
        {"btn_citymap", "worldMap", "", 1},
        {"btn_weapon", "weapons", "", 1},
        {"settings_btn", "safehouse", "settings", 1},
        {"btn_leaderboard", "safehouse", "", 0},  // the rankings hook does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PopupRoot& root = atHub();
        EXPECT_EQ(text(clip(root, "btn_citymap"), "txt"), "CITY VIEW");
        EXPECT_EQ(text(clip(root, "btn_weapon"), "txt"), "RIFLE SHOP");
        EXPECT_EQ(text(clip(root, "btn_leaderboard"), "txt"), "RANKINGS");
        root.sounds.clear();
        tapOn(*root.getChildByName(c.button));
        EXPECT_EQ(root.currentLabel(), c.label);
        EXPECT_EQ(shown(root), c.popup);
        EXPECT_EQ(countSound(root, "generalButtonTap"), c.taps);
    }
}

TEST_F(SafehouseButtonsTest, TheCleanUpUnwiresTheButtonsAndEachArrivalWiresThemAgain) {
    PopupRoot& root = atHub();
    rt::DisplayObject& city = *root.getChildByName("btn_citymap");
    cleanUpSafehouse(root);
    EXPECT_FALSE(city.hasEventListener(rt::events::kClick));
    tapOn(city);
    EXPECT_EQ(root.currentLabel(), "safehouse");

    // Out to the city map and back with its back button; then to the rifle shop and back.
    toMission(root);
    toSafehouse(root);
    root.goCity();
    EXPECT_EQ(root.currentLabel(), "worldMap");
    tapOn(*root.getChildByName("settings_btn"));  // the city map's own settings button
    EXPECT_EQ(shown(root), "settings");
    holder(root).gotoAndStop(1);
    tapOn(*root.getChildByName("btn_safehouse"));
    EXPECT_EQ(root.currentLabel(), "safehouse");
    tapOn(*root.getChildByName("btn_weapon"));
    EXPECT_EQ(root.currentLabel(), "weapons");
    tapOn(*root.getChildByName("screens_weapons")->asContainer()->getChildByName("backWorld_btn"));
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_TRUE(root.getChildByName("btn_citymap")->hasEventListener(rt::events::kClick));
}

TEST_F(SafehouseButtonsTest, ThePlatformAndTheBuildDecideWhichButtonsShow) {
    // The shared clips have no debug button, whatever the root's field says (a developer build's
    // own clips bring it: debug_menu_test.cpp).
    PopupRoot& root = atHub({.onLoad = [](GameRoot& r) { r.devMode = true; }});
    EXPECT_FALSE(root.getChildByName("debug_btn"));
    EXPECT_TRUE(root.getChildByName("btn_leaderboard")->visible());
    rt::HeadlessOptions android;
    android.manufacturer = "Android";
    PopupRoot& phone = atHub({}, android);
    EXPECT_FALSE(phone.getChildByName("btn_leaderboard")->visible());
    EXPECT_FALSE(phone.getChildByName("debug_btn"));
    // The tall layout moves the buttons right.
    PopupRoot& tall = atHub({.onLoad = [](GameRoot& r) { r.device = "iPhoneX"; }});
    EXPECT_DOUBLE_EQ(tall.getChildByName("btn_citymap")->x(), 860 + safehouse::kTallShiftX);
}

TEST_F(SafehouseButtonsTest, TheContactPageOpensItsSettingAndNothingWithoutOne) {
    PopupRoot& root = atHub();
    root.goContact();
    EXPECT_EQ(countSound(root, "generalButtonTap"), 1u);
    ASSERT_EQ(host->links().opened().size(), 1u);
    EXPECT_EQ(host->links().opened()[0], safehouse::kContactLink);
    openLinkSetting(root, "");
    EXPECT_EQ(host->links().opened().size(), 1u);
    EXPECT_TRUE(host->links().refused().empty());
}

}  // namespace
}  // namespace shell::testing
