// The headless sound system: what it records of the game's plays, and when its channels stop.
#include "backends/headless/fakes/fake_audio.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Each case gets a fresh fake whose file lasts 100 ms, so the channel should end at plays times
// 100. For three plays the total is 300: at 299 it still plays, at 300 it has stopped, so the end
// itself no longer counts as playing. A play count of 0 behaves like 1 and is over at 100.
TEST(FakeAudio, ChannelEndsAfterItsPlaysOnTheVirtualClock) {
    struct Case {
        const char* name;
        int plays;
        double advancedMs;
        bool playing;
    } cases[] = {
        {"once, just short", 1, 99, true},     {"once, at length", 1, 100, false},
        {"three, in the third", 3, 299, true}, {"three, at the end", 3, 300, false},
        {"zero plays once", 0, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAudio audio;
        audio.setLength("shot.mp3", 100);
        auto ch = audio.play("shot.mp3", c.plays, 1);
        // In two steps, so the elapsed time must add up across advances.
        audio.advance(c.advancedMs / 2);
        // Halves of whole milliseconds are exact in a double (99 is 49.5 twice), so the split
        // cannot blur the boundary.
        audio.advance(c.advancedMs / 2);
        EXPECT_EQ(ch->playing(), c.playing);
    }
}

// Only other.mp3 is given a length, so neither channel here has a known end and a billion
// milliseconds do not finish the music.
TEST(FakeAudio, UnknownLengthPlaysUntilStoppedAndStopsAreRecorded) {
    FakeAudio audio;
    audio.setLength("other.mp3", 10);
    auto music = audio.play("music.mp3", 999, 0.5);
    auto blip = audio.play("blip.mp3", 1, 1);
    audio.advance(1e9);
    EXPECT_TRUE(music->playing());

    // The channels are stopped in the reverse of their play order. That way {2, 1} shows that
    // stopsMade keeps the order of the stops, and that ids count up from 1 as plays are made.
    blip->stop();
    music->stop();
    EXPECT_FALSE(music->playing());
    auto fake = audio.channel(1);
    ASSERT_NE(fake, nullptr);
    EXPECT_TRUE(fake->stopped());
    EXPECT_EQ(audio.stopsMade(), (std::vector<int>{2, 1}));
    ASSERT_EQ(audio.playsMade().size(), 2u);
    const auto& first = audio.playsMade()[0];
    EXPECT_EQ(first.path, "music.mp3");
    EXPECT_EQ(first.plays, 999);
    EXPECT_EQ(first.volume, 0.5);
    EXPECT_EQ(first.channelId, 1);
    EXPECT_FALSE(first.silent);
}

// Volume 0 is a mute, not a stop: the channel must survive it so that raising the volume makes it
// heard again.
TEST(FakeAudio, VolumeZeroThenOneKeepsPlaying) {
    FakeAudio audio;
    auto ch = audio.play("music.mp3", 1, 1);
    ch->setVolume(0);
    EXPECT_TRUE(ch->playing());
    ch->setVolume(1);
    EXPECT_TRUE(ch->playing());
    EXPECT_EQ(ch->volume(), 1);
}

TEST(FakeAudio, StopAllSilencesWhatPlaysButNotWhatFollows) {
    FakeAudio audio;
    auto a = audio.play("a.mp3", 1, 1);
    auto b = audio.play("b.mp3", 1, 1);
    audio.stopAll();
    // Played after stopAll, so this channel shows that the call acts once on what is playing and
    // leaves no lasting mute behind.
    auto c = audio.play("c.mp3", 1, 1);
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(b->playing());
    EXPECT_TRUE(c->playing());
    EXPECT_EQ(audio.stopAllCount(), 1);
    EXPECT_EQ(audio.playingChannels().size(), 1u);
}

TEST(FakeAudio, MissingFileGivesSilentRecordedChannel) {
    FakeAudio audio;
    audio.setMissing("gone.mp3");
    // The two ways of being missing are kept apart: gone.mp3 passes this predicate and is silent
    // only through setMissing, while absent.mp3 fails the predicate alone.
    audio.setFileExists([](const std::string& path) { return path != "absent.mp3"; });
    for (const char* path : {"gone.mp3", "absent.mp3"}) {
        SCOPED_TRACE(path);
        std::shared_ptr<SoundChannel> ch;
        // A missing file must neither throw nor give null, because callers go on to use the
        // channel without checking it.
        ASSERT_NO_THROW(ch = audio.play(path, 1, 1));
        ASSERT_NE(ch, nullptr);
        EXPECT_FALSE(ch->playing());
        EXPECT_NO_THROW(ch->setVolume(0.3));
        EXPECT_NO_THROW(ch->stop());
        EXPECT_TRUE(audio.playsMade().back().silent);
    }
    EXPECT_TRUE(audio.play("here.mp3", 1, 1)->playing());
}

// The caller shares ownership of the channel, so stopping it after the fake is destroyed must not
// reach back into the fake.
TEST(FakeAudio, ChannelOutlivesTheFake) {
    std::shared_ptr<SoundChannel> ch;
    {
        FakeAudio audio;
        ch = audio.play("music.mp3", 1, 1);
    }
    ch->stop();
    EXPECT_FALSE(ch->playing());
}

}  // namespace
}  // namespace rt
