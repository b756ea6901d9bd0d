// Sound by id on the headless fake audio: the start-up step's table and channels, the gating of
// the two switches, the held channels, the hub's once-per-stay sounds, the grunt's delayed draw and
// the streaming clips' clean-up.
#include "shell/sound/sound.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"
#include "runtime/library/library.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/event.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/stage.h"
#include "shell/root_state/root_state.h"
#include "shell/sound/sound_file.h"

namespace shell {
namespace {

// Ten frames give the clip a timeline that can run, so `isPlaying` can tell a stopped clip from a
// playing one. Load errors become test failures here, with their text.
std::shared_ptr<const rt::Library> streamerLibrary() {
    auto r = rt::Library::loadText(R"({"symbols": [{"name": "Streamer", "frames": 10}]})", "sound_test.clips.json");
    for (auto& e : r.errors) ADD_FAILURE() << e;
    return r.library;
}

// Every test starts from a root on which the start-up step has already run against the host's fake
// audio. Tests then call the sound functions and read back what reached the audio, either from the
// play list or from the channels themselves.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() : host(rt::HeadlessOptions{}, streamerLibrary()) {
        startupStep34(root, audio(), [this](std::string_view line) { logged.emplace_back(line); });
        // Start-up plays the theme file three times to obtain its channels. The mark is taken
        // after that, so `played()` leaves those plays out.
        startPlays = audio().playsMade().size();
    }

    rt::FakeAudio& audio() { return host.audio(); }
    // Paths played since start-up, in order.
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (size_t i = startPlays; i < audio().playsMade().size(); ++i) out.push_back(audio().playsMade()[i].path);
        return out;
    }
    // Start-up's own plays mean the list is never empty here, even before a test has played
    // anything.
    const rt::FakeAudio::PlayRecord& lastPlay() { return audio().playsMade().back(); }
    // Finds the channel through the play record rather than through the root, so a test can keep
    // hold of a sound whose place in the root has since been taken by another.
    std::shared_ptr<rt::FakeSoundChannel> lastChannel() { return audio().channel(lastPlay().channelId); }

    // Declared before `root`, so it is destroyed after it: the channels the root holds are
    // released while the audio still exists.
    rt::HeadlessHost host;
    RootState root;
    std::vector<std::string> logged;
    size_t startPlays = 0;
};

// --- Start-up ---------------------------------------------------------------------------------

