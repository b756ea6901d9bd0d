// The timed hostage event on the city map: whether one is open, which scene, and its time left.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_HOSTAGE_FIELDS(X)   \
    X(hostageCurrentTime, Int)    \
    X(hostageTimeInterval, Int)   \
    X(hostageSpawnChance, Int)    \
    X(hostageMissionActive, Flag) \
    X(hostageMissionID, Int)

namespace shell {

struct HostageState {
    SHELL_HOSTAGE_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
