// The root's operations on the rifles: pointing the root at the handler's list, naming the rifles in
// the loaded language, equipping one, and working out the equipped rifle's six stats. They act on
// the root's state, so the root clip and the screens call the same code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace shell {

struct RootState;

// The root's text lookup for a key such as "l371": the loaded table's entry, or "null".
using StringLookup = std::function<std::string(std::string_view key)>;

// Makes `wpnObjectArray` the weapon handler's own list (not a copy); no list without a handler.
void updateWpnObjectArray(RootState& root);

// Rifles 0 to 9 take their display names from "l371" to "l380", rifle 10 from "l499".
void updateWpnObjectNames(RootState& root, const StringLookup& getString);

// Writes `wpn_power`, `wpn_stability`, `wpn_maxZoom`, `wpn_firerate`, `wpn_recoil` and
// `wpn_magSize`, in that order, from the equipped rifle's part levels. An id or a level outside
// its range is clamped into it and reported on the diagnostic log; without rifles nothing is written.
void calcWeaponStats(RootState& root);

// Exactly one rifle equipped, its id in `wpnInArrayEquippedID`, its stats worked out. No save: the
// choice reaches the store with the next one. An id outside the list is clamped and reported.
void equipWeapon(RootState& root, int32_t wpnID);

// The `name` of the equipped rifle; "" when there are no rifles.
std::string getCurrentWeaponString(const RootState& root);

// The part upgrades on the equipped rifle: the sum of (level - 1) over its four parts, 0 to 12.
int32_t getCurrentWeaponUpgradesNumber(const RootState& root);

}  // namespace shell