TEST_F(SoundTest, StartupRegistersTheSixtyThreeRowsInOrderWithTheirFiles) {
    // id, file; written out a second time so a row lost, moved or misnamed shows up.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"generalButtonTap", "Cool_App_Button2.mp3"},
        {"generalBackButton", "Cool_App_Tab_Button.mp3"},
        {"cityAmbienceSound", "Amb_CityMenu.mp3"},
        {"Ambience_MainStreetsSound", "Amb_MainStreets.mp3"},
        {"Amb_WaterFront", "Amb_WaterFront.mp3"},
        {"Amb_Construction", "Amb_Construction.mp3"},
        {"Amb_Birds", "Amb_Birds.mp3"},
        {"Amb_SideStreets", "Amb_SideStreets.mp3"},
        {"Amb_Alleyway", "Amb_Alleyway.mp3"},
        {"Amb_Factory", "Amb_Factory.mp3"},
        {"darkLoop", "timbre_remix.mp3"},
        {"selectWeaponSound", "UI_WeaponSlide2.mp3"},
        {"selectUpgradeSound", "UI_WeaponSlide.mp3"},
        {"purchaseUpgradeSound", "purchaseWeaponPart.mp3"},
        {"rifleShotSound0", "Lee_Enfield.mp3"},
        {"rifleShotSound1", "Lee_Enfield_bolt_action.mp3"},
        {"rifleShotSound2", "RIFLE_SHOT_CRACKDP_louder.mp3"},
        {"rifleShotSound3", "Dragunov_SVD.mp3"},
        {"rifleShotSound4", "KAR98.mp3"},
        {"rifleShotSound5", "EFX_EXT_223_Remington_Shots_03_B.mp3"},
        {"rifleShotSound6", "EFX_EXT_50_Cal_Pistol_Shots_01_A.mp3"},
        {"rifleShotSound7", "Heckler_and_Koch_g36_5_56_caliber.mp3"},
        {"rifleShotSound8", "TheOlympic.mp3"},
        {"rifleShotSound9", "TheLongOne.mp3"},
        {"rifleShotSound10", "EFX_EXT_223_Remington_Shots_03_B.mp3"},
        {"impactSound", "PunchHit_Body3.mp3"},
        {"impactSoundCan", "Drop_Drinks_Can_HardSurface_Medium_02.mp3"},
        {"inMission_reloadSound", "Reloading_unload_shellEject.mp3"},
        {"voiceGrunt1", "Reaction_grunt_groan.mp3"},
        {"voiceGrunt2", "Male_Grunt_03.mp3"},
        {"voiceGrunt3", "Male_Grunt_08.mp3"},
        {"voiceGrunt4", "Male_Grunts_01.mp3"},
        {"BarGuy_Death", "BarGuy_Death.mp3"},
        {"JetPack_Idle", "JetPack_Idle.mp3"},
        {"JetPack_Death", "JetPack_Death.mp3"},
        {"Office_Death", "Office_Death.mp3"},
        {"Baseball_Idle", "Baseball_Idle.mp3"},
        {"Baseball_Humiliation", "Baseball_Humiliation.mp3"},
        {"EatingContest_Death", "EatingContest_Death.mp3"},
        {"BBQ_IdleGriller", "BBQ_IdleGriller.mp3"},
        {"BBQ_IdleDunkard", "BBQ_IdleDunkard.mp3"},
        {"BBQ_Death", "BBQ_Death.mp3"},
        {"Cowboy_Idle", "Cowboy_Idle.mp3"},
        {"Cowboy_Death", "Cowboy_Death.mp3"},
        {"WreckingBall_Death", "WreckingBall_Death.mp3"},
        {"Builder_Idle", "Builder_Idle.mp3"},
        {"Builder_Death", "Builder_Death.mp3"},
        {"playerShot", "Player_ScopeCracked.mp3"},
        {"guard_crouching_alert", "Guard_CrouchingAlert.mp3"},
        {"guard_standing_alert", "Guard_StandingAlert.mp3"},
        {"guard_ak47_shot1", "Guard_AK47_shot1.mp3"},
        {"guard_ar_shot1", "Guard_AK47_shot1.mp3"},
        {"missionSuccessSound", "HLVMissionSuccess_mixdown.mp3"},
        {"missionFailSound", "ReverseStingerShorter.mp3"},
        {"Bullet_Ricochet", "Bullet_Ricochet.mp3"},
        {"Positive_Reward", "Positive_Reward.mp3"},
        {"Unlock_Level", "Unlock_Level.mp3"},
        {"Deep_Store_Item_Unlock_Open_1", "Deep_Store_Item_Unlock_Open_1.mp3"},
        {"slap_cloth_short", "slap_cloth_short.mp3"},
        {"PistolShotDistance", "PistolShotDistance.mp3"},
        {"police_sirens", "police_sirens.mp3"},
        {"Chest_Legendary_Open_lighterItems", "Chest_Legendary_Open_lighterItems.mp3"},
        {"item_slam", "item_slam.mp3"},
    };
    ASSERT_TRUE(root.soundArray);
    // Must stop the test on a mismatch, because the loop below indexes the table by the expected
    // list's length.
    ASSERT_EQ(root.soundArray->size(), expected.size());
    std::set<std::string> files;
    for (size_t i = 0; i < expected.size(); ++i) {
        auto row = SoundRecord::fromValue((*root.soundArray)[i]);
        ASSERT_TRUE(row) << "row " << i;
        EXPECT_EQ(row->soundID, expected[i].first) << "row " << i;
        EXPECT_EQ(row->fileName, expected[i].second) << "row " << i;
        // An empty folder means the file lies directly in assets/sound/.
        EXPECT_EQ(row->dir, "") << "row " << i;
        files.insert(row->fileName);
    }
    // Two fewer than the 63 rows, because two files serve two ids each: `rifleShotSound5` shares
    // its file with `rifleShotSound10`, and `guard_ak47_shot1` with `guard_ar_shot1`.
    EXPECT_EQ(files.size(), 61u);
}

