// UTF-8 read and written the same way everywhere: the text layout, the fonts' fallback and the
// headless measure must agree on how many characters a text has, bad bytes included.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The code point at pos (which must be below text.size()); pos moves past it. A malformed
// sequence (overlong forms, surrogates, values past U+10FFFF, cut short) reads as one U+FFFD
// standing for its longest well-formed prefix, as Unicode recommends; the byte that broke it
// starts the next character.
char32_t nextCodePoint(std::string_view text, size_t& pos);

std::vector<char32_t> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
size_t countCodePoints(std::string_view text);

}  // namespace rt
