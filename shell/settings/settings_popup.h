// The settings popup: the sound, music, notices and vibration switches, the app's version and the
// player id, and the ways to the credits, the support and privacy pages, the restore of earlier
// purchases and another language. Nothing here saves: the next save of the game takes it along.
#pragma once

namespace shell {

// The open step of "settings". Only a press beside the popup closes it.
void registerSettingsKind();

}  // namespace shell
