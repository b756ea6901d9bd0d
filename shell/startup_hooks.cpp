// The start-up steps and root operations that other concerns of the shell fill. Each is a call that
// does nothing yet, so the chain runs in full today; the concern named above a group replaces the
// bodies of that group and nothing else in the chain changes.
#include "shell/game_root.h"

namespace shell {

}  // namespace shell
