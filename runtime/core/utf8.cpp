// A strict UTF-8 decoder with replacement by maximal prefix, and the encoder.
#include "runtime/core/utf8.h"

namespace rt {

// Everything that reads text here steps through nextCodePoint, so decoding and counting agree on
// the number of characters, malformed bytes included. The caller keeps pos below the size; each
// call moves it by at least one byte, which is what ends the loops.
char32_t nextCodePoint(std::string_view s, size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t length = 0;
    char32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // Leads 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the replacement
    // branch with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        ++pos;
        return kReplacementChar;
    }
    for (size_t k = 1; k < length; ++k) {
        if (pos + k >= s.size()) {
            pos += k;
            return kReplacementChar;
        }
        const auto b = static_cast<unsigned char>(s[pos + k]);
        // Only the second byte has a narrowed range. The offending byte is left unread: E2 82 41
        // gives one U+FFFD, then "A".
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) {
            pos += k;
            return kReplacementChar;
        }
        // For C3 A9 the lead leaves 3, and 3 shifted by six bits plus 0x29 gives U+00E9.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += length;
    return cp;
}

std::vector<char32_t> decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    // A character takes at least one byte, so this capacity is enough.
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) out.push_back(nextCodePoint(s, pos));
    return out;
}

size_t countCodePoints(std::string_view s) {
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); ++n) nextCodePoint(s, pos);
    return n;
}

std::string encodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        // Surrogates and values past the Unicode range have no UTF-8 form, so the output stays
        // well formed.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementChar;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace rt
