// The results screen on the test scene: what a win pays (supporter, replay, wanted, a bad dealer,
// a level crossed) and a loss does not, the counts and the skip tap, the hint, and the retry.
#include <gtest/gtest.h>

#include <set>

#include "mission/bonus.h"
#include "mission/mission_end.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/economy/economy.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Plays the test contract to its end and checks what the results screen pays, shows and leaves
// behind. playTo does the common part: it starts a session if there is none, enters the scene,
// sets the rewards, kills a target and waits for the "Results" scene. Tests that need other root
// values call start() first and set them before playTo, which then keeps the session. Payment is
// already done when playTo returns, while the shown counts and the buttons come later on the
// clock, so the tests step time in small, exact amounts.
class ResultsTest : public MissionTest {
protected:
    // Plays the test contract to its results: T1 shot for a win, T3 (the ally) for a loss.
    void playTo(bool win, int32_t coins, int32_t xp) {
        // A session already running is kept, so a test can set root fields beforehand or play
        // several contracts in a row on the same money, xp and progress.
        if (!host) start();
        enter("test_mission");
        // Set after the scene is entered, so that values written on entry cannot replace them.
        root().coinsReward = coins;
        root().XPReward = xp;
        scenes::killTarget(*holder(), win ? "T1" : "T3");
        setup->end().checkResults(root());
        ms(500);
        // A failed ASSERT leaves this helper alone; the calling test still runs on.
        ASSERT_EQ(root().currentScene().name, "Results");
    }
    std::string shown(const char* icon) {
        rt::TextField* t = rewardText(root(), icon);
        return t ? t->text() : "<none>";
    }
    // A missing object counts as not visible, so a false result does not prove that the object
    // exists.
    bool visible(const char* name) {
        rt::DisplayObject* o = root().getChildByName(name);
        return o && o->visible();
    }
    // The distinct amounts the bucks icon shows while the clock runs on, in order (a 10 ms step
    // comes at the next 20 ms tick).
    std::vector<std::string> countFor(double msTotal) {
        // Only neighbouring repeats are dropped. The first sample is taken after the first tick,
        // so msTotal must be above 0 for the callers' back() to have an entry.
        std::vector<std::string> seen;
        for (double t = 0; t < msTotal; t += rt::Runtime::kTickMs) {
            ms(rt::Runtime::kTickMs);
            if (seen.empty() || seen.back() != shown("ic_coins")) seen.push_back(shown("ic_coins"));
        }
        return seen;
    }
    // What the bucks icon shows first after it stops showing `now`.
    std::string firstChangeFrom(const std::string& now) {
        // The limit of 100 ticks keeps a stuck count from hanging the test; it then returns `now`,
        // and the caller's comparison fails.
        for (int tick = 0; tick < 100 && shown("ic_coins") == now; ++tick) host->tick(1);
        return shown("ic_coins");
    }
    void tapStage() {
        host->runtime().post({rt::PointerInput::Kind::Press, 560, 600});
        host->runtime().post({rt::PointerInput::Kind::Release, 560, 600});
        host->tick(1);
    }
    // The button has to be on the stage, because its bounds are read without a check. Press and
    // release are queued together and handled within one tick, which also moves the clock on.
    void click(const char* name) {
        const rt::Rect b = root().getChildByName(name)->bounds();
        host->runtime().post({rt::PointerInput::Kind::Press, b.x + b.width / 2, b.y + b.height / 2});
        host->runtime().post({rt::PointerInput::Kind::Release, b.x + b.width / 2, b.y + b.height / 2});
        host->tick(1);
    }
};

TEST_F(ResultsTest, AWinPaysByItsTable) {
    struct Case {
        const char* what;
        bool supporter;
        int32_t coins, xp, dealer, missionID, progress;
        int32_t paidCoins, paidXP, progressAfter;
        size_t diagnostics;
    } cases[] = {
        {"a first win", false, 100, 50, 1, 2, 2, 100, 50, 3, 0},
        {"a supporter's", true, 100, 50, 1, 2, 2, 120, 60, 3, 0},
        {"a supporter's larger", true, 1000, 100, 1, 2, 2, 1200, 120, 3, 0},
        {"a replay", false, 20, 10, 1, 0, 2, 20, 10, 2, 0},
        {"a dealer outside the list", false, 100, 50, 9, 0, 2, 100, 50, 2, 1},
    };
    // A supporter gets a fifth more of both rewards, so 100 and 50 become 120 and 60. Progress
    // rises when the mission's ID equals the dealer's progress, as with 2 and 2; the replay, ID 0
    // at progress 2, is paid in full but leaves it at 2. Dealer 9 has no progress entry: the win
    // still pays and adds to the totals, and one diagnostic is written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        root().supporter = c.supporter;
        root().dealerID = c.dealer;
        root().missionID = c.missionID;
        (*root().dprogressArray)[1] = c.progress;
        const int32_t money = root().money, xp = root().xp, total = root().totalProgress,
                      done = root().totalMissionsCompleted;
        // Diagnostics add up over the cases, so the count before the win is subtracted afterwards.
        const size_t lines = diag.countContaining("giveWinnings: no progress");
        playTo(true, c.coins, c.xp);
        EXPECT_EQ(root().money, money + c.paidCoins);
        EXPECT_EQ(root().xp, xp + c.paidXP);
        EXPECT_EQ(root().moneyBeforeMission, money);
        EXPECT_EQ((*root().dprogressArray)[1].toNumber(), c.progressAfter);
        EXPECT_EQ(root().totalProgress, total + 1);
        EXPECT_EQ(root().totalMissionsCompleted, done + 1);
        EXPECT_EQ(diag.countContaining("giveWinnings: no progress") - lines, c.diagnostics);
        EXPECT_GE(saves, 1);
        // Long enough for the largest count: 1200 takes 239 fives and 5 ones, 244 steps, about 4.9
        // s even at one step per 20 ms tick.
        ms(6000);
        EXPECT_EQ(shown("ic_coins"), std::to_string(c.paidCoins));
        EXPECT_EQ(shown("ic_xp"), std::to_string(c.paidXP));
        host.reset();
    }
}

