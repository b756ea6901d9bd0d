// Walks, runs and kills of generic people: durations by scale, facing, the escape rules, moves that
// do nothing, a move replaced by the next one, and the deaths of runners, walkers and the idle.
#include <gtest/gtest.h>

#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Checks how one generic person, T1, moves and dies, with a small scene built for the purpose. A
// test calls start(), then place() to enter the scene, then move() or a kill, and reads the
// outcome from T1's frame label, position and record. The loops over cases call place() again for
// each case, so one case's move or death does not carry into the next. Durations are read from the
// runtime's clock, which the helpers advance by ticking the host.
class MovesTest : public MissionTest {
protected:
    // One person at (x, 0) with the scale and escape flag, records built.
    scenes::GenericTarget& place(double x, double scale, bool escapeFlag = false) {
        // The step is registered, entered once and removed, which frees the name for the next call
        // with other values.
        scenes::addSceneStep("test_setup", [=](scenes::MissionHolder& h) {
            h.placeTarget("T1", x, 0, scale, -1, "idle1", "none", "default", "default", "reactDefault",
                          "walkDefault", 0, 0, "right", escapeFlag);
            h.checkWinningConditionFn = [] {};
            h.missionIgniteHandler();
        });
        enter("test_setup");
        scenes::removeSceneStep("test_setup");
        host->tick(1);
        return *person("T1");
    }
    void move(double x, double y, const char* mode) { scenes::moveTarget(*holder(), "T1", x, y, mode, "idle2"); }
    // Ticks until the person stands idle again; the time taken in ms, or -1.
    double timeToArrive(scenes::GenericTarget& p, double limitMs) {
        // A person who is already idle gives 0, so a caller who wants a real duration must first
        // know that the move has begun.
        const double t0 = host->runtime().nowMs();
        while (p.currentFrameLabel() != "idle" && host->runtime().nowMs() - t0 < limitMs) host->tick(1);
        return p.currentFrameLabel() == "idle" ? host->runtime().nowMs() - t0 : -1;
    }
};

// The expected time is distance / scale / speed, with 150 units a second for a walk and 650 for a
// run: 300 / 0.25 / 150 = 8 s.
TEST_F(MovesTest, TakesLongerForASmallerPerson) {
    struct Case {
        double scale, distance;
        const char* mode;
        double seconds;
    } cases[] = {{0.25, 300, "walk", 8.0}, {0.5, 1200, "run", 1200 / 0.5 / 650.0}, {1, 150, "walk", 1.0}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto& p = place(0, c.scale);
        move(-c.distance, 10, c.mode);
        EXPECT_EQ(p.currentFrameLabel(), c.mode);
        EXPECT_LT(p.scaleX(), 0);  // facing left, same size
        EXPECT_DOUBLE_EQ(std::fabs(p.scaleX()), c.scale);
        const double t = timeToArrive(p, 20000);
        // Arrival is noticed after a whole tick, so the tolerance is one 20 ms tick and a little
        // more.
        EXPECT_NEAR(t / 1000, c.seconds, 0.021);
        EXPECT_DOUBLE_EQ(p.x(), -c.distance);
        EXPECT_DOUBLE_EQ(p.y(), 10);
        EXPECT_EQ(p.stateClip()->currentFrameLabel(), "idle2");
    }
    EXPECT_NEAR(1200 / 0.5 / 650.0, 3.692, 0.001);
}

TEST_F(MovesTest, AMoveOfNoLengthArrivesAtOnceFacingLeft) {
    start();
    // The move is 0 across but 40 down, and still ends at once: the time comes from the horizontal
    // distance alone. A difference of 0 counts as leftward.
    auto& p = place(100, 0.5);
    move(100, 40, "walk");
    EXPECT_EQ(p.currentFrameLabel(), "idle");
    EXPECT_LT(p.scaleX(), 0);
    EXPECT_DOUBLE_EQ(p.y(), 40);
}

TEST_F(MovesTest, ASquashedPersonArrivesAtOnceAndAnUnknownModeDoesNothing) {
    start();
    // With a scale of 0 the division by scale has no finite result, so the person must be put at
    // the goal without a timed walk.
    auto& p = place(0, 0);
    move(300, 0, "walk");
    EXPECT_DOUBLE_EQ(p.x(), 300);
    move(0, 0, "crawl");
    EXPECT_DOUBLE_EQ(p.x(), 300);
    EXPECT_EQ(diag.countContaining("unknown mode"), 1u);
}