TEST_F(SoundTest, StartupSetsTheSwitchesAndFlagsAndLogsItsLine) {
    EXPECT_TRUE(root.soundOn);
    EXPECT_TRUE(root.musicOn);
    EXPECT_FALSE(root.cityMapAmbiencePlaying);
    EXPECT_FALSE(root.cityMusicLoopPlaying);
    // A number despite its name: 1 while everything may be heard, 0 after `muteAllSound`.
    EXPECT_EQ(root.allSoundChannel, 1);
    EXPECT_EQ(root.soundTargetArray, rt::List{});
    EXPECT_EQ(root.musicArray, rt::List{});
    // The order matters to the grunt tests, where the draw is turned into an index into this list.
    EXPECT_EQ(root.maleDeathSoundsArray, (rt::List{"voiceGrunt1", "voiceGrunt2", "voiceGrunt3", "voiceGrunt4"}));
    ASSERT_TRUE(root.startSound);
    EXPECT_EQ(root.startSound->path(), "assets/sound/timbre_remix.mp3");
    // Comparing the whole list also proves that start-up logs nothing else.
    EXPECT_EQ(logged, std::vector<std::string>{"229, SoundNative"});
}

// Records every play, stop and volume change of every channel in one sequence.
class OrderAudio : public rt::Audio {
public:
    // Holds a reference to the audio it logs to, so the audio must outlive every channel. The test
    // below declares the audio before the root for that reason.
    class Channel : public rt::SoundChannel {
    public:
        Channel(OrderAudio& a, int id) : audio_(a), id_(id) {}
        void stop() override { audio_.log.push_back("stop " + std::to_string(id_)); }
        void setVolume(double v) override {
            volume_ = v;
            // The volume is cut to a whole number to keep the log line short, which is enough for
            // the 0 and 1 used here; 0.5 would be logged as 0.
            audio_.log.push_back("volume " + std::to_string(id_) + " " + std::to_string(static_cast<int>(v)));
        }
        double volume() const override { return volume_; }
        bool playing() const override { return false; }

    private:
        OrderAudio& audio_;
        int id_;
        double volume_ = 1;
    };

    std::shared_ptr<rt::SoundChannel> play(const std::string& path, int, double) override {
        log.push_back("play " + path);
        // Counted up before use, so the first channel played is number 1 and the log's numbers
        // follow the order of the plays.
        return std::make_shared<Channel>(*this, ++count_);
    }
    void stopAll() override { log.push_back("stopAll"); }
    void setMasterVolume(double) override {}
    double masterVolume() const override { return 1; }

    std::vector<std::string> log;

private:
    int count_ = 0;
};

TEST(SoundStartup, EveryChannelExistsBeforeAnyIsStoppedOrTurned) {
    OrderAudio audio;
    RootState root;
    startupStep34(root, audio, nullptr);
    const std::string start = "play assets/sound/timbre_remix.mp3";
    // All three plays come first, then the three stops, then the three volumes. An interleaved
    // play, stop, volume for each channel would make the same nine entries and still fail.
    EXPECT_EQ(audio.log, (std::vector<std::string>{start, start, start, "stop 1", "stop 2", "stop 3", "volume 1 1",
                                                    "volume 2 1", "volume 3 1"}));
    // Music, effect, target: in that order.
    ASSERT_TRUE(root.musicChannel && root.soundChannel && root.soundTargetChannel);
    // Emptied so that the stops below show which numbered channel each field holds: stopping
    // through a field logs that channel's number.
    audio.log.clear();
    root.musicChannel->stop();
    root.soundChannel->stop();
    root.soundTargetChannel->stop();
    EXPECT_EQ(audio.log, (std::vector<std::string>{"stop 1", "stop 2", "stop 3"}));
}

// --- Paths and rows ---------------------------------------------------------------------------

TEST_F(SoundTest, RowsPlayFromTheirFolderAndTargetVoicesFromTheTop) {
    createSoundObject(root, "door.mp3", "door", "specMission_inf");
    createSoundObject(root, "door.mp3", "door", "specMission_inf");  // an id twice plays twice
    playSound(root, audio(), "door");
    playSound(root, audio(), "generalButtonTap");
    // The target voice is looked up by id like the others, and so also plays once for each of the
    // two rows, but it leaves out the row's folder.
    playTargetSound(root, audio(), "door");
    playMusic(root, audio(), "door", 2);
    playSound(root, audio(), "rifleShotSound5");
    playSound(root, audio(), "rifleShotSound10");
    playSound(root, audio(), "guard_ak47_shot1");
    playSound(root, audio(), "guard_ar_shot1");
    // An unknown id plays nothing and raises no error, so it adds no entry to the expected list.
    playSound(root, audio(), "noSuchId");
    const std::string inf = "assets/sound/specMission_inf/door.mp3";
    EXPECT_EQ(played(), (std::vector<std::string>{
                            inf, inf, "assets/sound/Cool_App_Button2.mp3", "assets/sound/door.mp3",
                            "assets/sound/door.mp3", inf, inf,
                            "assets/sound/EFX_EXT_223_Remington_Shots_03_B.mp3",
                            "assets/sound/EFX_EXT_223_Remington_Shots_03_B.mp3",
                            "assets/sound/Guard_AK47_shot1.mp3", "assets/sound/Guard_AK47_shot1.mp3"}));
    // A row without a folder must not leave an empty segment in the path, as in
    // "assets/sound//door.mp3".
    for (const auto& p : played()) EXPECT_EQ(p.find("//"), std::string::npos) << p;
    EXPECT_EQ(lastPlay().plays, 1);
    EXPECT_EQ(lastPlay().volume, 1);
}

