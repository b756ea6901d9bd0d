// The daily bonus: the streak step for each weekday answer, the guard past the fifth day, where and
// when the popup comes, and the popup itself: its tiles, its line, its animation steps, and the one
// payment whichever way it ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/bar_fixture.h"
#include "shell/daily_bonus.h"

namespace shell::testing {
namespace {

class DailyBonusTest : public BarTest {
protected:
    rt::Clip& tile(GameRoot& root, int day) {
        return clip(clip(*holder(root).content(), "holder_dailyBonus"), ("db_0" + std::to_string(day)).c_str());
    }
    // Whether a tile shows its check mark (a day reached) rather than its number.
    bool ticked(GameRoot& root, int day) {
        rt::Clip& badge = clip(tile(root, day), "ic_daycount");
        return badge.getChildByName("bock")->visible() && !badge.getChildByName("txt")->visible();
    }
};

TEST_F(DailyBonusTest, StartUpStep53SetsTheBonusTablesChestPricesAndSupporterFactors) {
    PopupRoot& root = atHub();
    EXPECT_EQ(root._lastDayPlaying, 100);
    EXPECT_EQ(root._consecutiveDaysPlaying, 0);
    EXPECT_FALSE(root._giveDailyBonus);
    EXPECT_EQ(*root.dailyBonusMoneyRewardArray, (rt::List{0, 500, 1000, 3000, 5000, 0}));
    EXPECT_EQ(*root.dailyBonusGoldRewardArray, (rt::List{0, 0, 0, 0, 0, 40}));
    EXPECT_EQ(root.chestPartsPrice, 20);
    EXPECT_EQ(root.chestPartsPrice_purchase, 25);
    EXPECT_EQ(root.chestFullWeaponPrice, 200);
    EXPECT_FALSE(root.supporter);
    EXPECT_DOUBLE_EQ(root.supporter_bonus_xp, 1.2);
    EXPECT_DOUBLE_EQ(root.supporter_bonus_money, 1.2);
    // The supporter's values come after the step's log line.
    EXPECT_EQ(rec.count("53:log 20, Bonus"), 1u);
}

TEST_F(DailyBonusTest, EachWeekdayAnswerMovesTheStreakByTheDayBeforeIt) {
    PopupRoot& root = atHub();
    toMission(root);  // no popup here: what is due stays due
    struct Case {
        int32_t lastDay, streak, answer;
        int32_t streakAfter;
        bool due;
        int32_t lastDayAfter;
    } cases[] = {
        {2, 1, 3, 2, true, 3},      // the next day
        {6, 4, 0, 5, true, 0},      // Saturday to Sunday
        {3, 3, 5, 0, false, 5},     // a day missed
        {3, 3, 2, 0, false, 2},     // six days later
        {100, 0, 4, 0, false, 4},   // the first answer ever
        {3, 2, 3, 2, false, 3},     // the same day: the time-cheat line, nothing else
        {3, 2, 7, 2, false, 3},     // not a weekday at all: nothing moves
        {3, 2, -1, 2, false, 3},
        {4, 9, 5, 1, true, 5},      // a streak no save could hold counts as broken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastDay) + " then " + std::to_string(c.answer));
        root._lastDayPlaying = c.lastDay;
        root._consecutiveDaysPlaying = c.streak;
        root._giveDailyBonus = false;
        rec.lines.clear();
        root.checkDailyBonus(c.answer);
        EXPECT_EQ(root._consecutiveDaysPlaying, c.streakAfter);
        EXPECT_EQ(root._giveDailyBonus, c.due);
        EXPECT_EQ(root._lastDayPlaying, c.lastDayAfter);
        EXPECT_EQ(rec.count("71:log Tried to timecheat with dailybonus"), c.lastDay == c.answer ? 1u : 0u);
        EXPECT_EQ(shown(root), "");
    }
}

TEST_F(DailyBonusTest, TheSixthDayRestartsTheStreakAndPaysOnlyWhenItsAnswerFindsAHubScreen) {
    // On a hub screen: the popup opens at once, for the first tile.
    PopupRoot& root = atHub();
    root._lastDayPlaying = 1;
    root._consecutiveDaysPlaying = 5;
    root.checkDailyBonus(2);
    EXPECT_EQ(root._consecutiveDaysPlaying, 1);
    EXPECT_FALSE(root._giveDailyBonus);
    ASSERT_EQ(shown(root), "dailyBonus");
    const int32_t money = root.money;
    holder(root).closeThisWindowFunction();
    EXPECT_EQ(root.money, money + 500);

    // Elsewhere: nothing that day, not even at the next arrival; the next day is the second tile.
    root._consecutiveDaysPlaying = 5;
    toMission(root);
    root.checkDailyBonus(3);
    EXPECT_EQ(root._consecutiveDaysPlaying, 1);
    toSafehouse(root);
    EXPECT_EQ(shown(root), "");
    root.checkDailyBonus(4);
    EXPECT_EQ(root._consecutiveDaysPlaying, 2);
    EXPECT_EQ(shown(root), "dailyBonus");
    EXPECT_EQ(holder(root).scope()->kind(), "dailyBonus");

    // The debug menu's new day takes the same road without a weekday.
    holder(root).closeThisWindowFunction();
    root.simulateDailyBonus();
    EXPECT_EQ(root._consecutiveDaysPlaying, 3);
    EXPECT_EQ(shown(root), "dailyBonus");
    EXPECT_TRUE(ticked(root, 3));
    EXPECT_FALSE(ticked(root, 4));
    EXPECT_EQ(root._lastDayPlaying, 4);
}

TEST_F(DailyBonusTest, ABonusDueAwayFromTheHubOpensAtTheNextSafehouseArrival) {
    PopupRoot& root = atHub();
    root._lastDayPlaying = 2;
    root._consecutiveDaysPlaying = 3;
    toMission(root);
    root.checkDailyBonus(3);
    EXPECT_TRUE(root._giveDailyBonus);
    EXPECT_EQ(shown(root), "");
    // The arrival's version check asks first: that request shows, and the bonus stays due.
    root.minimumVersionNumber = "9.0.0";
    toSafehouse(root);
    EXPECT_EQ(shown(root), "update");
    EXPECT_TRUE(root._giveDailyBonus);
    holder(root).closeThisWindowFunction();
    root.minimumVersionNumber = "1.0.0";
    toMission(root);
    toSafehouse(root);
    EXPECT_EQ(shown(root), "dailyBonus");
    EXPECT_FALSE(root._giveDailyBonus);
    // Once open, later arrivals ask no more.
    holder(root).closeThisWindowFunction();
    toMission(root);
    toSafehouse(root);
    EXPECT_EQ(shown(root), "");
}

TEST_F(DailyBonusTest, ThePopupShowsTheStreakAnimatesTodayAndPaysTodaysTileOnce) {
    struct Case {
        int32_t streak;
        int32_t bucks, gold;
        size_t bucksIcons, goldIcons;
    } cases[] = {{1, 500, 0, 5, 0}, {3, 3000, 0, 30, 0}, {5, 0, 40, 0, 4}};
    PopupRoot& root = atHub();
    for (const Case& c : cases) {
        SCOPED_TRACE("streak " + std::to_string(c.streak));
        root._consecutiveDaysPlaying = c.streak;
        root.sounds.clear();
        const int32_t money = root.money, gold = root.gold;
        root.genericPopup("dailyBonus", 0);
        ASSERT_EQ(shown(root), "dailyBonus");
        PopupContent& content = *holder(root).content();
        EXPECT_EQ(text(content, "txt1"), "DAILY BONUS!");
        EXPECT_EQ(text(content, "txt3"), "COLLECT");
        const char* amounts[] = {"500", "1000", "3000", "5000", "40"};
        for (int day = 1; day <= 5; ++day) {
            EXPECT_EQ(ticked(root, day), day <= c.streak) << "day " << day;
            if (day > c.streak) {
                EXPECT_EQ(text(clip(tile(root, day), "ic_daycount"), "txt"), std::to_string(day));
            }
            EXPECT_EQ(text(tile(root, day), "money_txt"), amounts[day - 1]);
            EXPECT_EQ(clip(tile(root, day), "ic_curr").currentFrame(), day == 5 ? 2 : 1);
            EXPECT_EQ(clip(tile(root, day), "ic").currentFrame(), day);
        }
        rt::Clip& line = clip(clip(content, "holder_dailyBonus"), "anim_line");
        EXPECT_EQ(line.currentFrameLabel(), "day" + std::to_string(c.streak));
        EXPECT_FALSE(line.isPlaying());

        // 800 ms: the line plays on; 1300 ms: today's check mark pops with its sound; 1800 ms: its
        // picture grows with the next.
        rt::Clip& today = tile(root, c.streak);
        rt::DisplayObject& tick = *clip(today, "ic_daycount").getChildByName("bock");
        host->tick(41);
        EXPECT_TRUE(line.isPlaying() || line.currentFrame() > line.symbol()->labels.at("day" + std::to_string(c.streak)));
        EXPECT_EQ(countSound(root, "Positive_Reward"), 0u);
        host->tick(25);
        EXPECT_EQ(countSound(root, "Positive_Reward"), 1u);
        EXPECT_GT(tick.scaleX(), 0.9);
        EXPECT_EQ(countSound(root, "Unlock_Level"), 0u);
        host->tick(25);
        EXPECT_EQ(countSound(root, "Unlock_Level"), 1u);
        host->tick(60);
        EXPECT_NEAR(tick.scaleX(), 0.9, 1e-9);
        EXPECT_NEAR(clip(today, "ic_daycount").scaleX(), 1.2, 1e-9);
        EXPECT_NEAR(clip(today, "anim_highlight").alpha(), 1, 1e-9);
        EXPECT_NEAR(clip(today, "ic").scaleX(), 1.2, 1e-9);
        EXPECT_EQ(root.money, money);

        tapOn(*content.getChildByName("collect_btn"));
        EXPECT_EQ(shown(root), "");
        EXPECT_EQ(root.money, money + c.bucks);
        EXPECT_EQ(root.gold, gold + c.gold);
        EXPECT_EQ(root.buckContainer ? root.buckContainer->size() : 0u, c.bucksIcons);
        EXPECT_EQ(root.goldContainer ? root.goldContainer->size() : 0u, c.goldIcons);
        EXPECT_EQ(countSound(root, "generalBackButton"), 1u);
        host->tick(200);
    }
}

TEST_F(DailyBonusTest, EveryWayThePopupEndsPaysOnceAndStopsOnlyItsOwnAnimation) {
    PopupRoot& root = atHub();
    root._consecutiveDaysPlaying = 2;
    // Another screen's tween, running through the close.
    auto other = rt::Runtime::current().tweens().to(root.getChildByName("btn_citymap")->shared_from_this(), 5,
                                                    {{"alpha", 0.5}});
    auto reopen = [&] {
        root.genericPopup("dailyBonus", 0);
        EXPECT_EQ(shown(root), "dailyBonus");
        return root.money;
    };

    // COLLECT before the animation starts.
    int32_t before = reopen();
    host->tick(10);
    tapOn(*holder(root).content()->getChildByName("collect_btn"));
    EXPECT_EQ(root.money, before + 1000);
    host->tick(100);
    EXPECT_EQ(countSound(root, "Positive_Reward"), 0u);

    // The cover beside the panel.
    before = reopen();
    host->tick(20);
    tapCover();
    EXPECT_EQ(root.money, before + 1000);

    // Another kind in its place: paid as it leaves, not again when that kind closes.
    before = reopen();
    host->tick(1);
    root.genericPopup("settings", 0);
    EXPECT_EQ(shown(root), "settings");
    EXPECT_EQ(root.money, before + 1000);
    holder(root).closeThisWindowFunction();
    EXPECT_EQ(root.money, before + 1000);
    EXPECT_TRUE(other.active());

    // A streak without a tile (only a link could open it so) marks nothing and pays nothing.
    root._consecutiveDaysPlaying = 0;
    before = reopen();
    for (int day = 1; day <= 5; ++day) EXPECT_FALSE(ticked(root, day));
    host->tick(100);
    EXPECT_EQ(countSound(root, "Positive_Reward"), 0u);
    holder(root).closeThisWindowFunction();
    EXPECT_EQ(root.money, before);
}

}  // namespace
}  // namespace shell::testing
