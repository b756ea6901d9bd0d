// The fixed headless text measure: one advance per character, not per byte.
#include "backends/headless/fakes/fixed_text_metrics.h"

#include <gtest/gtest.h>

#include "runtime/core/text_format.h"

namespace rt {
namespace {

// Malformed bytes count too, so a broken text still has a width. A sequence cut short counts as
// one, whereas each byte of an overlong form or a surrogate counts by itself, giving 2 and 3.
TEST(FixedTextMetrics, WidthCountsCodePoints) {
    struct Case {
        const char* name;
        std::string_view text;
        size_t codePoints;
    } cases[] = {
        {"empty", "", 0},
        {"ascii", "Aim!", 4},
        {"two-byte", "caf\xC3\xA9", 4},                 // café
        {"three-byte", "\xE6\x97\xA5\xE6\x9C\xAC", 2},  // 日本
        {"four-byte", "\xF0\x9F\x8E\xAF", 1},           // a target emoji
        {"cut short", "\xE6\x97", 1},
        {"stray continuation", "a\x80z", 3},
        {"overlong", "\xC0\xAF", 2},
        {"surrogate", "\xED\xA0\x80", 3},
    };
    FixedTextMetrics metrics;
    TextStyle style;
    style.size = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countCodePoints(c.text), c.codePoints);
        TextSize size = metrics.measureLine(style, c.text);
        EXPECT_DOUBLE_EQ(size.width, 6.0 * static_cast<double>(c.codePoints));
        EXPECT_DOUBLE_EQ(size.height, 12.0);
    }
    EXPECT_DOUBLE_EQ(metrics.lineHeight(style), 12.0);
}

}  // namespace
}  // namespace rt
