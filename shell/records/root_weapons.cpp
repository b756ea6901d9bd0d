// The root's rifle operations. The save's validation keeps the equipped id and the part levels in
// range; these still clamp what they index with, so a bad value costs a log line, never a read
// outside a list.
#include "shell/records/root_weapons.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/core/errors.h"
#include "shell/records/weapon_handler.h"
#include "shell/root_state/root_state.h"

namespace shell {
namespace {

// Points the root at the rifle list, names the rifles, equips one and turns the equipped rifle's
// part levels into the root's stats. The equipped rifle is reached through equippedRifle, which
// bounds the id before indexing, and part levels pass through clampedLevel before they index a
// stat list. The functions share state through the root: equipWeapon stores the id that
// calcWeaponStats then reads back. updateWpnObjectArray has to run first, since without a list the
// others log and do nothing or return an empty result.
constexpr int32_t kMinPartLevel = 1;
constexpr int32_t kMaxPartLevel = 4;

void report(std::string_view caller, const std::string& what) {
    rt::DiagLog::write(std::string(caller) + ": " + what);
}

// The rifle list, or null (reported) when there is none or it is empty.
const WeaponHandler::WeaponList* rifles(const RootState& root, std::string_view caller) {
    if (!root.wpnObjectArray || root.wpnObjectArray->empty()) {
        report(caller, "no rifles");
        return nullptr;
    }
    return root.wpnObjectArray.get();
}

// The count must not be 0: last would be -1, and std::clamp is undefined when its upper bound is
// below its lower one. Callers get their list from rifles(), which turns empty lists away. With
// eleven rifles, id 12 becomes 10 and id -3 becomes 0.
size_t clampedRifleId(int32_t id, size_t count, std::string_view caller) {
    const int32_t last = static_cast<int32_t>(count) - 1;
    const int32_t kept = std::clamp(id, 0, last);
    if (kept != id) {
        report(caller, "rifle id " + std::to_string(id) + " is outside 0-" + std::to_string(last) +
                           "; using " + std::to_string(kept));
    }
    return static_cast<size_t>(kept);
}

// The range starts at 1 because entry 0 of a stat list is only filler; level 0 becomes 1 and level
// 7 becomes 4, the last index. The record keeps its bad level, so the next call reports it again.
size_t clampedLevel(int32_t level, std::string_view part, std::string_view caller) {
    const int32_t kept = std::clamp(level, kMinPartLevel, kMaxPartLevel);
    if (kept != level) {
        report(caller, std::string(part) + " level " + std::to_string(level) + " is outside 1-4; using " +
                           std::to_string(kept));
    }
    return static_cast<size_t>(kept);
}

// The equipped rifle, by the clamped id; null (reported) when there is none to take.
const Weapon* equippedRifle(const RootState& root, std::string_view caller) {
    const WeaponHandler::WeaponList* list = rifles(root, caller);
    if (!list) return nullptr;
    const Weapon* w = (*list)[clampedRifleId(root.wpnInArrayEquippedID, list->size(), caller)].get();
    if (!w) report(caller, "the equipped rifle's record is missing");
    return w;
}

}  // namespace

void updateWpnObjectArray(RootState& root) {
    // The root shares the vector, so after a new handler is made it stays on the old list until
    // this runs again.
    root.wpnObjectArray = root.weaponHandlerObject ? root.weaponHandlerObject->wpnsArray : nullptr;
}

void updateWpnObjectNames(RootState& root, const StringLookup& getString) {
    const WeaponHandler::WeaponList* list = rifles(root, "updateWpnObjectNames");
    if (!list) return;
    // The tenth rifle's name came into the table long after the others, hence its own key.
    static constexpr std::array<std::string_view, 11> kNameKeys = {
        "l371", "l372", "l373", "l374", "l375", "l376", "l377", "l378", "l379", "l380", "l499"};
    // A null entry is skipped but still uses up its key, which keeps id and key in step.
    for (size_t id = 0; id < list->size() && id < kNameKeys.size(); ++id) {
        if ((*list)[id]) (*list)[id]->visualName = getString(kNameKeys[id]);
    }
}

void calcWeaponStats(RootState& root) {
    constexpr std::string_view caller = "calcWeaponStats";
    const Weapon* w = equippedRifle(root, caller);
    if (!w) return;
    // The frame level picks both power and fire rate, the stock level both stability and recoil;
    // scope and magazine pick one stat each.
    const size_t frame = clampedLevel(w->frame_lvl, "frame", caller);
    const size_t stock = clampedLevel(w->stock_lvl, "stock", caller);
    const size_t scope = clampedLevel(w->scope_lvl, "scope", caller);
    const size_t mag = clampedLevel(w->mag_lvl, "magazine", caller);
    root.wpn_power = w->wpn_powerArray[frame];
    root.wpn_stability = w->wpn_stabilityArray[stock];
    root.wpn_maxZoom = w->wpn_maxZoomArray[scope];
    root.wpn_firerate = w->wpn_firerateArray[frame];
    root.wpn_recoil = w->wpn_recoilArray[stock];
    root.wpn_magSize = w->wpn_magSizeArray[mag];
}

void equipWeapon(RootState& root, int32_t wpnID) {
    constexpr std::string_view caller = "equipWeapon";
    const WeaponHandler::WeaponList* list = rifles(root, caller);
    if (!list) return;
    const size_t id = clampedRifleId(wpnID, list->size(), caller);
    for (const std::shared_ptr<Weapon>& w : *list) {
        if (w) w->equipped = false;
    }
    if ((*list)[id]) (*list)[id]->equipped = true;
    // Stored before the stats are worked out, because calcWeaponStats finds the rifle through this
    // field; in the other order it would write the previous rifle's stats.
    root.wpnInArrayEquippedID = static_cast<int32_t>(id);
    calcWeaponStats(root);
}

std::string getCurrentWeaponString(const RootState& root) {
    const Weapon* w = equippedRifle(root, "getCurrentWeaponString");
    return w ? w->name : std::string();
}

int32_t getCurrentWeaponUpgradesNumber(const RootState& root) {
    constexpr std::string_view caller = "getCurrentWeaponUpgradesNumber";
    const Weapon* w = equippedRifle(root, caller);
    if (!w) return 0;
    size_t levels =
        clampedLevel(w->stock_lvl, "stock", caller) + clampedLevel(w->frame_lvl, "frame", caller) +
        clampedLevel(w->scope_lvl, "scope", caller) + clampedLevel(w->mag_lvl, "magazine", caller);
    // Level 1 is a part without upgrades, so one is taken off per part: levels 2, 1, 3 and 4 sum
    // to 10 and give 6.
    return static_cast<int32_t>(levels) - 4 * kMinPartLevel;
}

}  // namespace shell
