// Screen sizes from text. from_chars takes no sign of its own to a whole number beyond "-" and
// refuses overflow; the side limit keeps every size well inside what the game multiplies.
#include "runtime/services/screen_size.h"

#include <charconv>

namespace rt {

namespace {
std::optional<int> side(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || value < 1 || value > kMaxScreenSide) return std::nullopt;
    return value;
}
}  // namespace

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto width = side(text.substr(0, x));
    auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return ScreenSize{*width, *height};
}

}  // namespace rt
