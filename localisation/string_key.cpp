// The key rule of the string tables: drop the key's first character, read a signed decimal number
// from the front of the rest, and take that entry when the table has it.
#include "localisation/string_key.h"

#include <limits>

namespace shell {
namespace {

bool isContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string_view stringKeyDigits(std::string_view key) {
    if (key.empty()) return key;
    size_t next = 1;
    // A lead byte of a multi-byte character takes its continuation bytes with it.
    if (static_cast<unsigned char>(key[0]) >= 0xC0) {
        while (next < key.size() && isContinuationByte(static_cast<unsigned char>(key[next]))) ++next;
    }
    return key.substr(next);
}

std::optional<int32_t> readStringIndex(std::string_view digits) {
    size_t pos = 0;
    bool negative = false;
    if (pos < digits.size() && (digits[pos] == '+' || digits[pos] == '-')) {
        negative = digits[pos] == '-';
        ++pos;
    }
    if (pos >= digits.size() || !isAsciiDigit(digits[pos])) return 0;

    // The magnitude is kept within 2^31, so it never overflows however many digits follow.
    const int64_t limit = negative ? int64_t{1} << 31 : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    for (; pos < digits.size() && isAsciiDigit(digits[pos]); ++pos) {
        magnitude = magnitude * 10 + (digits[pos] - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::optional<size_t> stringIndexIn(std::string_view digits, size_t tableSize) {
    std::optional<int32_t> index = readStringIndex(digits);
    if (!index || *index < 0 || static_cast<size_t>(*index) >= tableSize) return std::nullopt;
    return static_cast<size_t>(*index);
}

std::optional<size_t> stringKeyIndex(std::string_view key, size_t tableSize) {
    return stringIndexIn(stringKeyDigits(key), tableSize);
}

std::string lookupString(const rt::List& table, std::string_view key) {
    std::optional<size_t> index = stringKeyIndex(key, table.size());
    if (!index) return std::string(kMissingString);
    return table[*index].toText();
}

std::string lookupString(const std::vector<std::string>& table, std::string_view key) {
    std::optional<size_t> index = stringKeyIndex(key, table.size());
    if (!index) return std::string(kMissingString);
    return table[*index];
}

}  // namespace shell
