// Energy, the bars a mission costs, and how they refill over time or for gold or a video.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_ENERGY_FIELDS(X)                           \
    /* declared without a type; always a whole number */ \
    X(energy, Untyped)                                   \
    X(energyMax, Untyped)                                \
    X(runOutOfEnergy, Flag)                              \
    X(secondsPerEnergyBarToRefill, Int)                  \
    X(energyCurrentTime, Int)                            \
    X(energyRefillPrice, Int)                            \
    X(adEnergyRefillAmount, Int)

namespace shell {

struct EnergyState {
    SHELL_ENERGY_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
