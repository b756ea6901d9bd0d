// The tweening package, stepped by ticks of 0.02 s as the runtime does: start values, overwrite,
// zero length, delays, timelines, retargeting, kills, gone targets and callbacks that change the
// engine while it is stepping.
#include "runtime/tween/tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/core/errors.h"
#include "tests/runtime/tween/test_target.h"

namespace rt {
namespace {

using testing::makeTarget;

class TweensTest : public ::testing::Test {
protected:
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tweens.advance(0.02);
    }
    // The default ease is quadOut; linear makes the values halfway through a tween easy to work
    // out.
    TweenOptions linear(std::function<void()> onComplete = {}, double delay = 0) {
        return {.ease = Ease::Linear, .delay = delay, .onComplete = std::move(onComplete)};
    }
    Tweens tweens;
};

TEST_F(TweensTest, ReadsStartValuesAfterTheDelayAndCompletesOnTheLastTick) {
    auto t = makeTarget();
    int done = 0;
    tweens.to(t, 1, {{"x", 100}}, linear([&] { ++done; }, 0.5));
    ticks(15);
    EXPECT_EQ((*t)["x"], 0);
    // A tween still waiting out its delay already counts as tweening its target.
    EXPECT_TRUE(tweens.isTweening(t.get()));
    t->values["x"] = 20;  // moved by something else while the tween waits
    ticks(35);
    // 50 ticks are 1 s, half a second past the delay: halfway from 20 to 100 is 60. A start value
    // read at creation would give 50.
    EXPECT_NEAR((*t)["x"], 60, 1e-9);
    ticks(24);
    EXPECT_EQ(done, 0);
    ticks(1);  // 75 ticks = 1.5 s
    EXPECT_EQ((*t)["x"], 100);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tweens.isTweening(t.get()));
    ticks(10);
    EXPECT_EQ(done, 1);
}

TEST_F(TweensTest, DefaultEaseIsQuadOut) {
    auto t = makeTarget();
    tweens.to(t, 1, {{"x", 100}});
    ticks(25);
    EXPECT_NEAR((*t)["x"], 75, 1e-9);
}

TEST_F(TweensTest, NewerTweenTakesPropertiesOverAndAnEmptiedOneNeverCompletes) {
    auto t = makeTarget();
    std::vector<std::string> done;
    // Drives both x and y, so losing x to the newer tween leaves it y to finish with.
    auto older = tweens.to(t, 1, {{"x", 100}, {"y", 100}}, linear([&] { done.push_back("older"); }));
    ticks(10);
    auto newer = tweens.to(t, 1, {{"x", -50}}, linear([&] { done.push_back("newer"); }));
    ticks(40);
    EXPECT_EQ((*t)["y"], 100);  // still the older tween's
    // The newer tween starts from 20, where the older one had brought x after 0.2 s, and has
    // covered 0.8 of the 70 units down to -50.
    EXPECT_NEAR((*t)["x"], 20 - 70 * 0.8, 1e-9);
    EXPECT_EQ(done, std::vector<std::string>{"older"});

    auto a = tweens.to(t, 1, {{"x", 5}, {"y", 5}}, linear([&] { done.push_back("a"); }));
    auto b = tweens.to(t, 1, {{"x", 9}}, linear([&] { done.push_back("b"); }));
    // With x gone to b and y to c, a has nothing left to drive. It becomes inactive here and its
    // onComplete isn't called, while c still has its delay to wait.
    auto c = tweens.to(t, 1, {{"y", 9}}, linear([&] { done.push_back("c"); }, 0.5));  // takes y at once
    EXPECT_FALSE(newer.active());
    EXPECT_FALSE(a.active());
    ticks(100);
    EXPECT_EQ(done, (std::vector<std::string>{"older", "b", "c"}));
    EXPECT_EQ((*t)["x"], 9);
    EXPECT_EQ((*t)["y"], 9);
}

TEST_F(TweensTest, OtherTargetsAreNotOverwritten) {
    auto t1 = makeTarget(), t2 = makeTarget();
    int done = 0;
    tweens.to(t1, 0.2, {{"x", 1}}, linear([&] { ++done; }));
    tweens.to(t2, 0.2, {{"x", 1}}, linear([&] { ++done; }));
    ticks(10);
    EXPECT_EQ(done, 2);
}

