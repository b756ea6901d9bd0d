// Properties that screens and the save load attach to the root by name. They are declared here so
// that a read before anyone sets one gives its kind's empty value.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_ATTACHED_PROPERTY_FIELDS(X)                                                  \
    X(imagesToBeLoadedArray, List)                                                         \
    X(wpn_powerMax, Int)                                                                   \
    X(wpn_stabilityMax, Int)                                                               \
    X(wpn_maxZoomMax, Int)                                                                 \
    X(wpn_recoilMax, Int)                                                                  \
    X(wantedProgress, Int)                                                                 \
    /* old save keys, carried through to the next save as they were loaded */              \
    X(missionData, Untyped)                                                                \
    X(weaponData, Untyped)                                                                 \
    X(gameData, Untyped)                                                                   \
    X(ownSafehouse, Flag)                                                                  \
    /* read by the dormant zombie-mode score and set by nobody, so they read as nothing */ \
    X(killScore, Untyped)                                                                  \
    X(maxScore, Untyped)                                                                   \
    X(leaderBoard_topscore_alltime_players, Untyped)

namespace shell {

struct AttachedPropertyState {
    SHELL_ATTACHED_PROPERTY_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
