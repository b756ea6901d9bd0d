// The game's own sound rows, registered at start-up in this order: every effect, ambience, the
// theme and the target characters' voices, all in the top folder of "assets/sound/".
#pragma once

#include <vector>

#include "shell/sound/sound_record.h"

namespace shell {

// The 63 start-up rows, in registration order, each with the empty folder.
const std::vector<SoundRecord>& startupSoundRows();

}  // namespace shell