TEST_F(TweensTest, ZeroLengthCompletesInsideTheCall) {
    auto t = makeTarget();
    int done = 0;
    // The value is set and onComplete runs before to returns, so a callback can't count on ref
    // being assigned yet.
    auto ref = tweens.to(t, 0, {{"x", 7}}, linear([&] { ++done; }));
    EXPECT_EQ((*t)["x"], 7);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ref.active());
    EXPECT_EQ(tweens.activeCount(), 0u);

    tweens.to(t, 0, {{"y", 3}}, linear([&] { ++done; }, 0.1));  // a delay still waits
    EXPECT_EQ((*t)["y"], 0);
    ticks(5);
    EXPECT_EQ((*t)["y"], 3);
    EXPECT_EQ(done, 2);
}

TEST_F(TweensTest, FromToAppliesFromValuesAtOnce) {
    auto t = makeTarget({{"x", 0}, {"alpha", 1}});
    // The from values are applied now in spite of the one-second delay, including alpha, which has
    // no end value.
    tweens.fromTo(t, 1, {{"x", 50}, {"alpha", 0}}, {{"x", 150}}, linear({}, 1));
    EXPECT_EQ((*t)["x"], 50);
    EXPECT_EQ((*t)["alpha"], 0);
    ticks(75);
    EXPECT_NEAR((*t)["x"], 100, 1e-9);
}

TEST_F(TweensTest, RetargetKeepsDurationAndGoesOnFromTheCurrentValue) {
    auto t = makeTarget();
    int done = 0;
    auto ref = tweens.to(t, 1, {{"x", 100}}, linear([&] { ++done; }));
    ticks(25);
    ASSERT_NEAR((*t)["x"], 50, 1e-9);
    EXPECT_TRUE(ref.retarget("x", 200));
    EXPECT_NEAR((*t)["x"], 50, 1e-9);
    ticks(1);
    // The 25 ticks that are left have to cover 50 to 200, 6 units a tick. Keeping the old start of
    // 0 would make x jump to 100 at the moment of the change.
    EXPECT_NEAR((*t)["x"], 56, 1e-9);
    ticks(23);
    EXPECT_EQ(done, 0);
    ticks(1);
    EXPECT_EQ((*t)["x"], 200);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ref.retarget("x", 0));
    // Retargeting can't add a property: the tween drives x, so asking for y returns false.
    EXPECT_FALSE(tweens.to(t, 1, {{"x", 1}}).retarget("y", 5));
}

TEST_F(TweensTest, YoyoTimelinePlaysBothWaysShowingTheNearerChild) {
    auto t = makeTarget();
    int done = 0, forwardEnds = 0;
    // One repeat with yoyo makes two passes, forward and back, of 0.4 s each.
    auto tl = tweens.timeline({.repeat = 1, .yoyo = true, .onComplete = [&] { ++done; }});
    tl.append(t, 0.2, {{"x", 100}}, linear([&] { ++forwardEnds; }))
        .append(t, 0.2, {{"x", 50}}, linear());
    std::vector<double> seen;
    for (int i = 0; i < 9; ++i) {
        ticks(5);
        // Rounding takes off floating-point noise, so the samples can be compared exactly.
        seen.push_back(std::round((*t)["x"] * 1e6) / 1e6);
    }
    // One sample each 0.1 s. The first four go out, 0 to 100 and down to 50; the next four retrace
    // them to 0, and the ninth comes after the end.
    EXPECT_EQ(seen, (std::vector<double>{50, 100, 75, 50, 75, 100, 50, 0, 0}));
    EXPECT_EQ(done, 1);
    // The first child passes its end again on the way back, but its onComplete runs on the forward
    // pass alone.
    EXPECT_EQ(forwardEnds, 1);
    EXPECT_FALSE(tl.active());
}

