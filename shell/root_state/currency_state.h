// The player's two currencies and experience, with the rates and the XP table they are measured by.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_CURRENCY_FIELDS(X)                               \
    X(money, Int)                                              \
    X(gold, Int)                                               \
    X(xp, Int)                                                 \
    /* not kept up: every level shown is worked out from xp */ \
    X(level, Int)                                              \
    X(bucksPerGoldRate, Int)                                   \
    X(secondsWorthInGold, Real)                                \
    X(xpPerLevelArray, List)

namespace shell {

struct CurrencyState {
    SHELL_CURRENCY_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
