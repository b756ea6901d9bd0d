// A strict UTF-8 decoder: overlong forms, surrogates and values past U+10FFFF are malformed.
#include "backends/desktop/utf8.h"

namespace rt::desktop {

// Reads the lead byte for the length, gathers six bits from each continuation byte, then checks
// the value. On failure pos moves by one byte only, so the bytes after a bad lead are read afresh.
char32_t nextCodePoint(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra;
    char32_t cp, minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacementChar;
    }
    // pos + extra is the last byte needed: a three-byte lead at 0 in a text of 2 bytes fails, as 2
    // >= 2.
    if (pos + extra >= text.size()) {  // cut short at the end
        ++pos;
        return kReplacementChar;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacementChar;
    }
    pos += extra + 1;
    return cp;
}

}  // namespace rt::desktop