TEST_F(TweensTest, EndlessYoyoReachesBothEndsAgainAndAgain) {
    auto t = makeTarget();
    bool completed = false;
    auto tl = tweens.timeline({.repeat = -1, .yoyo = true, .onComplete = [&] { completed = true; }});
    tl.append(t, 0.3, {{"x", 100}}, {.ease = Ease::SineInOut, .delay = 0.1});
    int tops = 0, bottoms = 0;
    // x starts at 0, so the bottom counts as already seen and the opening delay isn't taken for a
    // return.
    bool wasTop = false, wasBottom = true;
    for (int i = 0; i < 400; ++i) {  // 8 s: 10 swings out and back of 0.8 s
        ticks(1);
        bool top = (*t)["x"] > 100 - 1e-9, bottom = (*t)["x"] < 1e-9;
        // Counts arrivals, not ticks: x rests at the bottom through the delay of two neighbouring
        // passes, and that must count once.
        tops += top && !wasTop;
        bottoms += bottom && !wasBottom;
        wasTop = top;
        wasBottom = bottom;
    }
    EXPECT_EQ(tops, 10);
    EXPECT_EQ(bottoms, 10);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tl.active());
    EXPECT_TRUE(tweens.isTweening(t.get()));
}

TEST_F(TweensTest, RepeatWithoutYoyoStartsOverFromTheFirstChildsStart) {
    auto t = makeTarget({{"x", 10}});
    int done = 0;
    // Two repeats make three passes of 0.2 s, 30 ticks in all.
    tweens.timeline({.repeat = 2, .onComplete = [&] { ++done; }})
        .append(t, 0.1, {{"x", 20}}, linear())
        .append(t, 0.1, {{"x", 30}}, linear());
    ticks(10);
    EXPECT_NEAR((*t)["x"], 10, 1e-9);  // both children rewound, the first one last
    ticks(3);
    // 3 of the first child's 5 ticks into the second pass: 10 + 0.6 * 10 = 16.
    EXPECT_NEAR((*t)["x"], 16, 1e-9);
    ticks(17);
    // The last pass isn't rewound, so x stays at the second child's end.
    EXPECT_EQ((*t)["x"], 30);
    EXPECT_EQ(done, 1);
}

TEST_F(TweensTest, KillAllAndKillTweensOfReachTimelinesAndNeverComplete) {
    auto a = makeTarget(), b = makeTarget();
    int done = 0;
    auto count = [&] { ++done; };
    tweens.to(a, 1, {{"x", 100}}, linear(count));
    tweens.to(b, 1, {{"x", 100}}, linear(count));
    auto shared = tweens.timeline({.onComplete = count});
    // This timeline has a child on each target, so killing a's tweens must take out one child and
    // leave the other playing.
    shared.append(a, 0.5, {{"y", 10}}, linear(count)).append(b, 0.5, {{"y", 10}}, linear(count));
    auto onlyA = tweens.timeline({.onComplete = count});
    onlyA.append(a, 0.5, {{"y", 5}});
    ticks(5);

    tweens.killTweensOf(a.get());
    EXPECT_FALSE(tweens.isTweening(a.get()));
    EXPECT_TRUE(tweens.isTweening(b.get()));
    // Its one child was on a, so nothing is left to play and the timeline ends without completing.
    EXPECT_FALSE(onlyA.active());
    EXPECT_TRUE(shared.active());
    double ax = (*a)["x"], ay = (*a)["y"];
    // 35 ticks in all are 0.7 s, past the 0.5 s at which b's child begins.
    ticks(30);
    EXPECT_EQ((*a)["x"], ax);
    EXPECT_EQ((*a)["y"], ay);
    EXPECT_GT((*b)["y"], 0);

    tweens.killAll();
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_FALSE(shared.active());
    ticks(100);
    EXPECT_EQ(done, 0);
    // Killing leaves values where they stand; it doesn't jump to the end.
    EXPECT_LT((*b)["x"], 100);
}

