// How a text key such as "l469" picks an entry of a string table. The language manager and the
// dealers' mission texts both read keys by this one rule, so a key means the same wherever it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/value.h"

namespace shell {

// What a lookup gives when the table has no entry for the key. Never logged.
inline constexpr std::string_view kMissingString = "null";

// The key with its first character dropped, whatever that character is (a whole UTF-8 character,
// not one byte of it). The first letter of a key is never read.
std::string_view stringKeyDigits(std::string_view key);

// The number at the front of `digits`: an optional sign, then the leading ASCII digits; whatever
// follows does not count. A text that does not begin with a number reads as 0, so a key without a
// readable number shows entry 0. Nothing when the number does not fit in 32 bits: no table holds
// such an entry, and reading it must not wrap round onto one that exists.
std::optional<int32_t> readStringIndex(std::string_view digits);

// The entry of a table of `tableSize` texts that the key without its first letter names, or nothing.
std::optional<size_t> stringIndexIn(std::string_view digits, size_t tableSize);

// The entry that a whole key ("l469") names in a table of `tableSize` texts, or nothing.
std::optional<size_t> stringKeyIndex(std::string_view key, size_t tableSize);

// The text for a whole key, or "null" when the table has no such entry (an empty table has none).
std::string lookupString(const rt::List& table, std::string_view key);
std::string lookupString(const std::vector<std::string>& table, std::string_view key);

}  // namespace shell
