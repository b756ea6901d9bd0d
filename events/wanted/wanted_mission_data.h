// The pending wanted contract as the selected mission: distance, wind and rewards grow with the
// wanted count and the draw's cut, and rewards at a bound take the draw's randomizer on top.
#pragma once

#include <cstdint>

#include "runtime/core/random.h"

namespace shell {
class GameRoot;
}

namespace events::wanted {

inline constexpr int32_t kWantedDealer = 3;
inline constexpr double kDistancePerCount = 1.25, kWindPerCount = 0.2, kCoinsPerMetre = 35, kXPPerMetre = 3;
inline constexpr int32_t kWindDirectionTop = 100;

// At or below `low`: low + randomizer; at or above `high`: high + randomizer; between: as it is.
int32_t bounded(int32_t value, int32_t low, int32_t high, int32_t randomizer);
// Fills every selected-mission field but the completed mark and the analytics number; the wind
// direction is drawn last.
void setupWantedMissionData(shell::GameRoot& root, rt::Random& random);
// The wanted count, entry 3 of the dealers' progress; 0 when the list is short.
int32_t wantedCount(const shell::GameRoot& root);

}  // namespace events::wanted
