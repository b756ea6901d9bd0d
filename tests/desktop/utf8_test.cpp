// Decoding UTF-8 for font fallback, well-formed and not.
#include "backends/desktop/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::desktop {
namespace {

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t pos = 0;
    while (pos < s.size()) out.push_back(nextCodePoint(s, pos));
    return out;
}

using V = std::vector<char32_t>;
constexpr char32_t R = kReplacementChar;

TEST(Utf8, DecodesEveryLength) {
    EXPECT_EQ(decode("A\xC3\xA9\xE3\x82\xAB\xF0\x9F\x8E\xAF"), (V{U'A', U'\u00E9', U'\u30AB', U'\U0001F3AF'}));
}

TEST(Utf8, MalformedBytesReadAsOneReplacementEach) {
    struct Case {
        std::string bytes;
        V expected;
    };
    for (const Case& c : {
             Case{"\x80" "A", V{R, U'A'}},                   // a lone continuation byte
             Case{"\xC3", V{R}},                               // cut short at the end
             Case{"\xE3\x82" "A", V{R, R, U'A'}},            // cut short before a letter
             Case{"\xC0\xAF", V{R, R}},                        // overlong '/'
             Case{"\xED\xA0\x80", V{R, R, R}},                 // a surrogate
             Case{"\xF4\x90\x80\x80", V{R, R, R, R}},          // past U+10FFFF
             Case{"\xFF", V{R}},
         }) {
        EXPECT_EQ(decode(c.bytes), c.expected);
    }
}

}  // namespace
}  // namespace rt::desktop
