// The player bar: the bucks count-up and the XP animation of the first bar after a mission, the
// energy gauge and its countdown, the limited-offer board, the buttons, the tall layout, and what
// the bar leaves behind when it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/bar_fixture.h"
#include "runtime/time/timer.h"

namespace shell::testing {
namespace {

class PlayerBarTest : public BarTest {
protected:
    // Back from a mission that paid: the bar of the next arrival counts from the "before" fields.
    PlayerBar& arriveAfterMission(PopupRoot& root, int32_t moneyBefore, int32_t money, int32_t xpBefore = 0,
                                  int32_t xp = 0) {
        toMission(root);
        root.moneyBeforeMission = moneyBefore;
        root.money = money;
        root.xpBeforeMission = xpBefore;
        root.xp = xp;
        toSafehouse(root);
        return bar(root);
    }
    // XP at a fraction of a level, from the level table.
    int32_t xpAt(GameRoot& root, int level, double fraction) {
        const double from = (*root.xpPerLevelArray)[level].asNumber(), to = (*root.xpPerLevelArray)[level + 1].asNumber();
        return static_cast<int32_t>(from + fraction * (to - from));
    }
    double xpBar(PlayerBar& b) { return b.getChildByName("level_bar")->scaleX(); }
};

TEST_F(PlayerBarTest, TheFirstBarAfterAPaidMissionCountsTheBucksUpOnce) {
    PopupRoot& root = atHub();
    struct Case {
        int32_t before, money;
        std::vector<int32_t> shown;  // every 10 ms
    } cases[] = {
        {1200, 1450, {1300, 1400, 1410, 1420, 1430, 1440, 1445, 1446, 1447, 1448, 1449, 1450}},
        {1000, 1100, {1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1095, 1096, 1097, 1098, 1099, 1100}},
        {1000, 1010, {1005, 1006, 1007, 1008, 1009, 1010}},
        {0, 1450, {}},     // nothing before: no count-up
        {1450, 1450, {}},  // nothing paid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.money));
        PlayerBar& b = arriveAfterMission(root, c.before, c.money);
        std::vector<int32_t> shown;
        std::string last = text(b, "money_txt");
        if (!c.shown.empty()) {
            shown.push_back(std::stoi(last));
            // Used up by its first step.
            EXPECT_EQ(root.moneyBeforeMission, root.money);
        }
        rt::DisplayObject& icon = *b.getChildByName("ic_bucks");
        const double iconX = icon.x();
        for (size_t i = 1; i < c.shown.size(); ++i) {
            ms(10);
            shown.push_back(std::stoi(text(b, "money_txt")));
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(text(b, "money_txt"), std::to_string(c.money));
        // Then the nudge: the shine and 7 px to the right, back after 500 ms.
        host->tick(30);
        EXPECT_EQ(icon.x() > iconX + 6, !c.shown.empty());
        host->tick(60);
        EXPECT_NEAR(icon.x(), iconX, 1e-9);
        // The next bar shows the whole amount at once.
        PlayerBar& next = arriveAfterMission(root, root.moneyBeforeMission, root.money);
        EXPECT_EQ(text(next, "money_txt"), std::to_string(c.money));
        ms(10);
        EXPECT_EQ(text(next, "money_txt"), std::to_string(c.money));
    }
}

TEST_F(PlayerBarTest, TheXPBarMovesFromTheOldToTheNewValueAcrossLevels) {
    PopupRoot& root = atHub();
    struct Case {
        int levelBefore;
        double before;
        int levelAfter;
        double after;
        std::vector<std::string> levels;  // shown at the start, at 1 s and at 2 s
        std::vector<double> bars;
    } cases[] = {
        {3, 0.9, 4, 0.2, {"3", "4", "4"}, {0.9, 0.0, 0.2}},
        {3, 0.2, 4, 0.5, {"4", "4", "4"}, {0.2, 0.5, 0.5}},
        {3, 0.9, 6, 0.2, {"3", "6", "6"}, {0.9, 0.0, 0.2}},  // three levels, the bar full once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelBefore) + " to " + std::to_string(c.levelAfter));
        const int32_t before = xpAt(root, c.levelBefore, c.before), after = xpAt(root, c.levelAfter, c.after);
        PlayerBar& b = arriveAfterMission(root, 0, root.money, before, after);
        EXPECT_EQ(text(b, "level_txt"), c.levels[0]);
        EXPECT_NEAR(xpBar(b), c.bars[0], 1e-3);
        host->tick(50);
        EXPECT_EQ(text(b, "level_txt"), c.levels[1]);
        EXPECT_NEAR(xpBar(b), c.bars[1], 1e-3);
        host->tick(50);
        EXPECT_EQ(text(b, "level_txt"), c.levels[2]);
        EXPECT_NEAR(xpBar(b), c.bars[2], 1e-3);
    }
    // No XP before the mission (a new game's first): the bar shows the new value at once.
    const int32_t xp = xpAt(root, 2, 0.5);
    PlayerBar& fresh = arriveAfterMission(root, 0, root.money, 0, xp);
    EXPECT_NEAR(xpBar(fresh), 0.5, 1e-3);
    EXPECT_EQ(text(fresh, "level_txt"), "2");
    host->tick(5);
    EXPECT_NEAR(xpBar(fresh), 0.5, 1e-3);
}

TEST_F(PlayerBarTest, AHiddenBarUsesUpTheCountUpButShowsNoXPAnimation) {
    PopupRoot& root = atHub();
    testHub->onSafehouse = [](GameRoot& r) { r.getChildByName("player_bar")->setVisible(false); };
    const int32_t before = xpAt(root, 3, 0.2), after = xpAt(root, 3, 0.8);
    PlayerBar& b = arriveAfterMission(root, 1200, 1450, before, after);
    EXPECT_FALSE(b.visible());
    EXPECT_EQ(root.moneyBeforeMission, 1450);
    EXPECT_EQ(text(b, "money_txt"), "1300");
    EXPECT_NEAR(xpBar(b), 0.8, 1e-3);
    // The XP animation is not used up: the next visible bar plays it.
    testHub->onSafehouse = nullptr;
    PlayerBar& next = arriveAfterMission(root, root.money, root.money, before, after);
    EXPECT_NEAR(xpBar(next), 0.2, 1e-3);
    // A bar removed in the middle of a count-up never resumes it.
    arriveAfterMission(root, 1200, 1450);
    toMission(root);
    toSafehouse(root);
    EXPECT_EQ(text(bar(root), "money_txt"), "1450");
}

TEST_F(PlayerBarTest, TheEnergyGaugeShowsTheBarsAndACountdownOnlyWhenEmpty) {
    PopupRoot& root = atHub();
    root.myTimer->stop();  // the energy stays where the test puts it
    struct Case {
        int32_t energy, secondsLeft;
        const char* countdown;
        int frame;
    } cases[] = {{0, 179, "2m 59s", 1}, {0, 60, "1m 0s", 1}, {0, 5, "0m 5s", 1}, {1, 100, "", 2}, {10, 180, "", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        root.energy = c.energy;
        root.energyCurrentTime = c.secondsLeft;
        host->tick(50);  // the bar's refresh, once a second
        rt::Clip& gauge = clip(bar(root), "energy_bar");
        EXPECT_EQ(text(gauge, "energy_txt"), c.countdown);
        EXPECT_EQ(gauge.currentFrame(), c.frame);
    }
    // A supporter: the unlimited frame and no refill button.
    root.supporter = true;
    root.updatePlayerBar();
    EXPECT_EQ(clip(bar(root), "energy_bar").currentFrameLabel(), "supporter");
    EXPECT_FALSE(bar(root).getChildByName("buyEnergy_btn")->visible());
    host->tick(50);
    EXPECT_EQ(clip(bar(root), "energy_bar").currentFrameLabel(), "supporter");
    // After a time away: the bars now and no countdown.
    root.supporter = false;
    root.energy = 0;
    host->tick(50);
    root.energy = 4;
    root.showEnergyAfterTimeAway();
    EXPECT_EQ(clip(bar(root), "energy_bar").currentFrame(), 5);
    EXPECT_EQ(text(clip(bar(root), "energy_bar"), "energy_txt"), "");
}

TEST_F(PlayerBarTest, TheLimitedOfferBoardCountsACampaignDownAndHidesWhenItEnds) {
    PopupRoot& root = atHub();
    root.myTimer->stop();  // the campaign's seconds stay where the test puts them
    PlayerBar& b = bar(root);
    rt::Clip& board = clip(b, "board_limitedOffer");
    EXPECT_FALSE(board.visible());
    EXPECT_FALSE(b.getChildByName("utrop_mc")->visible());
    for (int32_t seconds : {3600, 90}) {
        SCOPED_TRACE(seconds);
        root.iap_campaign_active = true;
        root.iap_campaign_currentTime = seconds;
        root.updatePlayerBar();
        EXPECT_TRUE(board.visible());
        EXPECT_TRUE(b.getChildByName("utrop_mc")->visible());
        EXPECT_EQ(text(board, "limitedOffer_time_txt"), root.getTimeString(seconds));
        EXPECT_EQ(text(board, "limitedOffer_time_txt2"), root.getTimeString(seconds));
        host->tick(25);
        EXPECT_DOUBLE_EQ(board.y(), 65);
        root.iap_campaign_currentTime = seconds - 1;
        host->tick(25);
        EXPECT_EQ(text(board, "limitedOffer_time_txt"), root.getTimeString(seconds - 1));
        // The campaign ends: within two seconds the board stops and has the bar hide it.
        root.iap_campaign_active = false;
        host->tick(100);
        EXPECT_FALSE(board.visible());
        EXPECT_FALSE(b.getChildByName("utrop_mc")->visible());
        EXPECT_EQ(board.currentFrame(), 2);
    }
}

TEST_F(PlayerBarTest, TheButtonsTheTallLayoutAndWhatTheBarLeavesWhenItGoes) {
    PopupRoot& root = atHub();
    PlayerBar& b = bar(root);
    EXPECT_EQ(text(b, "txt1"), "Level");
    EXPECT_EQ(clip(b, "buyEnergy_btn").currentFrameLabel(), "grey");
    root.sounds.clear();
    tapOn(*b.getChildByName("buyEnergy_btn"));
    EXPECT_EQ(shown(root), "refillEnergy");
    EXPECT_EQ(root.sounds, std::vector<std::string>{});
    holder(root).gotoAndStop(1);
    tapOn(*b.getChildByName("profile_btn"));
    EXPECT_EQ(clip(root, "screen_profile").currentFrameLabel(), "profile");
    EXPECT_EQ(countSound(root, "generalButtonTap"), 1u);
    tapOn(*b.getChildByName("iap_btn"));
    EXPECT_EQ(clip(root, "screen_iAP").currentFrame(), 2);
    EXPECT_EQ(countSound(root, "generalButtonTap"), 2u);

    // Gold granted elsewhere: the figure and the nudge of the gold icon.
    const double goldX = b.getChildByName("ic_gold")->x();
    root.gold += 10;
    root.updatePlayerBar_goldAnim();
    EXPECT_EQ(text(b, "gold_txt"), std::to_string(root.gold));
    host->tick(10);
    EXPECT_GT(b.getChildByName("ic_gold")->x(), goldX + 6);

    // Leaving for a mission: the flag falls and nothing of the bar runs on.
    auto gone = std::static_pointer_cast<PlayerBar>(b.shared_from_this());
    toMission(root);
    EXPECT_FALSE(root.playerBarOnScreen);
    EXPECT_EQ(gone->owner().ownedCount(), 0u);
    EXPECT_EQ(rec.count("71:log REMOVED PLAYER BAR"), 1u);
    root.updatePlayerBar_goldAnim();  // no bar: nothing
    toSafehouse(root);
    EXPECT_TRUE(root.playerBarOnScreen);

    // The tall layout: its own frame, the XP bar further left, and one refresh from that frame.
    PopupRoot& tall = atHub({.onLoad = [](GameRoot& r) { r.device = "iPhoneX"; }});
    PlayerBar& t = bar(tall);
    EXPECT_EQ(t.currentFrameLabel(), "iPhoneX");
    EXPECT_DOUBLE_EQ(t.getChildByName("level_bar")->x(), PlayerBar::kTallLevelBarX);
    EXPECT_EQ(text(t, "money_txt"), std::to_string(tall.money));
    EXPECT_EQ(text(t, "txt1"), "Level");
    EXPECT_DOUBLE_EQ(t.getChildByName("ic_bucks")->x(), 285 + 105);
}

}  // namespace
}  // namespace shell::testing
