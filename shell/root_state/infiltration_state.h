// The infiltration mission's film, loaded once and kept for the rest of the run.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_INFILTRATION_FIELDS(X)                                      \
    X(infiltration_mission_loaded, Flag)                                  \
    /* declared without a type, but it only ever holds the loaded film */ \
    X(infiltration_movie, Object<rt::Clip>)

namespace shell {

struct InfiltrationState {
    SHELL_INFILTRATION_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
