// Part levels and the shop's prices, read with bounds checks.
#include "hub/rifle_shop/rifle_parts.h"

#include <algorithm>
#include <string>

#include "runtime/core/errors.h"

namespace hub {

// Finds a part's level and price on a weapon record and turns bucks into gold. partLevel hands
// back a reference, so callers can raise a level through it. The two table reads take a level as
// index and guard it in different ways: partPrice answers 0 outside the list, while statAt moves
// the level to the nearest end.
int32_t& partLevel(shell::Weapon& w, Part p) {
    switch (p) {
        case Part::Stock: return w.stock_lvl;
        case Part::Frame: return w.frame_lvl;
        case Part::Scope: return w.scope_lvl;
        case Part::Mag: break;
    }
    return w.mag_lvl;
}

// The cast is there to reuse the switch above; the level is returned by value, so the const weapon
// is not written.
int32_t partLevel(const shell::Weapon& w, Part p) { return partLevel(const_cast<shell::Weapon&>(w), p); }

int32_t partPrice(const shell::Weapon& w, Part p, int32_t level) {
    const shell::WeaponPriceList* list = &w.magPrice;
    switch (p) {
        case Part::Stock: list = &w.stockPrice; break;
        case Part::Frame: list = &w.framePrice; break;
        case Part::Scope: list = &w.scopePrice; break;
        case Part::Mag: break;
    }
    if (level < 0 || static_cast<size_t>(level) >= list->size()) {
        rt::DiagLog::write("rifle shop: no price for " + std::string(info(p).kind) + " level " + std::to_string(level) +
                           " of " + w.name + ", 0");
        return 0;
    }
    return (*list)[static_cast<size_t>(level)];
}

int32_t partGoldPrice(int32_t bucks, int32_t rate) {
    if (rate <= 0 || bucks <= 0) return 0;
    // Adding rate - 1 first rounds up: at a rate of 100, 325 bucks give 424 / 100 = 4. The sum is
    // made in 64 bits so that a price near the int32_t limit can't overflow.
    return static_cast<int32_t>((static_cast<int64_t>(bucks) + rate - 1) / rate);
}

int32_t rifleGoldPrice(int32_t bucks, int32_t rate) {
    if (rate <= 0 || bucks <= 0) return 0;
    return bucks / rate;
}

int32_t statAt(const shell::WeaponStatList& list, int32_t level) {
    return list[static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(list.size()) - 1))];
}

}  // namespace hub
