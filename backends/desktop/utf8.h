// Walking UTF-8 text one code point at a time, as the font fallback needs. A malformed byte reads
// as U+FFFD and moves on by one byte, so bad text still draws something and never stalls.
#pragma once

#include <string_view>

namespace rt::desktop {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The code point at pos; pos moves past it. pos must be below text.size().
char32_t nextCodePoint(std::string_view text, size_t& pos);

}  // namespace rt::desktop