TEST_F(SoundTest, AMissingFileGivesADeadChannelThatStillMutesAndStops) {
    audio().setMissing("assets/sound/Amb_Birds.mp3");
    playSound(root, audio(), "Amb_Birds");
    // The channel must exist although the file does not, because the switch and stop calls below
    // work on whatever the root holds. Those calls have no expectation of their own; they only
    // have to get through.
    ASSERT_TRUE(root.soundChannel);
    EXPECT_TRUE(lastChannel()->silent());
    soundOnFunc(root, false);
    soundOnFunc(root, true);
    stopAllSounds(root, audio());
}

TEST_F(SoundTest, TheThemeIsDarkLoopTenTimesInARow) {
    playThemeMusic(root, audio());
    EXPECT_EQ(played(), std::vector<std::string>{"assets/sound/timbre_remix.mp3"});
    EXPECT_EQ(lastPlay().plays, 10);
    // The root must hold this very channel, since the music switch changes the volume through
    // `musicChannel`.
    EXPECT_EQ(root.musicChannel, lastChannel());
}

// --- Switches ---------------------------------------------------------------------------------

TEST_F(SoundTest, SoundOffSilencesEffectsAndTargetVoicesAndMusicOffTheMusic) {
    // This is the one play that counts until the switches go back on. The button sound, the second
    // voice and the music are all refused, so the total stays at 1.
    playTargetSound(root, audio(), "Cowboy_Idle");
    auto voice = lastChannel();
    soundOnFunc(root, false);
    playSound(root, audio(), "generalButtonTap");
    playTargetSound(root, audio(), "Cowboy_Death");
    stopTargetSound(root);
    EXPECT_EQ(played().size(), 1u);
    EXPECT_FALSE(voice->stopped()) << "with sound off, stopTargetSound does nothing";

    musicOnFunc(root, false);
    playMusic(root, audio(), "darkLoop", 1);
    EXPECT_EQ(played().size(), 1u);
    soundOnFunc(root, true);
    musicOnFunc(root, true);
    playMusic(root, audio(), "darkLoop", 1);
    // The same call that had no effect above now stops the voice, because sound is on again. The
    // total of 2 is this voice and the one accepted theme.
    stopTargetSound(root);
    EXPECT_EQ(played().size(), 2u);
    EXPECT_TRUE(voice->stopped());
}

TEST_F(SoundTest, SoundOffMutesOnlyTheTwoHeldChannels) {
    playSound(root, audio(), "Amb_Factory");
    auto ambience = lastChannel();
    // Takes the ambience's place in `soundChannel`. The ambience keeps running, but nothing in the
    // root refers to it any more, so the sound switch below cannot reach it and its volume stays
    // at 1.
    playSound(root, audio(), "impactSound");
    auto effect = lastChannel();
    playTargetSound(root, audio(), "BBQ_IdleGriller");
    auto voice = lastChannel();
    playMusic(root, audio(), "darkLoop", 10);
    auto music = lastChannel();

    soundOnFunc(root, false);
    EXPECT_EQ(ambience->volume(), 1);
    EXPECT_TRUE(ambience->playing());
    EXPECT_EQ(effect->volume(), 0);
    EXPECT_EQ(voice->volume(), 0);
    // The music follows its own switch and is left alone by this one.
    EXPECT_EQ(music->volume(), 1);
    soundOnFunc(root, true);
    EXPECT_EQ(effect->volume(), 1);
    EXPECT_EQ(voice->volume(), 1);
}

