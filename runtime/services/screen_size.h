// The size a device reports for its screen, as a command line or a script writes it: "WIDTHxHEIGHT".
// The desktop's --screen, the headless --screen and the runner's restart screen= all read it here.
#pragma once

#include <optional>
#include <string_view>

namespace rt {

struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// Two whole numbers from 1 to kMaxScreenSide around an "x" (or "X"), and nothing else: no sign, no
// space, no fraction. None for anything else.
inline constexpr int kMaxScreenSide = 99999;
std::optional<ScreenSize> parseScreenSize(std::string_view text);

}  // namespace rt
