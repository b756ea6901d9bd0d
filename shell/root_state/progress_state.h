// How far the player has come with each dealer slot, and each dealer's level.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_PROGRESS_FIELDS(X) \
    X(dprogressArray, List)      \
    X(dprogressArrayLength, Int) \
    X(dealer_levels, List)       \
    X(dealer_levelsLength, Int)  \
    X(dealer_levels_cap, Int)    \
    X(totalProgress, Int)

namespace shell {

struct ProgressState {
    SHELL_PROGRESS_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
