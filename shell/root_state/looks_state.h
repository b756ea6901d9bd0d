// The tables that random looks of people are drawn against: the excluded face-and-hat pairs and the
// ids that make a look female.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_LOOKS_FIELDS(X) \
    X(faceArrayExc, List)     \
    X(hatArrayExc, List)      \
    X(looksArrayExc, List)    \
    X(femaleAttributesArray, List)

namespace shell {

struct LooksState {
    SHELL_LOOKS_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
