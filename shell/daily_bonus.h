// The daily bonus: a player who comes back on the next weekday continues a streak of up to five days,
// each paying its tile's reward once, through the "dailyBonus" popup. The streak step, the guard
// that keeps it within the five tiles, the payment and the popup's open step and clean-up.
#pragma once

#include <cstdint>

namespace shell {

class GameRoot;

// The streak days that have a tile; any other streak highlights nothing and pays nothing.
inline constexpr int32_t kFirstBonusDay = 1;
inline constexpr int32_t kLastBonusDay = 5;
inline constexpr bool isBonusDay(int32_t day) { return day >= kFirstBonusDay && day <= kLastBonusDay; }

// What streak day `day` pays from the root's two day lists; 0 for a day the lists do not hold.
int32_t dailyBonusMoney(const GameRoot& root, int32_t day);
int32_t dailyBonusGold(const GameRoot& root, int32_t day);

// Adds the open step of the popup kind "dailyBonus".
void registerDailyBonusPopup();

}  // namespace shell
