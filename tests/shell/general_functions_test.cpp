// The root's general functions: id lookups, countdown texts, the timer sweep, total progress, the
// player bar's refresh, the log and the two modes of the score table.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/game_root_fixture.h"
#include "localisation/language_manager.h"
#include "runtime/stage/runtime.h"
#include "runtime/time/timer.h"

namespace shell::testing {
namespace {

// A root off the stage: its general functions without its timeline.
class Functions : public GameRoot {
public:
    // With japanese set, only the three unit ids have a text and any other id gives "null". This
    // lets TimeStrings show that getTimeString takes its letters from here instead of having them
    // built in.
    std::string getString(std::string_view str) override {
        if (!japanese) return GameRoot::getString(str);
        if (str == "l476") return "時間";
        if (str == "l477") return "分";
        if (str == "l478") return "秒";
        return "null";
    }
    // Counts without calling the base, so the gate in updatePlayerBar can be tested with no bar on
    // a stage.
    void refreshPlayerBar() override { ++barRefreshes; }
    bool japanese = false;
    int barRefreshes = 0;
};

class GeneralFunctionsTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the host outlives the root's
    // own reference. Both are new for each test, and no flag or score carries over.
    rt::HeadlessHost host{{}, gameLibrary()};
    std::shared_ptr<Functions> root = [] {
        auto r = std::make_shared<Functions>();
        r->langManager = std::make_shared<LanguageManager>();
        r->langManager->loadLanguage("en");
        return r;
    }();
};

rt::Value withId(const char* id) { return rt::Record{{"id", rt::Value(id)}}; }

TEST_F(GeneralFunctionsTest, LookupsByIdFirstLastOrNone) {
    // "gold" stands at 1 and 3, so the first and last lookups must give different answers.
    const rt::List list = {withId("a"), withId("gold"), withId("b"), withId("gold")};
    EXPECT_EQ(root->findObjectIndex(list, "gold"), 1);
    EXPECT_EQ(root->findObjectIndexInArray(list, "gold"), 3);
    EXPECT_EQ(root->findObjectIndexIfAny(list, "gold"), 1);
    // Nothing found reads as the first position, except for callers that must tell.
    EXPECT_EQ(root->findObjectIndex(list, "silver"), 0);
    // A result of 0 is ambiguous: it is also what a match in the first slot gives. Only
    // findObjectIndexIfAny tells the two apart.
    EXPECT_EQ(root->findObjectIndexInArray(list, "silver"), 0);
    EXPECT_EQ(root->findObjectIndexIfAny(list, "silver"), std::nullopt);
    EXPECT_EQ(root->findObjectIndex({}, "gold"), 0);
    EXPECT_EQ(root->findObjectIndexInArray({}, "gold"), 0);
    EXPECT_EQ(root->findObjectIndexIfAny({}, "gold"), std::nullopt);
    // The leaderboard records keep their ids in lists of one.
    root->createLeaderBoardObject("weekly", "w", "gw");
    // The record looked up is the second one, so the expected 1 cannot be mistaken for the 0 of a
    // failed lookup.
    root->createLeaderBoardObject("topscore", "topscore", "gt");
    EXPECT_EQ(root->findObjectIndexInArray(*root->leaderBoardsIDObjectArray, "topscore"), 1);
}

TEST_F(GeneralFunctionsTest, TimeStrings) {
    // 3725 is 3600 + 2 * 60 + 5. The hours drop out below 3600 while the minutes stay even at 0,
    // and hours never roll over into days. Negative input keeps its sign in each part: -65 splits
    // into -1 and -5.
    const std::pair<int32_t, const char*> cases[] = {
        {3725, "1h 2m 5s"}, {3599, "59m 59s"}, {3600, "1h 0m 0s"}, {0, "0m 0s"},
        {-5, "0m -5s"},     {-65, "-1m -5s"},  {86400, "24h 0m 0s"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(root->getTimeString(seconds), text) << seconds;
    // The letters are the loaded language's.
    root->japanese = true;
    EXPECT_EQ(root->getTimeString(3725), "1時間 2分 5秒");
}

TEST_F(GeneralFunctionsTest, TheSweepClearsEachTimerOnceAndLeavesTheClock) {
    rt::Scheduler& scheduler = host.runtime().scheduler();
    int early = 0, later = 0, clock = 0;
    scheduler.setInterval([&] { ++early; }, 100);
    scheduler.setTimeout([&] { ++early; }, 5000);
    rt::Timer timer(scheduler, 1000);
    timer.setListener([&] { ++clock; });
    timer.start();
    root->lastSweptTimerId = 0;
    // A tick is 20 ms, so 200 ms pass: the interval fires twice and the 5000 ms timeout is still
    // pending when the sweep comes.
    host.tick(10);
    ASSERT_EQ(early, 2);

    root->clearAllIntervals();  // the first sweep: everything since the launch
    // The interval and the timeout account for ids 1 and 2, the sweep's own throw-away for 3. The
    // next interval and sweep then bring it to 5.
    EXPECT_EQ(root->lastSweptTimerId, 3u);
    scheduler.setInterval([&] { ++later; }, 100);  // made after it, runs until the next
    host.tick(50);
    EXPECT_EQ(early, 2);
    EXPECT_EQ(later, 10);

    root->clearAllIntervals();
    EXPECT_EQ(root->lastSweptTimerId, 5u);
    root->clearAllIntervals();  // nothing new: only its own throw-away
    EXPECT_EQ(root->lastSweptTimerId, 6u);
    EXPECT_EQ(scheduler.pendingCount(), 1u);  // the clock
    host.tick(100);
    EXPECT_EQ(later, 10);
    // 160 ticks are 3200 ms in all, so the 1000 ms clock fired three times, undisturbed by three
    // sweeps.
    EXPECT_EQ(clock, 3);
}

TEST_F(GeneralFunctionsTest, TotalProgressCountsTheThreeDealersAndMissingSlotsAsNothing) {
    // Only the first three slots count: 3 + 4 + 5 = 12, and the 1, 9 and 2 behind them are
    // ignored. An empty list and an absent one both give 0.
    const std::pair<std::optional<rt::List>, int32_t> cases[] = {
        {rt::List{rt::Value(3), rt::Value(4), rt::Value(5), rt::Value(1), rt::Value(9), rt::Value(2)}, 12},
        {rt::List{rt::Value(3), rt::Value(4)}, 7},
        {rt::List{}, 0},
        {std::nullopt, 0},
    };
    for (auto& [progress, total] : cases) {
        root->dprogressArray = progress;
        EXPECT_EQ(root->getTotalProgress(), total);
    }
}

TEST_F(GeneralFunctionsTest, PlayerBarRefreshesOnlyWhileOnScreen) {
    root->updatePlayerBar();
    EXPECT_EQ(root->barRefreshes, 0);
    root->playerBarOnScreen = true;
    root->updatePlayerBar();
    EXPECT_EQ(root->barRefreshes, 1);
}

TEST_F(GeneralFunctionsTest, LogKeepsTheLineAndPrintsOnlyInDeveloperMode) {
    DiagCapture diag;
    root->devMode = false;
    root->log("45, quiet");
    // errorTag holds the latest line whatever the mode; devMode decides only whether it is
    // printed.
    EXPECT_EQ(root->errorTag, "45, quiet");
    EXPECT_TRUE(diag.lines.empty());
    root->devMode = true;
    root->log("46, loud");
    EXPECT_EQ(root->errorTag, "46, loud");
    EXPECT_EQ(diag.lines, std::vector<std::string>{"46, loud"});
}

TEST_F(GeneralFunctionsTest, StackingScoresAddEveryMission) {
    root->scoreIsStackable = true;
    root->totalScore = 0;
    for (int32_t score : {1500, 0, 1500}) {
        root->saveMissionScore("bar_mission", score);
        root->calculateTotalScore(score);
    }
    // Without an argument the call adds nothing, so the total stays at 1500 + 0 + 1500. The
    // repeated label counted twice, and no table was made.
    root->calculateTotalScore();
    EXPECT_EQ(root->totalScore, 3000);
    EXPECT_FALSE(root->missionsScoreArray);
}

TEST_F(GeneralFunctionsTest, BestScoresKeepTheBestPerLabelAndSumThem) {
    root->scoreIsStackable = false;
    root->missionsScoreArray = rt::List{};
    // The 800 is below the stored 1000 and the second 1000 only equals it, so neither changes the
    // row. "bar_mission2" gets its own row because labels must match whole.
    const std::pair<const char*, int32_t> played[] = {
        {"bar_mission", 1000}, {"bar_mission", 800}, {"bar_mission2", 600}, {"bar_mission", 1000}, {"park", 50}};
    for (auto [label, score] : played) {
        root->saveMissionScore(label, score);
        root->calculateTotalScore(score);
    }
    auto rec = [](const char* l, int32_t s) {
        return rt::Value(rt::Record{{"missionLabel", rt::Value(l)}, {"score", rt::Value(s)}});
    };
    EXPECT_EQ(*root->missionsScoreArray, (rt::List{rec("bar_mission", 1000), rec("bar_mission2", 600), rec("park", 50)}));
    // The total is the sum of the table, 1000 + 600 + 50; adding each score passed in would give
    // 3450.
    EXPECT_EQ(root->totalScore, 1650);
}

}  // namespace
}  // namespace shell::testing
