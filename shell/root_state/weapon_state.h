// The rifles, the equipped one, and the equipped rifle's stats as last worked out from its parts.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_WEAPON_FIELDS(X)                                                                      \
    /* the weapon handler's own list, not a copy: a rifle bought through either is owned in both */ \
    X(wpnObjectArray, ObjectList<Weapon>)                                                           \
    X(wpnInArrayEquippedID, Int)                                                                    \
    X(wpnSavesArray, List)                                                                          \
    X(scopeID, Text)                                                                                \
    X(wpn_power, Int)                                                                               \
    X(wpn_stability, Int)                                                                           \
    X(wpn_recoil, Int)                                                                              \
    X(wpn_maxZoom, Real)                                                                            \
    X(wpn_firerate, Real)                                                                           \
    X(wpn_magSize, Real)                                                                            \
    X(wpn_minZoom, Real)                                                                            \
    X(wpn_firerateMax, Real)                                                                        \
    X(wpn_sound, Text)                                                                              \
    X(silencerEquipped, Flag)

namespace shell {

struct WeaponState {
    SHELL_WEAPON_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
