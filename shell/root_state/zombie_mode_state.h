// Values of the zombie mode and its holiday coins. The mode is dormant: the defaults step sets
// them and nothing plays with them.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_ZOMBIE_MODE_FIELDS(X)         \
    X(zombiesKilled, Int)                   \
    X(zombieMode_difficulty, Real)          \
    X(zombieMode_distance_difficulty, Real) \
    X(zombieMode_wind_difficulty, Real)     \
    X(halloweenCoinsThresholds, List)       \
    X(scorePerZombie, Int)                  \
    X(XPPerZombieKilled, Int)               \
    X(halloweenCoins, Int)                  \
    X(halloweenCoinsReward, Int)

namespace shell {

struct ZombieModeState {
    SHELL_ZOMBIE_MODE_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
