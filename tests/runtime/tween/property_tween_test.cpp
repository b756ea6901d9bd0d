// The runtime's property tween: stop and resume keep the elapsed time, the finish event comes
// once per run, frame counting, and the tweening package's kill-all leaves it alone.
#include "runtime/tween/property_tween.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/tween/tweens.h"
#include "tests/runtime/tween/test_target.h"

namespace rt {
namespace {

using testing::makeTarget;

class PropertyTweenTest : public ::testing::Test {
protected:
    void ticks(int n) {
        // A tick is 0.02 s, so 50 ticks make one second.
        for (int i = 0; i < n; ++i) engine.advance(0.02);
    }
    std::shared_ptr<PropertyTween> make(double duration, bool useSeconds = true) {
        // x covers 100 units, from 10 to 110, so a one-second run moves it 2 units a tick.
        auto tw =
            std::make_shared<PropertyTween>(engine, target, "x", Ease::Linear, 10, 110, duration, useSeconds);
        tw->setFinishListener([this] { ++finished; });
        return tw;
    }
    PropertyTweens engine;
    std::shared_ptr<testing::TestTarget> target = makeTarget({{"x", 0}});
    int finished = 0;
};

TEST_F(PropertyTweenTest, StopAndResumeKeepElapsedTimeAndFinishComesOnce) {
    auto tw = make(1);
    EXPECT_EQ((*target)["x"], 10);  // shows its beginning at once
    EXPECT_TRUE(tw->isPlaying());
    ticks(25);
    EXPECT_NEAR((*target)["x"], 60, 1e-9);
    tw->stop();
    ticks(40);
    EXPECT_NEAR((*target)["x"], 60, 1e-9);
    tw->resume();
    // 25 ticks before the stop and 24 after it make 49 of 50. The 40 ticks while stopped don't
    // count, and the next one finishes the run.
    ticks(24);
    EXPECT_EQ(finished, 0);
    ticks(1);
    EXPECT_EQ((*target)["x"], 110);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tw->isPlaying());
    tw->resume();  // at its end: nothing more
    ticks(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine.playingCount(), 0u);

    // Unlike resume, start goes back to the beginning, and the target shows 10 before any tick has
    // passed.
    tw->start();  // a new run
    EXPECT_EQ((*target)["x"], 10);
    ticks(50);
    EXPECT_EQ(finished, 2);
}

TEST_F(PropertyTweenTest, RewindGoesBackWithoutChangingPlay) {
    auto tw = make(1);
    ticks(30);
    tw->stop();
    tw->rewind();
    EXPECT_EQ((*target)["x"], 10);
    EXPECT_FALSE(tw->isPlaying());
    tw->resume();
    // The rewind dropped the 30 ticks already played, so a full 50 are needed again, not the 20
    // that were left.
    ticks(49);
    EXPECT_EQ(finished, 0);
    ticks(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(PropertyTweenTest, DurationInFramesCountsTicks) {
    // Here the duration is 10 ticks. Read as seconds it would be 500, and x would have hardly
    // moved after 5.
    auto tw = make(10, false);
    ticks(5);
    EXPECT_NEAR((*target)["x"], 60, 1e-9);
    ticks(4);
    EXPECT_EQ(finished, 0);
    ticks(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(PropertyTweenTest, SurvivesTheTweeningPackagesKillAll) {
    Tweens tweens;
    auto tw = make(1);
    // Gives the package a live tween on the same target, so that killAll has something to kill.
    tweens.to(target, 1, {{"y", 1}});
    tweens.killAll();
    ticks(50);
    EXPECT_EQ(finished, 1);
}

TEST_F(PropertyTweenTest, DestroyingStopsItEvenFromAFinishListener) {
    auto kept = make(0.1);
    auto dropped = make(1);
    ticks(1);
    dropped.reset();
    double x = (*target)["x"];
    // Replaces the fixture's listener. It counts first, because the reset destroys the tween whose
    // event is still being delivered.
    kept->setFinishListener([&] {
        ++finished;
        kept.reset();
    });
    ticks(50);
    // The dropped tween still had the fixture's listener, and 51 ticks would have covered its 50.
    // Had it gone on, the count would be 2.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ((*target)["x"], 110);  // only kept moved it after x was noted
    EXPECT_NE(x, 110);
    EXPECT_EQ(engine.playingCount(), 0u);
}

TEST_F(PropertyTweenTest, GoneTargetStopsQuietly) {
    auto tw = make(1);
    ticks(5);
    // The tween must not keep its target alive: this reset is meant to end the object, and the
    // tween then stops without a finish event.
    target.reset();
    ticks(100);
    EXPECT_FALSE(tw->isPlaying());
    EXPECT_EQ(finished, 0);
}

TEST_F(PropertyTweenTest, OutlivesItsEngine) {
    std::shared_ptr<PropertyTween> tw;
    {
        PropertyTweens other;
        tw = std::make_shared<PropertyTween>(other, target, "x", Ease::QuadIn, 0, 1, 1);
    }
    EXPECT_FALSE(tw->isPlaying());
    // The engine is already gone, so neither resume nor the destructor may reach for it.
    tw->resume();
    tw.reset();
}

}  // namespace
}  // namespace rt
