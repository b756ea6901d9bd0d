// The fixed headless measure and the UTF-8 reading behind it. Counting bytes would make every
// accented or CJK caption too wide and wrap it early.
#include "backends/headless/fakes/fixed_text_metrics.h"

#include "runtime/core/text_format.h"

namespace rt {

namespace {
// Bytes taken by the character at i: a whole well-formed sequence, or the malformed prefix that
// one replacement character stands for (the byte that broke it starts the next character).
size_t sequenceLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 1;
    }
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= s.size()) return k;
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return k;
    }
    return length;
}
}  // namespace

size_t countCodePoints(std::string_view utf8) {
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); i += sequenceLength(utf8, i)) ++count;
    return count;
}

TextSize FixedTextMetrics::measureLine(const TextStyle& style, std::string_view line) const {
    return {kAdvancePerSize * style.size * static_cast<double>(countCodePoints(line)), lineHeight(style)};
}

double FixedTextMetrics::lineHeight(const TextStyle& style) const {
    return kLineHeightPerSize * style.size;
}

}  // namespace rt
