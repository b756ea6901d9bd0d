// The switches of the settings popup.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_SETTINGS_FIELDS(X)                    \
    X(soundOn, Flag)                                \
    X(musicOn, Flag)                                \
    X(notificationsOn, Flag)                        \
    /* inverted: true means the vibration is off */ \
    X(vibrationOff, Flag)

namespace shell {

struct SettingsState {
    SHELL_SETTINGS_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
