// Sound by id: the root's table of rows, the two switches that gate every play, the three held
// channels (last effect, last target voice, last music), the hub's once-per-stay ambience and
// theme, and the start-up step that builds all of it. Every operation works on the root's fields
// and the audio service; none fails or throws, and an id without a row plays nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/random.h"
#include "runtime/services/audio.h"
#include "shell/root_state/root_state.h"
#include "shell/sound/sound_record.h"

namespace rt {
class Clip;
class Owner;
}  // namespace rt

namespace shell {

inline constexpr std::string_view kSoundFolder = "assets/sound/";
// The theme's file, also the sound that makes the three channels at start-up.
inline constexpr std::string_view kStartSoundPath = "assets/sound/timbre_remix.mp3";
inline constexpr std::string_view kSoundStartupLog = "229, SoundNative";

// "assets/sound/" + dir + "/" + file; with the empty folder just "assets/sound/" + file.
std::string soundPath(const SoundRecord& row);
// Target voices always come from the top folder, whatever the row's folder.
std::string targetSoundPath(const SoundRecord& row);

// Appends a row to `soundArray`; an id already there is not looked for, so it plays twice.
void createSoundObject(RootState& root, std::string fileName, std::string soundID, std::string dir = "");

// When sound is on, every row of the id once at full volume; `soundChannel` holds the last.
void playSound(RootState& root, rt::Audio& audio, std::string_view soundID);
// As playSound, from the top folder; `soundTargetChannel` holds the last.
void playTargetSound(RootState& root, rt::Audio& audio, std::string_view soundID);
// When music is on, every row of the id `loopNr` times in a row; `musicChannel` holds the last.
void playMusic(RootState& root, rt::Audio& audio, std::string_view soundID, int32_t loopNr);

// Stops every sound, music included, and clears both hub flags; then stopTargetSound.
void stopAllSounds(RootState& root, rt::Audio& audio);
// When sound is on, stops the target voice started last.
void stopTargetSound(RootState& root);

// The switches; each sets the volume of its held channels to 1 or 0 (sounds started before those
// play on at their volume).
void soundOnFunc(RootState& root, bool on);
void musicOnFunc(RootState& root, bool on);
// The global volume of all output, 0 or 1.
void muteAllSound(RootState& root, rt::Audio& audio);
void unMuteAllSound(RootState& root, rt::Audio& audio);

// 10 ms later, one of the four grunts of `maleDeathSoundsArray`, each with the same chance. The
// delay is a timeout of the id sequence made through the root's owner, so a sweep of timers
// before it fires (or the owner's clean-up) cancels it.
void playMaleDeathSound(RootState& root, rt::Audio& audio, rt::Random& random, rt::Owner& owner);

// For a clip that streams sound from its frames: its timeline stops when it leaves the stage (the
// listener is the clip's own and removes itself as it fires). With sound off, everything stops now.
void streamingSoundSetup(RootState& root, rt::Audio& audio, rt::Clip& mc);

// The hub's ambience and theme, each started once until stopAllSounds clears its flag. A flag
// turns true even when its switch is off and nothing started.
void playCitySounds(RootState& root, rt::Audio& audio);
void playThemeMusic(RootState& root, rt::Audio& audio);

// Start-up step 34: switches, lists and hub flags; the start sound; the 63 rows; the three channels
// (three plays of the start sound, then each stopped, then each at volume 1), the grunt ids, and
// the step's log line through `log`.
void startupStep34(RootState& root, rt::Audio& audio, const std::function<void(std::string_view)>& log);

}  // namespace shell
