// Shared by the record tests: a stand-in string table until the real ones land, a root brought to
// the state a new game has after the rifles and dealers are made, and a capture of the diagnostic log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localisation/string_key.h"
#include "runtime/core/errors.h"
#include "shell/records/dealer_handler.h"
#include "shell/records/records_lifecycle.h"
#include "shell/records/weapon_handler.h"
#include "shell/root_state/root_state.h"

namespace shell::testing {

using StringListRef = DealerHandler::StringListRef;

// 501 entries, entry n reading prefix + n, shaped like a loaded table.
inline StringListRef standInTable(std::string_view prefix = "#", int entries = 501) {
    auto table = std::make_shared<DealerHandler::StringList>();
    for (int n = 0; n < entries; ++n) table->push_back(std::string(prefix) + std::to_string(n));
    return table;
}

// The root's text lookup in a loaded table, by the same key rule as the language manager.
inline StringLookup lookupIn(StringListRef table) {
    return [table](std::string_view key) { return lookupString(*table, key); };
}

// The defaults a new game has for these concerns, as the defaults step sets them.
inline void setNewGameDefaults(RootState& root) {
    root.wpnInArrayEquippedID = 0;
    root.wpn_power = 200;
    root.wpn_stability = 100;
    root.wpn_maxZoom = 100;
    root.wpn_firerate = 20;
    root.wpn_recoil = 200;
    root.wpn_magSize = 5;
    root.dealer_levels = rt::List{1, 1, 1, 1, 1};
    root.dealer_levels_cap = 3;
}

inline void setDealerLevels(RootState& root, std::vector<int> levels) {
    rt::List list;
    for (int l : levels) list.emplace_back(l);
    root.dealer_levels = list;
}

inline Weapon& rifle(RootState& root, size_t id) {
    return *(*root.wpnObjectArray)[id];
}

// Collects the diagnostic log while it lives.
class DiagCapture {
public:
    DiagCapture()
        : previous_(rt::DiagLog::setSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~DiagCapture() { rt::DiagLog::setSink(previous_); }
    DiagCapture(const DiagCapture&) = delete;
    DiagCapture& operator=(const DiagCapture&) = delete;

    std::vector<std::string> lines;

private:
    rt::DiagLog::Sink previous_;
};

}  // namespace shell::testing
