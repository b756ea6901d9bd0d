// The one way the mission's data files are opened: JSON text whose top level is an object holding
// only the keys the file may have ("about" always allowed), so a typo in a key is a fault.
#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace events::infiltration {

// The document, or nothing with `fault` set to what is wrong with it.
inline std::optional<nlohmann::json> openDataFile(std::string_view text, std::initializer_list<const char*> keys,
                                                  std::string& fault) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        fault = "not a JSON object";
        return std::nullopt;
    }
    for (const auto& [key, value] : doc.items()) {
        (void)value;
        bool known = key == "about";
        for (const char* k : keys) known = known || key == k;
        if (!known) {
            fault = "unknown key \"" + key + "\"";
            return std::nullopt;
        }
    }
    return doc;
}

}  // namespace events::infiltration
