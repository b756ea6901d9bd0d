// Timeline sounds (event and stream) and what an owner cancels at its clean-up.
#include <gtest/gtest.h>

#include "runtime/stage/owner.h"
#include "stage_fixture.h"

namespace rt::test {
namespace {

// Plays timeline sounds through the headless audio, which records each play, and checks that an
// Owner's clean-up ends what was registered through it. Tune carries both kinds of sound: a stream
// that spans frames 1 to 5 and an event sound on frame 3. The sound tests look up a play in the
// record and follow its channel; the owner tests count callbacks over many ticks.
const char* kLibrary = R"({"symbols": [
  {"name": "Box", "placements": [{"shape": {"kind": "rect", "x": 0, "y": 0, "width": 10, "height": 10, "fill": "#ff0000"}}]},
  {"name": "Tune", "frames": 10,
   "sounds": [{"frame": 1, "to": 5, "path": "assets/sound/loop.mp3", "stream": true, "plays": 3, "volume": 0.5},
              {"frame": 3, "path": "assets/sound/ping.mp3"}]}
]})";

class SoundTest : public StageTest {
protected:
    void SetUp() override { load(kLibrary); }
    // Finds the first recorded play of the loop, or null when there was none. Plays stay on record
    // after they stop, so with a second Tune this would still give the first one's channel.
    std::shared_ptr<FakeSoundChannel> stream() {
        for (auto& p : host().audio().playsMade())
            if (p.path == "assets/sound/loop.mp3") return host().audio().channel(p.channelId);
        return nullptr;
    }
};

TEST_F(SoundTest, EventSoundsPlayOnTheirFrameAndStreamsLoopWhilePlayingInTheirSpan) {
    auto t = make("Tune");
    stage().addChild(t);
    // No tick has run yet: adding the clip to the stage is enough to start the sound of frame 1.
    ASSERT_NE(stream(), nullptr);
    EXPECT_EQ(host().audio().playsMade().front().plays, 3);
    EXPECT_TRUE(stream()->playing());
    // Two ticks take the clip from frame 1 to frame 3, where the event sound becomes the latest
    // play.
    tick(2);
    EXPECT_EQ(host().audio().playsMade().back().path, "assets/sound/ping.mp3");
    tick(3);  // frame 6: past the span
    EXPECT_TRUE(stream()->stopped());
}

TEST_F(SoundTest, AStreamStopsOnStopAndOnRemoval) {
    auto t = make("Tune");
    stage().addChild(t);
    t->stop();
    EXPECT_TRUE(stream()->stopped());
    auto again = make("Tune");
    stage().addChild(again);
    // The second clip's stream is the latest play, so it is taken from the back of the record and
    // not through stream(). The channel is held here so that it can still be asked after the clip
    // has gone.
    auto ch = host().audio().channel(host().audio().playsMade().back().channelId);
    ASSERT_TRUE(ch->playing());
    stage().removeChild(*again);
    EXPECT_TRUE(ch->stopped());
}

TEST_F(SoundTest, VolumeZeroThenOneResumesAndAMissingFileIsSilent) {
    auto ch = host().audio().play("assets/sound/a.mp3", 1, 1);
    ch->setVolume(0);
    ch->setVolume(1);
    EXPECT_TRUE(ch->playing());
    host().audio().setMissing("assets/sound/none.mp3");
    auto silent = host().audio().play("assets/sound/none.mp3", 1, 1);
    // A missing file still yields a channel, one that is simply not playing, so the caller gets an
    // object to work with either way.
    ASSERT_NE(silent, nullptr);
    EXPECT_FALSE(silent->playing());
}

class OwnerTest : public StageTest {
protected:
    void SetUp() override { load(kLibrary); }
};

TEST_F(OwnerTest, ClearCancelsTimersListenersAndTweensButNotOthers) {
    auto box = make("Box");
    stage().addChild(box);
    // The counters are declared outside the block because the callbacks refer to them and the
    // owners live only inside it.
    int fired = 0, others = 0;
    {
        Owner screen;
        screen.setTimeout([&] { ++fired; }, 100);
        screen.setInterval([&] { ++fired; }, 20);
        screen.after(10, [&] { ++fired; });
        screen.listen(*box, events::kEnterFrame, "tick", [&](Event&) { ++fired; });
        screen.listenApp(AppEvents::Kind::Activate, "act", [&](const AppEvents::Event&) { ++fired; });
        screen.track(runtime().tweens().to(box, 1, {{"x", 100}}, {.onComplete = [&] { ++fired; }}));
        // Another owner's listener under the same key stays.
        Owner other;
        other.listen(*box, events::kEnterFrame, "tick", [&](Event&) { ++others; });
        screen.clear();
        EXPECT_EQ(screen.ownedCount(), 0u);
        // The app event is raised by hand after the clean-up, since ticking alone is not shown to
        // raise it.
        runtime().appEvents().activate();
        // At 20 ms a tick this is 1200 ms, well past the 100 ms timeout and many turns of the
        // interval, so anything left alive would have raised the count.
        tick(60);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(others, 60);
        EXPECT_LT(box->x(), 1);
    }
    tick();
    EXPECT_EQ(others, 60);  // the destructor cleared the other owner too
}

TEST_F(OwnerTest, AChainOfPropertyTweensKeepsOnlyTheOnesInUse) {
    auto box = make("Box");
    stage().addChild(box);
    Owner mission;
    // track hands back the tween it was given, so the caller can hold it or, as the loop below
    // does, drop it and leave it to the owner.
    auto next = [&] {
        return mission.track(std::make_shared<PropertyTween>(runtime().propertyTweens(), box, "y", Ease::Linear, 0, 1, 0.04));
    };
    std::shared_ptr<PropertyTween> held = next();
    held->stop();  // paused, and still held: it must stay
    for (int i = 0; i < 50; ++i) {
        next();
        tick(3);
    }
    // 51 tweens have been tracked by now, so the bound holds only if finished ones are let go
    // along the way.
    EXPECT_LE(mission.ownedCount(), 3u);
    held->resume();
    tick(3);
    EXPECT_DOUBLE_EQ(box->y(), 1);
}

}  // namespace
}  // namespace rt::test
