// Version texts as the version check reads them: three whole numbers of one to three ASCII digits
// joined by ".", nothing before, after or between them. Anything else is no version at all, so a
// damaged minimum can never lock a player out.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace shell {

// major * 1,000,000 + minor * 1,000 + patch; nothing for a text of any other form.
constexpr std::optional<int32_t> versionValue(std::string_view text) {
    int32_t value = 0;
    size_t at = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != '.') return std::nullopt;
            ++at;
        }
        int32_t number = 0;
        size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (++digits > 3) return std::nullopt;
            number = number * 10 + (text[at] - '0');
            ++at;
        }
        if (digits == 0) return std::nullopt;
        value = value * 1000 + number;
    }
    if (at != text.size()) return std::nullopt;
    return value;
}

}  // namespace shell