TEST_F(MovesTest, EscapesPastTheEdgeOrByTheFlag) {
    // The edge is inclusive at 700 on both sides, and 699 stays inside; with the flag set,
    // arriving at 200 is already an escape.
    struct Case {
        double to;
        bool flag, escaped;
    } cases[] = {{700, false, true}, {-700, false, true}, {699, false, false}, {-699, false, false}, {200, true, true}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        auto& p = place(0, 1, c.flag);
        move(c.to, 0, "run");
        timeToArrive(p, 5000);
        EXPECT_EQ(record("T1").isEscaped, c.escaped);
    }
}

TEST_F(MovesTest, TheDeadAndTheReactingDoNotMove) {
    start();
    for (auto flag : {&TargetRecord::isDead, &TargetRecord::isReacting}) {
        auto& p = place(0, 1, true);
        editTarget(root(), "T1", "test", [flag](TargetRecord& r) { r.*flag = true; });
        // The walk would take 300 / 150 = 2 s, so after 3 s both the position and the escape flag
        // would show it.
        move(300, 0, "walk");
        ms(3000);
        EXPECT_DOUBLE_EQ(p.x(), 0);
        EXPECT_FALSE(record("T1").isEscaped);
    }
}

TEST_F(MovesTest, OfTwoMovesOnlyTheSecondEnds) {
    start();
    auto& p = place(0, 1);
    // This walk would end after 4 s. The second covers about 130 units in under 1 s, and the 5 s
    // wait outlasts both, so a leftover ending of the first would show as x 600 or idle2.
    move(600, 0, "walk");
    ms(200);
    scenes::moveTarget(*holder(), "T1", -100, 0, "walk", "idle3");
    ms(5000);
    EXPECT_DOUBLE_EQ(p.x(), -100);
    EXPECT_EQ(p.stateClip()->currentFrameLabel(), "idle3");
    EXPECT_EQ(host->runtime().tweens().isTweening(&p), false);
}

TEST_F(MovesTest, KillsCountByTheStateThePersonWasIn) {
    struct Case {
        const char* mode;  // "" for idle
        const char* death;
        int running, moving;
        std::vector<HitTest::Popup> popups;
    } cases[] = {
        {"run", "rundeath", 1, 0, {{"RUNNING KILL", 1000}}},
        {"walk", "walkdeath", 0, 1, {{"MOVING KILL", 500}}},
        {"", "idledeath", 0, 0, {}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.death);
        auto& p = place(0, 1);
        if (*c.mode) move(-600, 0, c.mode);
        ms(100);
        const double x = p.x();
        scenes::killTarget(*holder(), "T1");
        EXPECT_EQ(p.currentFrameLabel(), c.death);
        EXPECT_TRUE(record("T1").isDead);
        // The tallies stand for this kill alone: running is 1 in the first case and 0 again in the
        // second.
        EXPECT_EQ(root().runningKillBonus, c.running);
        EXPECT_EQ(root().movingKillBonus, c.moving);
        // Fatal on a mismatch, because the loop below indexes both lists by the expected size.
        ASSERT_EQ(setup->hits().popups.size(), c.popups.size());
        for (size_t i = 0; i < c.popups.size(); ++i) {
            EXPECT_EQ(setup->hits().popups[i].title, c.popups[i].title);
            EXPECT_EQ(setup->hits().popups[i].score, c.popups[i].score);
        }
        ms(2000);
        // The 10 ms step runs before the tweens of its tick: the runner has not moved on since the
        // kill, so it slides right; the others stay where they fell.
        EXPECT_NEAR(p.x(), std::string(c.death) == "rundeath" ? x + 50 : x, 1e-9);
        EXPECT_FALSE(host->runtime().tweens().isTweening(&p));
    }
}

TEST_F(MovesTest, ARunnerThatDidNotMoveSlidesRight) {
    start();
    auto& p = place(0, 1);
    // Setting the frame without a move shows that the kill judges a runner by the frame label.
    p.gotoAndStop("run");
    scenes::killTarget(*holder(), "T1");
    ms(1100);
    EXPECT_NEAR(p.x(), 50, 1e-9);
}

TEST_F(MovesTest, AReactingPersonDiesInPlace) {
    start();
    auto& p = place(0, 1);
    p.gotoAndStop("react");
    scenes::killTarget(*holder(), "T1");
    EXPECT_EQ(p.currentFrameLabel(), "reactdeath");
    ms(1100);
    EXPECT_DOUBLE_EQ(p.x(), 0);
    EXPECT_TRUE(setup->hits().popups.empty());
}

}  // namespace
}  // namespace mission::testing
