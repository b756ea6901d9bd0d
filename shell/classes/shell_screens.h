// The shell's screens and popup kinds of the player bar, the currency icons, the daily bonus and the
// reward notices, with the hub's stand-ins, bound in one call when the app binds its clip classes.
#pragma once

namespace shell {

void registerShellScreens();
// Takes the classes and kinds away again (tests that bind them for a while).
void unregisterShellScreens();

}  // namespace shell
