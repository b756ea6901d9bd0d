// Levels and the XP bar from the thresholds the defaults step sets, the level-up check after a
// paid mission with its one reward, and the notice it leaves for the results screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/popup_test_support.h"
#include "shell/xp_levels.h"

namespace shell::testing {
namespace {

class XpLevelsTest : public PopupTest {
protected:
    // A new player after the defaults step: the thresholds, 10 gold, 10 of 10 energy.
    PopupRoot& newPlayer() {
        PopupRoot& root = startPopupRoot();
        host->tick(32);
        EXPECT_EQ(root.timelineFrame(), 33);
        return root;
    }
};

TEST_F(XpLevelsTest, LevelsAndBarsFromTheThresholds) {
    PopupRoot& root = newPlayer();
    struct Case {
        int32_t xp, level;
        double bar;
    };
    const Case cases[] = {
        {0, 0, 0},          {75, 0, 0.5},       {149, 0, 149.0 / 150}, {150, 1, 0},
        {250, 1, 0.5},      {122499, 48, 4899.0 / 4900}, {122500, 49, 0}, {125000, 49, 0.5},
        {127499, 49, 4999.0 / 5000}, {127500, 51, 0}, {130050, 51, 0.5}, {132600, 52, 0},
        {505000, 101, 0},   {1000000000, 101, 0}, {-1, 0, 0},         {INT32_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(root.getLevelfromXP(c.xp), c.level) << c.xp;
        EXPECT_DOUBLE_EQ(root.getXPBarValue(c.xp), c.bar) << c.xp;
    }
    // The level only changes at a threshold, so trying each one and the XP just below it tries
    // every level there is: 50 is never one of them.
    const rt::List& table = *root.xpPerLevelArray;
    ASSERT_EQ(table.size(), 102u);
    int64_t sum = 0;
    for (const rt::Value& t : table) {
        sum += t.asInt();
        for (int32_t xp : {t.asInt() - 1, t.asInt()}) EXPECT_NE(root.getLevelfromXP(xp), 50) << xp;
    }
    EXPECT_EQ(sum, 17297500);
    // Before the defaults step there is no table: level 0, an empty bar.
    EXPECT_EQ(levelFromXP({}, 5000), 0);
    EXPECT_EQ(xpBarFill({}, 5000), 0);
}

TEST_F(XpLevelsTest, ALevelGainPaysOnceAndLeavesTheNoticeForTheHomeButton) {
    struct Case {
        int32_t before, after;
        bool gain;
        const char* level;
    };
    const Case cases[] = {
        {140, 160, true, "1"},  {500, 5000, true, "9"}, {127499, 127500, true, "51"},
        {160, 340, false, ""},  {5000, 5000, false, ""}, {505000, 900000, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        PopupRoot& root = newPlayer();
        root.energy = rt::Value(int32_t{3});
        root.xpBeforeMission = c.before;
        root.xp = c.after;
        root.checkIfLevelUp();
        EXPECT_EQ(root.gold, c.gain ? 12 : 10);
        EXPECT_EQ(root.energy, rt::Value(int32_t{c.gain ? 10 : 3}));
        EXPECT_EQ(root.presentLevelUpPending, c.gain);
        EXPECT_EQ(root.events, c.gain ? std::vector<std::string>{std::string("progress/level_up/") + c.level}
                                       : std::vector<std::string>{});
    }
}

TEST_F(XpLevelsTest, TheWaitingNoticeIsRequestedOnceAtTheHomeButton) {
    PopupRoot& root = atSafehouse();
    root.presentLevelUpScreen();
    EXPECT_EQ(root.popupContent, "noEnergy");  // nothing waiting: nothing asked

    root.presentLevelUpPending = true;
    root.genericPopupValue = 9;
    root.presentLevelUpScreen();
    EXPECT_FALSE(root.presentLevelUpPending);
    EXPECT_EQ(root.popupContent, "levelUp");
    EXPECT_EQ(root.genericPopupValue, 0);
    EXPECT_EQ(shown(root), "levelUp");
    root.popupContent = "noEnergy";
    root.presentLevelUpScreen();
    EXPECT_EQ(root.popupContent, "noEnergy");
}

}  // namespace
}  // namespace shell::testing
