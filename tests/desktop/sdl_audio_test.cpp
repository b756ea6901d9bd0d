// Sound on SDL2_mixer with SDL's dummy driver (no sound card needed), and on its disk driver where
// what was mixed has to be heard: repeats and volumes. The tone is made here, 0.3 s of 440 Hz.
#include "backends/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>
#include <vector>

#include "diag_capture.h"
#include "scratch_dir.h"
#include "tests/support/needs_tool.h"

namespace rt::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr int kToneFrames = kRate * 3 / 10;
constexpr double kToneAmplitude = 0.5;

void writeLe(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// 16-bit stereo PCM at the mixer's own rate, so the mixer plays the samples as they are.
void writeTone(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t dataBytes = kToneFrames * 4;
    out << "RIFF";
    writeLe(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    writeLe(out, 16, 4);
    writeLe(out, 1, 2);  // PCM
    writeLe(out, 2, 2);
    writeLe(out, kRate, 4);
    writeLe(out, kRate * 4, 4);
    writeLe(out, 4, 2);
    writeLe(out, 16, 2);
    out << "data";
    writeLe(out, dataBytes, 4);
    for (int i = 0; i < kToneFrames; ++i) {
        auto s = static_cast<int16_t>(std::lround(kToneAmplitude * 32767 * std::sin(2 * std::numbers::pi * 440 * i / kRate)));
        writeLe(out, static_cast<uint16_t>(s), 2);
        writeLe(out, static_cast<uint16_t>(s), 2);
    }
}

class ScopedEnv {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class SdlAudioTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = scratchDir("audio");
        tone_ = (dir_ / "tone.wav").string();
        writeTone(tone_);
        std::ofstream(dir_ / "junk.mp3", std::ios::binary) << "this is no sound at all";
    }
    void SetUp() override { env_.set("SDL_AUDIODRIVER", "dummy"); }

    // Long enough to be still playing whenever the test looks: 1000 plays of the tone.
    static constexpr int kLong = 1000;

    ScopedEnv env_;
    DiagCapture log_;
    static fs::path dir_;
    static std::string tone_;
};
fs::path SdlAudioTest::dir_;
std::string SdlAudioTest::tone_;

TEST_F(SdlAudioTest, DecodesEachFileOnce) {
    SdlAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    auto first = audio.play(tone_, kLong, 1);
    auto second = audio.play(tone_, kLong, 1);
    EXPECT_EQ(audio.filesRead(), 1);
    EXPECT_TRUE(first->playing());
    EXPECT_TRUE(second->playing());
}

TEST_F(SdlAudioTest, PathsAreFromTheGameFolder) {
    SdlAudio audio(dir_.string());
    EXPECT_TRUE(audio.play("tone.wav", kLong, 1)->playing());
    EXPECT_TRUE(audio.play(tone_, kLong, 1)->playing());  // an absolute path stays as it is
    EXPECT_EQ(log_.count("will not play"), 0u);
}

TEST_F(SdlAudioTest, MissingOrUndecodableFilesGiveSilentChannelsLoggedOnce) {
    SdlAudio audio;
    const std::string missing = (dir_ / "missing.mp3").string(), junk = (dir_ / "junk.mp3").string();
    for (int i = 0; i < 3; ++i) {
        for (const std::string& path : {missing, junk}) {
            auto channel = audio.play(path, 1, 0.7);
            EXPECT_FALSE(channel->playing());
            EXPECT_DOUBLE_EQ(channel->volume(), 0.7);
            channel->stop();  // harmless
        }
    }
    EXPECT_EQ(log_.count(missing), 1u);
    EXPECT_EQ(log_.count(junk), 1u);
    EXPECT_EQ(audio.filesRead(), 2);
}

TEST_F(SdlAudioTest, StopEndsOneChannelAndStopAllEveryOne) {
    SdlAudio audio;
    auto a = audio.play(tone_, kLong, 1), b = audio.play(tone_, kLong, 1), c = audio.play(tone_, kLong, 1);
    b->stop();
    EXPECT_TRUE(a->playing());
    EXPECT_FALSE(b->playing());
    EXPECT_TRUE(c->playing());
    audio.stopAll();
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(c->playing());
    // The channels are free again, and a stop through an old channel leaves its successor alone.
    auto d = audio.play(tone_, kLong, 1);
    a->stop();
    b->stop();
    EXPECT_TRUE(d->playing());
}

TEST_F(SdlAudioTest, MoreChannelsAreMadeWhenAllAreBusy) {
    SdlAudio audio;
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < SdlAudio::kInitialChannels + 8; ++i)
        channels.push_back(audio.play(tone_, kLong, 0.1));
    EXPECT_GE(audio.channelsAllocated(), SdlAudio::kInitialChannels + 8);
    for (const auto& ch : channels) EXPECT_TRUE(ch->playing());
}

