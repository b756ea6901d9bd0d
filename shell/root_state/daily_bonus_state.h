// The daily bonus: the weekday last played, the streak, and what each streak day pays.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_DAILY_BONUS_FIELDS(X)     \
    X(_lastDayPlaying, Int)             \
    X(_consecutiveDaysPlaying, Int)     \
    X(_giveDailyBonus, Flag)            \
    X(dailyBonusMoneyRewardArray, List) \
    X(dailyBonusGoldRewardArray, List)

namespace shell {

struct DailyBonusState {
    SHELL_DAILY_BONUS_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
