// The three power-ups: stock, most stock, refill price in gold, and whether one is switched on in
// the running mission.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_POWER_UP_FIELDS(X)   \
    X(spotter_ammo, Int)           \
    X(spotter_ammo_max, Int)       \
    X(breath_ammo, Int)            \
    X(breath_ammo_max, Int)        \
    X(breath_powerup_active, Flag) \
    X(power_ammo, Int)             \
    X(power_ammo_max, Int)         \
    X(power_powerup_active, Flag)  \
    X(powerup_spotter_price, Int)  \
    X(powerup_breath_price, Int)   \
    X(powerup_power_price, Int)    \
    X(powerUpsON, Flag)

namespace shell {

struct PowerUpState {
    SHELL_POWER_UP_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
