// The career statistics the profile shows, and the score table.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_STATISTICS_FIELDS(X) \
    X(totalShotsFired, Int)        \
    X(totalShotsHit, Int)          \
    X(totalMissionsCompleted, Int) \
    X(totalAccuracy, Real)         \
    X(totalScore, Int)             \
    X(missionsScoreArray, List)    \
    X(scoreIsStackable, Flag)      \
    X(var_consecutiveHits, Int)

namespace shell {

struct StatisticsState {
    SHELL_STATISTICS_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
