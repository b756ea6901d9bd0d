// The end of a contract on the test scene: when the check runs and with which period, that the end
// runs once however many bullets land in the fade, and that the clean-up runs its steps in order and
// leaves nothing of the mission to run on "Results".
#include <gtest/gtest.h>

#include <algorithm>

#include "mission/mission_end.h"
#include "runtime/stage/runtime.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

class EndTest : public MissionTest {
protected:
    MissionEnd& end() { return setup->end(); }
    void killT1() { scenes::killTarget(*holder(), "T1"); }
    bool onResults() { return root().currentScene().name == "Results"; }
};

TEST_F(EndTest, ThePeriodIsFramesAtFiftyAFrameCutAndAppliesFromTheNextStart) {
    start();
    enter("test_mission");
    struct Case {
        double frames;
        int32_t ms;
    } cases[] = {{250, 5000}, {150, 3000}, {1, 20}, {0.9, 18}, {0.04, 0}};
    for (const Case& c : cases) {
        end().adjustResultsTime(root(), c.frames);
        EXPECT_EQ(root().checkResultsTime, c.ms) << c.frames;
    }

    // A head hit on a 150-frame death: (150 + 100) frames, the check 5000 ms after the bullet.
    end().adjustResultsTime(root(), 150 + 100);
    killT1();
    end().startResultCheck(root());
    // A state clip that starts now changes the period only from the next start.
    end().adjustResultsTime(root(), 10);
    ms(4980);
    EXPECT_FALSE(root().missionResult);
    ms(20);
    EXPECT_EQ(root().missionResult, "success");
}

TEST_F(EndTest, EachBulletRestartsTheWholePeriodAndAGenericDeathKeepsIt) {
    start();
    enter("test_mission");
    end().startResultCheck(root());
    ms(3000);
    killT1();  // a generic death sets no period
    end().startResultCheck(root());
    EXPECT_EQ(root().checkResultsTime, 5000);
    ms(4980);
    EXPECT_FALSE(root().missionResult);
    ms(20);
    EXPECT_EQ(root().missionResult, "success");
}

TEST_F(EndTest, TheTestSceneJudgesT1sEscapeAtThirtyFiveSecondsAndShowsResultsHalfASecondLater) {
    start();
    enter("test_mission");
    ms(34980);
    EXPECT_FALSE(root().missionResult);
    ms(20);
    EXPECT_EQ(root().missionResult, "fail");
    EXPECT_FALSE(onResults());
    ms(480);
    EXPECT_FALSE(onResults());
    ms(20);
    EXPECT_TRUE(onResults());
    EXPECT_EQ(root().currentFrameLabel(), "");
}

TEST_F(EndTest, ShotsInTheFadeEndTheContractOnceAndAKillInTheFadeIsNotCounted) {
    start();
    enter("test_mission");
    root().coinsReward = 100;
    root().XPReward = 50;
    const int32_t money = root().money;
    end().adjustResultsTime(root(), 1);  // a 20 ms period
    killT1();
    end().startResultCheck(root());
    ms(20);
    ASSERT_EQ(root().missionResult, "success");
    EXPECT_EQ(root().targetsKilled, 1);
    // Bullets keep landing through the fade: one kills the witness T2.
    for (int i = 0; i < 20; ++i) {
        end().startResultCheck(root());
        if (i == 5) scenes::killTarget(*holder(), "T2");
        ms(20);
    }
    ms(200);
    ASSERT_TRUE(onResults());
    EXPECT_EQ(std::count(end().calls.begin(), end().calls.end(), "missionTerminator success"), 1);
    EXPECT_EQ(root().targetsKilled, 1);
    EXPECT_EQ(root().witnessesKilled, 0);
    EXPECT_EQ(root().money, money + 100);
    EXPECT_EQ(root().totalProgress, 1);
}

TEST_F(EndTest, TheCleanUpRunsItsEightStepsInOrderAndNothingOfTheMissionRunsAfterIt) {
    start();
    enter("test_mission");
    // A walk set for later, a flying bullet of the scope's, a popup fading, a kill's 10 ms step.
    bool walked = false, arrived = false, faded = false;
    auto& scope = *setup->scope();
    root().myTimeout9 = scope.setTimeout([&] { walked = true; }, 2000);
    root().hitpopupTimeout = static_cast<uint32_t>(rt::Runtime::current().scheduler().setTimeout([&] { faded = true; }, 800));
    scope.setTimeout([&] { arrived = true; }, 700);
    auto popup = rt::Runtime::current().instantiate("mc_scoreType");
    root().addChild(popup);
    root().hitpopupQueue->push_back(popup);
    killT1();
    end().startResultCheck(root());
    end().calls.clear();
    end().checkResults(root());
    ms(500);
    ASSERT_TRUE(onResults());

    std::vector<std::string> want = {"missionTerminator success", "cleanUpControls", "cleanUpMain",
                                     "cancel killTweenTimeout"};
    for (int n = 1; n <= 14; ++n) want.push_back("cancel myTimeout" + std::to_string(n));
    for (const char* s : {"cancel hitpopupTimeout", "removehitpopups", "unbind controls", "removeZoomHandler",
                          "clear check and leave timers", "killAll", "targetArray null", "clearAllIntervals"})
        want.push_back(s);
    EXPECT_EQ(end().calls, want);

    ms(3000);
    EXPECT_FALSE(walked);
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(faded);
    EXPECT_FALSE(popup->parent());
    EXPECT_FALSE(root().hitpopupQueue);
    EXPECT_FALSE(root().targetArray);
    EXPECT_EQ(setup->scope()->ownedCount(), 0u);
}

TEST_F(EndTest, ABulletAfterTheEndAndBeforeTheNextSetUpStartsNoCheck) {
    start();
    enter("test_mission");
    killT1();
    end().checkResults(root());
    ms(500);
    ASSERT_TRUE(onResults());
    root().missionResult = std::nullopt;
    end().adjustResultsTime(root(), 1);
    end().startResultCheck(root());
    ms(6000);
    EXPECT_TRUE(onResults());
    EXPECT_EQ(std::count(end().calls.begin(), end().calls.end(), "missionTerminator success"), 1);
    enter("test_mission");
    EXPECT_FALSE(end().ended());
}

}  // namespace
}  // namespace mission::testing
