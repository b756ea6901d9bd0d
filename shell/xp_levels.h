// Levels from experience through the table of thresholds (the root's xpPerLevelArray, index =
// level): the level is never stored, only worked out, so the bar and the caption always agree.
#pragma once

#include <cstdint>

#include "runtime/core/value.h"

namespace shell {

// The highest level whose threshold the XP reaches; 0 below the first (and for an empty table).
int32_t levelFromXP(const rt::List& thresholds, int32_t xp);
// How far the XP is into its level, 0 up to (not including) 1; 0 on the last level, where no
// higher threshold exists.
double xpBarFill(const rt::List& thresholds, int32_t xp);

}  // namespace shell