TEST_F(SdlAudioTest, AChannelOutlivingTheAudioIsQuiet) {
    std::shared_ptr<SoundChannel> kept;
    {
        SdlAudio audio;
        kept = audio.play(tone_, kLong, 1);
    }
    EXPECT_FALSE(kept->playing());
    kept->setVolume(0.5);
    kept->stop();
}

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsSilentAndTheGameGoesOn) {
    env_.set("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio;
    EXPECT_FALSE(audio.hasDevice());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(audio.play(tone_, 1, 1)->playing());
    audio.stopAll();
    audio.setMasterVolume(0.5);
    EXPECT_DOUBLE_EQ(audio.masterVolume(), 0.5);
    EXPECT_EQ(log_.count("no audio device"), 1u);
    EXPECT_EQ(audio.filesRead(), 0);
}

TEST_F(SdlAudioTest, Mp3FilesDecode) {
    if (std::system("command -v lame >/dev/null 2>&1") != 0) HALVANE_SKIP_OUTSIDE_CI("lame is not installed");
    const std::string mp3 = (dir_ / "tone.mp3").string();
    ASSERT_EQ(std::system(("lame --quiet -b 128 '" + tone_ + "' '" + mp3 + "'").c_str()), 0);
    SdlAudio audio;
    EXPECT_TRUE(audio.play(mp3, kLong, 1)->playing());
    EXPECT_EQ(log_.count(mp3), 0u);
}

// The game's own sound files, as the desktop build plays them: each decodes to real samples. Which
// files the sound table names, and that nothing in the folder is left over, shell_sound's tests
// check; here the folder is the list.
TEST_F(SdlAudioTest, EveryShippedSoundDecodes) {
    const fs::path source = HALVANE_SOURCE_DIR;
    SdlAudio audio(source.string());
    ASSERT_TRUE(audio.hasDevice());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    const double bytesPerSecond = static_cast<double>(rate) * channels * SDL_AUDIO_BITSIZE(format) / 8;

    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source / "assets/sound")) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string relative = fs::relative(entry.path(), source).generic_string();
        Mix_Chunk* chunk = Mix_LoadWAV(entry.path().c_str());
        ASSERT_NE(chunk, nullptr) << relative << ": " << Mix_GetError();
        EXPECT_GT(chunk->alen / bytesPerSecond, 0.02) << relative << " decodes to next to nothing";
        Mix_FreeChunk(chunk);
        audio.play(relative, 1, 0)->stop();  // the game's own path, through the game folder
    }
    EXPECT_GT(files, 0);
    EXPECT_EQ(audio.filesRead(), files);
    EXPECT_EQ(log_.count("will not play"), 0u);
}

// The disk driver writes what the mixer mixes to a file, about twenty times faster than real time.
TEST_F(SdlAudioTest, PlaysRepeatAndVolumesScale) {
    const std::string raw = (dir_ / "mixed.raw").string();
    env_.set("SDL_AUDIODRIVER", "disk");
    env_.set("SDL_DISKAUDIOFILE", raw.c_str());
    env_.set("SDL_DISKAUDIODELAY", "1");
    {
        SdlAudio audio;
        ASSERT_TRUE(audio.hasDevice());
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16LSB);
        ASSERT_EQ(channels, 2);

        audio.setMasterVolume(0.5);
        auto channel = audio.play(tone_, 3, 0.5);
        // Waits for the mixer's thread to finish the three plays; the deadline only guards a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (channel->playing() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        ASSERT_FALSE(channel->playing());
    }
    std::ifstream in(raw, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t s;
    while (in.read(reinterpret_cast<char*>(&s), 2)) samples.push_back(s);
    long first = -1, last = -1;
    int peak = 0;
    for (size_t i = 0; i < samples.size(); i += 2) {
        if (std::abs(samples[i]) > 500) {
            if (first < 0) first = static_cast<long>(i / 2);
            last = static_cast<long>(i / 2);
        }
        peak = std::max(peak, std::abs(int(samples[i])));
    }
    ASSERT_GE(first, 0) << "nothing was heard";
    EXPECT_NEAR(last - first, 3 * kToneFrames, 200);  // three plays back to back, not two or four
    EXPECT_NEAR(peak, 0.25 * kToneAmplitude * 32767, 0.02 * 32767 * kToneAmplitude);  // 0.5 x master 0.5
}

TEST(MixerVolume, MapsZeroToOneOntoTheMixersRange) {
    EXPECT_EQ(mixerVolume(0), 0);
    EXPECT_EQ(mixerVolume(0.5), 64);
    EXPECT_EQ(mixerVolume(1), 128);
    EXPECT_EQ(mixerVolume(1.5), 128);
    EXPECT_EQ(mixerVolume(-1), 0);
    EXPECT_EQ(mixerVolume(std::nan("")), 0);
}

}  // namespace
}  // namespace rt::desktop