TEST_F(ResultsTest, ALossChangesNothingAndAWantedWinClearsTheDrawnContract) {
    start();
    root().wantedSceneLoadedUp = true;
    const int32_t money = root().money, xp = root().xp, total = root().totalProgress;
    const rt::List progress = *root().dprogressArray;
    const int32_t energy = shell::economy::energy(root());
    playTo(false, 100, 50);
    EXPECT_EQ(root().money, money);
    EXPECT_EQ(root().xp, xp);
    EXPECT_EQ(root().totalProgress, total);
    EXPECT_EQ(*root().dprogressArray, progress);
    EXPECT_EQ(shell::economy::energy(root()), energy);
    EXPECT_EQ(root().missionScore, 0);
    EXPECT_TRUE(root().wantedSceneLoadedUp);

    // The wanted contract's label, as its scene would have it, read when "Results" is entered.
    enter("test_mission");
    scenes::killTarget(*holder(), "T1");
    setup->end().checkResults(root());
    // Changed after the kill, because the scene had to be entered under its own label.
    root().missionLabel = "wanted_mission";
    ms(500);
    EXPECT_FALSE(root().wantedSceneLoadedUp);
}

TEST_F(ResultsTest, ALevelCrossedPaysOnceAndItsNoticeWaitsForTheHomeButton) {
    start();
    const int32_t nextLevel = rt::toInt32((*root().xpPerLevelArray)[static_cast<size_t>(root().getLevelfromXP(root().xp)) + 1].toNumber());
    // Ten short of the next level, so the reward of 20 xp crosses exactly one threshold.
    root().xp = nextLevel - 10;
    const int32_t gold = root().gold;
    playTo(true, 10, 20);
    EXPECT_EQ(root().gold, gold + 2);
    EXPECT_TRUE(root().presentLevelUpPending);
    EXPECT_NE(root().popupContent, "levelUp");
    // The longer count, 20 xp, takes three fives and five ones, so both are over by now and the
    // buttons are up. The gold is compared again because showing the notice must not pay a second
    // time.
    ms(600);
    EXPECT_TRUE(visible("goHome_btn"));
    EXPECT_FALSE(root().presentLevelUpPending);
    EXPECT_EQ(root().popupContent, "levelUp");
    EXPECT_EQ(root().gold, gold + 2);
}

