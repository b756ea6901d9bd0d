// Sound by id over the audio service. Every play asks the service for a new channel, so sounds
// overlap freely; the held channels only remember the last of each kind for muting and stopping.
#include "shell/sound/sound.h"

#include <memory>

#include "runtime/core/value.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/event.h"
#include "runtime/stage/owner.h"
#include "shell/sound/file_request.h"
#include "shell/sound/sound_file.h"
#include "shell/sound/sound_table.h"

namespace shell {
namespace {

constexpr double kFullVolume = 1;
constexpr double kGruntDelayMs = 10;
constexpr const char* kStreamingKey = "streamingSoundSetup";

// Runs fn on every row of the id, in table order. A row is read in place, not copied: the walk runs
// at every play and the infiltration mission adds more than a hundred rows.
template <class Fn>
void forEachRow(const RootState& root, std::string_view soundID, Fn&& fn) {
    if (!root.soundArray) return;
    for (const rt::Value& row : *root.soundArray) {
        const rt::Value& id = row["soundID"];
        if (!id.isText() || id.asText() != soundID) continue;
        if (auto record = SoundRecord::fromValue(row)) fn(*record);
    }
}

void setVolumeOf(const std::shared_ptr<rt::SoundChannel>& channel, bool on) {
    if (channel) channel->setVolume(on ? 1.0 : 0.0);
}

}  // namespace

std::string soundPath(const SoundRecord& row) {
    std::string path(kSoundFolder);
    if (!row.dir.empty()) path += row.dir + "/";
    return path + row.fileName;
}

std::string targetSoundPath(const SoundRecord& row) {
    return std::string(kSoundFolder) + row.fileName;
}

void createSoundObject(RootState& root, std::string fileName, std::string soundID, std::string dir) {
    if (!root.soundArray) root.soundArray.emplace();
    root.soundArray->push_back(SoundRecord{std::move(fileName), std::move(soundID), std::move(dir)}.toValue());
}

void playSound(RootState& root, rt::Audio& audio, std::string_view soundID) {
    if (!root.soundOn) return;
    forEachRow(root, soundID, [&](const SoundRecord& row) {
        root.soundChannel = audio.play(soundPath(row), 1, kFullVolume);
    });
}

void playTargetSound(RootState& root, rt::Audio& audio, std::string_view soundID) {
    if (!root.soundOn) return;
    forEachRow(root, soundID, [&](const SoundRecord& row) {
        root.soundTargetChannel = audio.play(targetSoundPath(row), 1, kFullVolume);
    });
}

void playMusic(RootState& root, rt::Audio& audio, std::string_view soundID, int32_t loopNr) {
    if (!root.musicOn) return;
    forEachRow(root, soundID, [&](const SoundRecord& row) {
        root.musicChannel = audio.play(soundPath(row), loopNr, kFullVolume);
    });
}

void stopAllSounds(RootState& root, rt::Audio& audio) {
    audio.stopAll();
    root.cityMusicLoopPlaying = false;
    root.cityMapAmbiencePlaying = false;
    stopTargetSound(root);
}

void stopTargetSound(RootState& root) {
    if (root.soundOn && root.soundTargetChannel) root.soundTargetChannel->stop();
}

void soundOnFunc(RootState& root, bool on) {
    root.soundOn = on;
    setVolumeOf(root.soundChannel, on);
    setVolumeOf(root.soundTargetChannel, on);
}

void musicOnFunc(RootState& root, bool on) {
    root.musicOn = on;
    setVolumeOf(root.musicChannel, on);
}

void muteAllSound(RootState& root, rt::Audio& audio) {
    root.allSoundChannel = 0;
    audio.setMasterVolume(root.allSoundChannel);
}

void unMuteAllSound(RootState& root, rt::Audio& audio) {
    root.allSoundChannel = 1;
    audio.setMasterVolume(root.allSoundChannel);
}

void playMaleDeathSound(RootState& root, rt::Audio& audio, rt::Random& random, rt::Owner& owner) {
    owner.setTimeout(
        [&root, &audio, &random] {
            // A whole number from 0 to 3, each with the same chance: every draw names a grunt.
            int32_t index = random.below(4);
            if (!root.maleDeathSoundsArray || index < 0) return;
            const rt::List& grunts = *root.maleDeathSoundsArray;
            if (static_cast<size_t>(index) >= grunts.size() || !grunts[static_cast<size_t>(index)].isText()) return;
            playSound(root, audio, grunts[static_cast<size_t>(index)].asText());
        },
        kGruntDelayMs);
}

void streamingSoundSetup(RootState& root, rt::Audio& audio, rt::Clip& mc) {
    // The listener lives in the clip itself and reaches it through the event, so it holds nothing
    // that could outlive the clip.
    mc.addEventListener(rt::events::kRemovedFromStage, kStreamingKey, [](rt::Event& e) {
        rt::DisplayObject* target = e.currentTarget;
        if (!target) return;
        if (rt::Clip* clip = target->asClip()) clip->stop();
        target->removeEventListener(rt::events::kRemovedFromStage, kStreamingKey);
    });
    if (!root.soundOn) stopAllSounds(root, audio);
}

void playCitySounds(RootState& root, rt::Audio& audio) {
    if (!root.cityMapAmbiencePlaying) {
        playSound(root, audio, "cityAmbienceSound");
        root.cityMapAmbiencePlaying = true;
    }
    playThemeMusic(root, audio);
}

void playThemeMusic(RootState& root, rt::Audio& audio) {
    if (!root.cityMusicLoopPlaying) {
        playMusic(root, audio, "darkLoop", 10);
        root.cityMusicLoopPlaying = true;
    }
}

void startupStep34(RootState& root, rt::Audio& audio, const std::function<void(std::string_view)>& log) {
    root.allSoundChannel = 1;
    root.soundArray = rt::List{};
    root.soundTargetArray = rt::List{};
    root.musicArray = rt::List{};
    root.soundOn = true;
    root.musicOn = true;
    root.cityMusicLoopPlaying = false;
    root.cityMapAmbiencePlaying = false;

    root.startReq = std::make_shared<FileRequest>(FileRequest{std::string(kStartSoundPath)});
    root.startSound = std::make_shared<Sound>();
    root.startSound->load(*root.startReq);

    for (const SoundRecord& row : startupSoundRows()) createSoundObject(root, row.fileName, row.soundID, row.dir);

    // Every handle exists before the first stop or volume change reaches any of them.
    root.musicChannel = root.startSound->play(audio);
    root.soundChannel = root.startSound->play(audio);
    root.soundTargetChannel = root.startSound->play(audio);
    auto held = {root.musicChannel, root.soundChannel, root.soundTargetChannel};
    for (const auto& channel : held)
        if (channel) channel->stop();
    for (const auto& channel : held)
        if (channel) channel->setVolume(1);

    root.maleDeathSoundsArray = rt::List{"voiceGrunt1", "voiceGrunt2", "voiceGrunt3", "voiceGrunt4"};
    if (log) log(kSoundStartupLog);
}

}  // namespace shell