TEST_F(SoundTest, MutingTheMusicKeepsTheSameThemeRunning) {
    playCitySounds(root, audio());
    // Kept so the test can show that the very same channel is playing after the switch went off
    // and on. Muting goes through the volume, so the theme moves on silently instead of starting
    // over.
    auto theme = root.musicChannel;
    size_t plays = played().size();
    musicOnFunc(root, false);
    EXPECT_EQ(theme->volume(), 0);
    musicOnFunc(root, true);
    EXPECT_EQ(theme->volume(), 1);
    EXPECT_EQ(root.musicChannel, theme);
    EXPECT_EQ(played().size(), plays);
    // `playCitySounds` starts the ambience first and the theme second, so the last play is the
    // theme.
    EXPECT_FALSE(audio().channel(lastPlay().channelId)->stopped());
}

TEST_F(SoundTest, MuteAndUnmuteSetTheGlobalVolume) {
    muteAllSound(root, audio());
    EXPECT_EQ(root.allSoundChannel, 0);
    unMuteAllSound(root, audio());
    EXPECT_EQ(root.allSoundChannel, 1);
    // The fake lists every master volume it was given, so this shows both the values and that each
    // call sets the volume just once.
    EXPECT_EQ(audio().masterVolumesSet(), (std::vector<double>{0, 1}));
}

// --- The hub ----------------------------------------------------------------------------------

TEST_F(SoundTest, TheHubStartsAmbienceAndThemeOncePerStay) {
    playCitySounds(root, audio());
    // The second call finds both "playing" flags set and starts nothing, so the list below holds
    // one ambience and one theme.
    playCitySounds(root, audio());
    EXPECT_EQ(played(), (std::vector<std::string>{"assets/sound/Amb_CityMenu.mp3", "assets/sound/timbre_remix.mp3"}));
    EXPECT_TRUE(root.cityMapAmbiencePlaying && root.cityMusicLoopPlaying);
    // The first play after start-up is the ambience, which `playCitySounds` starts ahead of the
    // theme.
    auto ambience = audio().channel(audio().playsMade()[startPlays].channelId);
    auto theme = root.musicChannel;

    stopAllSounds(root, audio());
    // Clearing the flags is what allows the next `playCitySounds` to start anything; without it
    // the hub would stay silent on the next visit.
    EXPECT_FALSE(root.cityMapAmbiencePlaying || root.cityMusicLoopPlaying);
    EXPECT_TRUE(ambience->stopped() && !theme->playing());

    playCitySounds(root, audio());
    ASSERT_EQ(played().size(), 4u);
    EXPECT_NE(root.musicChannel, theme) << "the next arrival starts the theme from its beginning";
    EXPECT_TRUE(root.musicChannel->playing());
    EXPECT_TRUE(root.soundChannel->playing());
}

TEST_F(SoundTest, MusicOffAtTheHubStillMarksTheThemeAsPlaying) {
    musicOnFunc(root, false);
    playCitySounds(root, audio());
    EXPECT_EQ(played(), std::vector<std::string>{"assets/sound/Amb_CityMenu.mp3"});
    // The flag is set even though the music switch kept the theme from starting. That is why
    // turning the music on and calling again, as below, still plays nothing.
    EXPECT_TRUE(root.cityMusicLoopPlaying);

    musicOnFunc(root, true);
    playCitySounds(root, audio());
    EXPECT_EQ(played().size(), 1u) << "nothing starts until everything has been stopped once";

    // Clears both flags, so the following call starts the ambience and, with music now on, the
    // theme as well.
    stopAllSounds(root, audio());
    playCitySounds(root, audio());
    EXPECT_EQ(played().back(), "assets/sound/timbre_remix.mp3");
}

TEST_F(SoundTest, StopAllStopsEverySoundThenTheTargetVoice) {
    playTargetSound(root, audio(), "Builder_Idle");
    auto voice = lastChannel();
    // Start-up has already stopped its three channels, so the test looks only at what is added
    // from here.
    size_t stopsBefore = audio().stopsMade().size();
    stopAllSounds(root, audio());
    EXPECT_EQ(audio().stopAllCount(), 1);
    EXPECT_TRUE(audio().playingChannels().empty());
    // Stopping everything is one call on the audio and is counted by `stopAllCount`. The one
    // separate stop comes from the target voice, which is also stopped through its own channel.
    ASSERT_EQ(audio().stopsMade().size(), stopsBefore + 1);
    EXPECT_EQ(audio().stopsMade().back(), voice->id());
}

