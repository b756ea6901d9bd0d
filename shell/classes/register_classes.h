// The one place that knows every clip class and popup kind of the shell: the app calls it once
// before the root is made.
#pragma once

#include "shell/neighbours/neighbours.h"

namespace shell {

// Binds the game's clip classes to their symbols; the app calls it once before the root is made.
void registerClasses(const Neighbours& neighbours = {});

}  // namespace shell
