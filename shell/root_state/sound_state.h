// The sound table and the channels of the last effect, target voice and music, kept so they can be
// muted or stopped. The two switches live with the settings.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_SOUND_FIELDS(X)                        \
    X(soundArray, List)                              \
    X(soundTargetArray, List)                        \
    X(musicArray, List)                              \
    X(soundChannel, Object<rt::SoundChannel>)        \
    X(soundTargetChannel, Object<rt::SoundChannel>)  \
    X(musicChannel, Object<rt::SoundChannel>)        \
    /* the global volume that mute and unmute set */ \
    X(allSoundChannel, Real)                         \
    X(cityMusicLoopPlaying, Flag)                    \
    X(cityMapAmbiencePlaying, Flag)                  \
    X(startSound, Object<Sound>)                     \
    X(startReq, Object<FileRequest>)                 \
    X(maleDeathSoundsArray, List)

namespace shell {

struct SoundState {
    SHELL_SOUND_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
