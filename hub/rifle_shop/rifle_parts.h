// The four parts of a rifle as the rifle shop sells them (their row buttons, captions, price lists
// and box kinds), and the shop's prices: part levels and whole rifles, in bucks and in gold.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/records/weapon_handler.h"

namespace hub {

enum class Part { Stock, Frame, Scope, Mag };

struct PartInfo {
    Part part;
    const char* button;   // in the upgrades row `holder_menu`
    const char* caption;  // string-table key of its name
    const char* kind;     // the confirmation box's state
    const char* child;    // the rifle view's child that draws it
};

inline constexpr std::array<PartInfo, 4> kParts = {{
    {Part::Stock, "stock_btn", "l395", "stock", "stock"},
    {Part::Frame, "frame_btn", "l396", "frame", "frame"},
    {Part::Scope, "scope_btn", "l397", "scope", "scope"},
    {Part::Mag, "mag_btn", "l398", "mag", "mag"},
}};

inline const PartInfo& info(Part p) { return kParts[static_cast<size_t>(p)]; }

int32_t& partLevel(shell::Weapon& w, Part p);
int32_t partLevel(const shell::Weapon& w, Part p);

// The bucks price of raising the part to `level`. Levels without an entry (4 is never sold, 5 or
// more only from a bad save) cost 0 and are logged: the list is never read past its end.
int32_t partPrice(const shell::Weapon& w, Part p, int32_t level);

// Parts are priced in gold at the ceiling of bucks / rate (325 bucks: 4 gold), whole rifles at
// its floor (8025 bucks: 80 gold). A rate of 0 or less prices nothing in gold.
int32_t partGoldPrice(int32_t bucks, int32_t bucksPerGoldRate);
int32_t rifleGoldPrice(int32_t bucks, int32_t bucksPerGoldRate);

// A stat list read at a part level, clamped to the list (levels are 1-4 after every load).
int32_t statAt(const shell::WeaponStatList& list, int32_t level);

}  // namespace hub
