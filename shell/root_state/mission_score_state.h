// The running mission's tallies and the score built from them: each category's count, its weight
// and its share of the score.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

// Names follow a pattern: a tally, then the same name with _multiplier and with _score. A new
// category needs all its lines added here. healthLeftBonus has a weight and a share but no tally
// in this list.
#define SHELL_MISSION_SCORE_FIELDS(X)   \
    X(targetsKilled, Int)               \
    X(witnessesKilled, Int)             \
    X(accidentsCaused, Int)             \
    X(shotsFired, Int)                  \
    X(shotsHit, Int)                    \
    X(accuracy, Real)                   \
    X(runningKillBonus, Int)            \
    X(movingKillBonus, Int)             \
    X(hardMissionBonus, Int)            \
    X(targetsKilled_multiplier, Int)    \
    X(witnessesKilled_multiplier, Int)  \
    X(accidentsCaused_multiplier, Int)  \
    X(shotsFired_multiplier, Int)       \
    X(shotsHit_multiplier, Int)         \
    X(accuracy_multiplier, Int)         \
    X(runningKillBonus_multiplier, Int) \
    X(movingKillBonus_multiplier, Int)  \
    X(hardMissionBonus_multiplier, Int) \
    X(healthLeftBonus_multiplier, Int)  \
    X(targetsKilled_score, Int)         \
    X(witnessesKilled_score, Int)       \
    X(accidentsCaused_score, Int)       \
    X(shotsFired_score, Int)            \
    X(shotsHit_score, Int)              \
    X(accuracy_score, Int)              \
    X(runningKillBonus_score, Int)      \
    X(movingKillBonus_score, Int)       \
    X(hardMissionBonus_score, Int)      \
    X(healthLeftBonus_score, Int)       \
    X(missionScore, Int)

namespace shell {

// Holds results only; nothing here multiplies or adds, so a changed tally leaves its _score and
// missionScore stale until other code works them out again.
struct MissionScoreState {
    // Every field starts at 0 except accuracy, which starts as NaN and would turn any sum using it
    // into NaN.
    SHELL_MISSION_SCORE_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