// --- Grunts -----------------------------------------------------------------------------------

class GruntTest : public SoundTest {
protected:
    // Timeouts run on this clock, which the tests move by hand, so the ten milliseconds can be
    // checked exactly without waiting.
    rt::Scheduler& clock() { return host.runtime().scheduler(); }
    // The delayed sound belongs to this owner, and clearing it cancels the timeout. As a member of
    // the derived fixture it is destroyed before the host and its scheduler.
    rt::Owner owner;
};

TEST_F(GruntTest, TheDrawPicksOneOfFourGruntsTenMillisecondsLater) {
    // The index is the draw times four, rounded down: 0.2499 gives 0.9996 and so 0, 0.25 gives
    // exactly 1, and 0.999 gives 3.996 and so 3, the last grunt. The values sit on both sides of
    // the first boundary and near both ends.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "Reaction_grunt_groan.mp3"}, {0.2499, "Reaction_grunt_groan.mp3"}, {0.25, "Male_Grunt_03.mp3"},
        {0.5, "Male_Grunt_08.mp3"},        {0.999, "Male_Grunts_01.mp3"},
    };
    for (const auto& [draw, file] : cases) {
        host.random().force(draw);
        // The played list grows from case to case, so each pass compares with its own starting
        // length.
        size_t before = played().size();
        playMaleDeathSound(root, audio(), host.random(), owner);
        // One millisecond short of the delay: nothing has played and the forced draw is still
        // unused. The single millisecond added below makes it fire.
        clock().advanceBy(9);
        EXPECT_EQ(played().size(), before) << draw;
        EXPECT_EQ(host.random().forcedLeft(), 1u) << "the index is drawn when the timeout fires";
        clock().advanceBy(1);
        ASSERT_EQ(played().size(), before + 1) << draw;
        EXPECT_EQ(played().back(), "assets/sound/" + file) << draw;
    }
}

TEST_F(GruntTest, ASweepOrTheOwnersCleanUpBeforeTheTimeoutPlaysNothing) {
    playMaleDeathSound(root, audio(), host.random(), owner);
    // The timer sweep clears every id of the sequence made since the last sweep.
    for (int32_t id = 1; id <= clock().lastId(); ++id) clock().clear(id);
    // The first timeout is gone with the sweep, so a second one is needed to test the owner's
    // clean-up by itself.
    playMaleDeathSound(root, audio(), host.random(), owner);
    owner.clear();
    // Far beyond the ten milliseconds, so a timeout that survived either way of cancelling would
    // have played by now.
    clock().advanceBy(50);
    EXPECT_TRUE(played().empty());
}

// --- Streaming clips --------------------------------------------------------------------------

TEST_F(SoundTest, AStreamingClipStopsItsTimelineWhenItLeavesTheStage) {
    auto clip = host.runtime().instantiate("Streamer");
    host.stage().addChild(clip);
    // Adds a listener that stops the clip when it leaves the stage and then takes itself off, so
    // one set-up covers one stay on the stage.
    streamingSoundSetup(root, audio(), *clip);
    EXPECT_TRUE(clip->isPlaying());
    host.stage().removeChild(*clip);
    // A clip taken off the stage does not stop by itself, as the second removal below shows, so
    // this is the listener's work.
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->hasEventListener(rt::events::kRemovedFromStage));
    // Back on the stage and off again: the clip plays and the old listener is not there to stop it.
    host.stage().addChild(clip);
    clip->play();
    host.stage().removeChild(*clip);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_TRUE(played().empty()) << "with sound on nothing is stopped or played";
    EXPECT_EQ(audio().stopAllCount(), 0);
}

TEST_F(SoundTest, AStreamingClipWithSoundOffStopsEverySoundAtOnce) {
    playCitySounds(root, audio());
    // Only mutes the held effect channel; the theme is still running at this point. It is the
    // set-up of the clip below that ends it.
    soundOnFunc(root, false);
    auto clip = host.runtime().instantiate("Streamer");
    host.stage().addChild(clip);
    streamingSoundSetup(root, audio(), *clip);
    EXPECT_EQ(audio().stopAllCount(), 1);
    EXPECT_TRUE(audio().playingChannels().empty()) << "the music too";
    // The flag shows that the whole of `stopAllSounds` ran and not just the audio's own stop, so
    // the hub can start its theme again later.
    EXPECT_FALSE(root.cityMusicLoopPlaying);
}

}  // namespace
}  // namespace shell