TEST_F(TweensTest, GoneTargetEndsQuietly) {
    auto t = makeTarget(), other = makeTarget();
    int done = 0;
    tweens.to(t, 1, {{"x", 100}}, linear([&] { ++done; }));
    // Repeats without end, so losing its target is what has to finish it.
    auto tl = tweens.timeline({.repeat = -1, .onComplete = [&] { ++done; }});
    tl.append(t, 0.2, {{"y", 1}}, linear([&] { ++done; }));
    // One child loses its target and the other doesn't; the timeline plays on and completes.
    auto mixed = tweens.timeline({.onComplete = [&] { ++done; }});
    mixed.append(t, 0.1, {{"x", 1}}).append(other, 0.1, {{"x", 1}});
    ticks(3);
    t.reset();
    ticks(100);
    EXPECT_EQ(done, 1);  // only the timeline that still had a live target
    EXPECT_EQ((*other)["x"], 1);
    EXPECT_FALSE(tl.active());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweensTest, CallbacksMayKillAndCreateTweensMidStep) {
    auto t = makeTarget({{"x", 0}, {"y", 0}, {"z", 0}});
    std::vector<std::string> log;
    TweenRef victim, self;
    // This tween and the next two each last a single tick, so all are due in the same step and run
    // in the order they were made.
    tweens.to(t, 0.02, {{"x", 1}}, linear([&] {
        log.push_back("first done");
        victim.kill();
        // Made mid-step: starts counting from the next step.
        tweens.to(t, 0.04, {{"x", 2}}, linear([&] { log.push_back("made done"); }));
    }));
    victim = tweens.to(t, 0.02, {{"y", 1}}, linear([&] { log.push_back("victim done"); }));
    self = tweens.to(t, 0.02, {{"z", 1}}, {.onComplete = [&] { log.push_back("self done"); },
                                        .onUpdate = [&] {
                                            log.push_back("self update");
                                            // Killed from its own update in its last step, so the
                                            // onComplete that would follow isn't called.
                                            self.kill();
                                        }});
    ticks(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first done", "self update"}));
    EXPECT_EQ((*t)["x"], 1);
    EXPECT_EQ((*t)["y"], 0);
    ticks(1);
    // One tick into a two-tick run from 1 to 2, which shows that the step in which it was made did
    // not count.
    EXPECT_EQ((*t)["x"], 1.5);
    ticks(5);
    EXPECT_EQ(log.back(), "made done");

    int passes = 0;
    auto tl = tweens.timeline({.repeat = -1});
    tl.append(t, 0.02, {{"z", 3}}, linear([&] {
        ++passes;
        // Ends an endless timeline from its own child's callback; otherwise 5 ticks would give
        // more than one pass.
        tl.kill();
    }));
    ticks(5);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(tl.active());

    // The first completion clears the engine mid-step, so the tween and the timeline after it must
    // not be stepped any more, although both are due in the same tick.
    tweens.to(t, 0.02, {{"x", 3}}, linear([&] { tweens.killAll(); }));
    tweens.to(t, 0.02, {{"y", 3}}, linear([&] { log.push_back("after killAll"); }));
    tweens.timeline({.repeat = -1}).append(t, 0.02, {{"z", 4}}, linear([&] { log.push_back("timeline"); }));
    ticks(2);
    EXPECT_EQ(log.back(), "made done");
    EXPECT_EQ((*t)["y"], 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweensTest, CallbacksAndPropertiesThatThrowAreReportedAndTheRestGoOn) {
    std::vector<std::string> reports;
    UncaughtErrors::setHandler([&](const std::string& m) { reports.push_back(m); });
    auto t = makeTarget();
    int done = 0;
    tweens.to(t, 0.1, {{"x", 1}}, linear([] { throw ScriptError("bad completion"); }));
    // The target throws for this name, so the tween is reported and dropped and its onComplete
    // isn't called.
    tweens.to(t, 0.1, {{"nope", 1}}, linear([&] { ++done; }));
    tweens.to(t, 0.1, {{"y", 1}}, linear([&] { ++done; }));
    ticks(10);
    UncaughtErrors::clearHandler();
    EXPECT_EQ(done, 1);
    EXPECT_EQ((*t)["x"], 1);
    // The missing property comes first because it fails when its start value is read; the other
    // error waits until its tween completes, 5 ticks in.
    EXPECT_EQ(reports, (std::vector<std::string>{"no property nope", "bad completion"}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweensTest, RoughEaseAndCustomCurvesDriveTweens) {
    auto t = makeTarget(), u = makeTarget();
    EaseCurve rough = roughEase(0.3, 8, 42);
    tweens.to(t, 1, {{"x", 100}}, {.ease = rough});
    tweens.to(u, 1, {{"x", 100}}, {.ease = [](double p) { return p * p * p; }});
    ticks(25);
    // Rough curves are repeatable, so the curve itself can supply the expected value at half time.
    EXPECT_NEAR((*t)["x"], 100 * rough(0.5), 1e-9);
    EXPECT_NEAR((*u)["x"], 12.5, 1e-9);
    ticks(25);
    EXPECT_EQ((*t)["x"], 100);
}

}  // namespace
}  // namespace rt
