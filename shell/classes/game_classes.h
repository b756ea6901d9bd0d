// The whole game's classes as the app binds them: the scenes' people and holders, the scope's and
// the results' clips, the mission flow in the sniping slot, then every class of the shell.
#pragma once

namespace shell {

void registerGameClasses();
// Unbinds what registerGameClasses bound beyond the shell's own, for tests that bind again.
void unregisterGameClasses();

}  // namespace shell