TEST(RewardCounts, StepByFivesThenOnesAndDownByFives) {
    auto up = [](int32_t reward) {
        // Records the running totals. For 12 the steps are 5, 5, 1, 1: a five is taken while more
        // than five remain, so a reward of exactly 5 goes up by ones. A step of 0 ends the loop.
        std::vector<int32_t> shown;
        for (int32_t left = reward, at = 0, n; (n = countUpStep(left)) > 0; left -= n) shown.push_back(at += n);
        return shown;
    };
    EXPECT_EQ(up(12), (std::vector<int32_t>{5, 10, 11, 12}));
    EXPECT_EQ(up(5), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(up(0).empty());
    std::vector<int32_t> down;
    // Unlike countUpStep, countDownStep returns the new amount and not the step. It stops at 0, so
    // 3 gives 0 and not -2.
    for (int32_t left = 100; left > 0;) down.push_back(left = countDownStep(left));
    EXPECT_EQ(down.size(), 20u);
    EXPECT_EQ(down.front(), 95);
    EXPECT_EQ(down.back(), 0);
    EXPECT_EQ(countDownStep(3), 0);
}

TEST_F(ResultsTest, TheCountsEndOnTheirAmountsAndThenShowTheButtons) {
    playTo(true, 12, 3);
    ms(380);
    EXPECT_EQ(shown("ic_coins"), "");
    EXPECT_EQ(countFor(100).back(), "12");
    EXPECT_TRUE(visible("goHome_btn"));
    EXPECT_FALSE(visible("replay_btn"));
    EXPECT_EQ(shown("ic_xp"), "3");

    // With nothing to count, the buttons still wait for the moment the counts would start, 400 ms
    // after playTo returns.
    playTo(true, 0, 0);
    ms(380);
    EXPECT_FALSE(visible("goHome_btn"));
    ms(20);
    EXPECT_TRUE(visible("goHome_btn"));

    playTo(false, 100, 7);
    ms(380);
    // The first text of a loss is already one step down; the full 100 is not shown. The remaining
    // 19 steps fit in the 400 ms that follow.
    EXPECT_EQ(firstChangeFrom(""), "95");
    EXPECT_FALSE(visible("goHome_btn"));
    EXPECT_EQ(countFor(400).back(), "0");
    EXPECT_TRUE(visible("replay_btn"));
    EXPECT_TRUE(visible("goHome_btn"));
    EXPECT_EQ(shown("ic_xp"), "0");
}

TEST_F(ResultsTest, ATapSkipsTheCountsAndTheHintBlinksFromFourSeconds) {
    playTo(true, 100, 40);
    // The tap comes before the counts start at 400 ms, so the amounts seen next can only come from
    // the tap.
    ms(200);
    tapStage();
    EXPECT_EQ(shown("ic_coins"), "100");
    EXPECT_EQ(shown("ic_xp"), "40");
    EXPECT_EQ(firstChangeFrom("100"), "5");  // the count still runs from 0
    ms(5000);
    EXPECT_TRUE(visible("goHome_btn"));
    EXPECT_FALSE(visible("anim_taptoskip"));  // cancelled before it ever showed

    playTo(false, 100, 40);
    ms(200);
    tapStage();
    EXPECT_TRUE(visible("replay_btn"));
    EXPECT_TRUE(visible("goHome_btn"));
    EXPECT_EQ(firstChangeFrom("0"), "95");  // the count-down runs on

    // At fives this takes about 20000 steps, so the screen is still counting when the hint is due
    // at 4000 ms.
    playTo(true, 100000, 40);  // a count that runs past the hint
    ms(3980);
    EXPECT_FALSE(visible("anim_taptoskip"));
    ms(20);
    EXPECT_TRUE(visible("anim_taptoskip"));
    ms(500);
    const double alpha = root().getChildByName("anim_taptoskip")->alpha();
    EXPECT_GT(alpha, 0.2);
    EXPECT_LT(alpha, 0.8);
}

TEST_F(ResultsTest, HomeGoesToTheGameSceneAndLeavesNothingRunning) {
    playTo(true, 12, 3);
    ms(1000);
    click("goHome_btn");
    EXPECT_EQ(root().currentScene().name, "Game");
    EXPECT_FALSE(services->results().open());
    EXPECT_EQ(services->results().scope().ownedCount(), 0u);
    EXPECT_TRUE(root().scoreUI_mc_array->empty());
}

TEST_F(ResultsTest, TheRetrySpendsTheEnergyAndPlaysTheSameContractOrAsksForEnergy) {
    playTo(false, 100, 7);
    root().missionEnergy = 2;
    root().randomNrForWindDirection = 37;
    // Energy 5 less the mission's cost of 2 leaves the 3 expected below. The wind number has to
    // survive the reload, so that the retry meets the same wind.
    shell::economy::setEnergy(root(), 5, "test");
    ms(1000);
    click("replay_btn");
    EXPECT_EQ(shell::economy::energy(root()), 3);
    EXPECT_EQ(root().currentFrameLabel(), "loadMission");
    EXPECT_EQ(root().missionLabel, "test_mission");
    EXPECT_EQ(root().randomNrForWindDirection, 37);
    EXPECT_EQ(root().bID, 0);  // the next bullet is number 1
    EXPECT_FALSE(root().missionResult);

    playTo(false, 100, 7);
    root().missionEnergy = 2;
    // One short of the cost: nothing is spent and the results stay open. The popup's value is the
    // full cost of 2, not the missing 1.
    shell::economy::setEnergy(root(), 1, "test");
    ms(1000);
    click("replay_btn");
    EXPECT_EQ(shell::economy::energy(root()), 1);
    EXPECT_EQ(root().currentScene().name, "Results");
    EXPECT_EQ(root().popupContent, "refillEnergy");
    EXPECT_EQ(root().genericPopupValue, 2);
    EXPECT_TRUE(root().getChildByName("player_bar")->visible());
}

TEST_F(ResultsTest, NoRetryAfterAHostageEventNorToALabelWithoutAScene) {
    start();
    root().dealerID = 5;
    playTo(false, 100, 7);
    ms(1000);
    EXPECT_FALSE(visible("replay_btn"));
    EXPECT_TRUE(visible("goHome_btn"));

    root().dealerID = 1;
    playTo(false, 100, 7);
    ms(1000);
    // The label breaks after the screen is up, so the button is there to click. The energy staying
    // at 5 shows that the scene is looked up before anything is paid.
    root().missionLabel = "no_such_scene";
    shell::economy::setEnergy(root(), 5, "test");
    click("replay_btn");
    EXPECT_EQ(shell::economy::energy(root()), 5);
    EXPECT_EQ(root().currentScene().name, "Results");
    EXPECT_EQ(diag.countContaining("replayMission: no scene"), 1u);
}

}  // namespace
}  // namespace mission::testing
