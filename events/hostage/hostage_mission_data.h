// The hostage contract as the selected mission: a rescue whose distance, wind and pay grow with the
// player's won missions and the cut drawn with the wanted contract, the pay held within its bounds.
#pragma once

#include <cstdint>

namespace shell {
class GameRoot;
}

namespace events::hostage {

inline constexpr int32_t kHostageDealer = 5;
inline constexpr int32_t kEnergy = 2;
inline constexpr double kDistancePerWin = 2.5, kWindPerWin = 0.4;
inline constexpr double kCoinsPerMetre = 60, kXPPerMetre = 6;
inline constexpr int32_t kCoinsLow = 850, kCoinsHigh = 7000;
inline constexpr int32_t kXPLow = 100, kXPHigh = 400;

// A reward at or below `low` is raised to it, otherwise one at or above `high` lowered to it.
int32_t boundedReward(int32_t value, int32_t low, int32_t high);

// "hostage_mission1" or "hostage_mission2" after the open event's scene, with its title, text,
// energy, distance, wind and pay. The wind's direction stays for the start button to draw.
void setupHostageMissionData(shell::GameRoot& root);

}  // namespace events::hostage
