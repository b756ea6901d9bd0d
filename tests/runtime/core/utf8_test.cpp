// Reading and writing UTF-8, well-formed and not.
#include "runtime/core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

// Turns bytes into code points by calling nextCodePoint until the text is used up, which ends only
// because each call moves pos forward, even on bad bytes. The tests compare these lists with the
// expected characters, with countCodePoints and with encodeUtf8's way back.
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

TEST(Utf8, AMalformedSequenceReadsAsOneReplacementForItsLongestPrefix) {
    struct Case {
        std::string bytes;
        V expected;
    };
    for (const Case& c : {
             // The literal is split because a hex escape would otherwise take the A as another
             // digit. One replacement covers a prefix that could have gone on, such as E3 82; ED
             // A0 could not, so each of its bytes gets its own.
             Case{"\x80" "A", V{R, U'A'}},                   // a lone continuation byte
             Case{"\xC3", V{R}},                               // cut short at the end
             Case{"\xE3\x82" "A", V{R, U'A'}},               // cut short before a letter
             Case{"\xC0\xAF", V{R, R}},                        // overlong '/'
             Case{"\xED\xA0\x80", V{R, R, R}},                 // a surrogate
             Case{"\xF4\x90\x80\x80", V{R, R, R, R}},          // past U+10FFFF
             Case{"\xFF", V{R}},
         }) {
        EXPECT_EQ(decode(c.bytes), c.expected);
        EXPECT_EQ(countCodePoints(c.bytes), c.expected.size());
    }
}

TEST(Utf8, EncodingRoundTripsAndReplacesWhatIsNoCharacter) {
    const std::string text = "A\xC3\xA9\xE3\x82\xAB\xF0\x9F\x8E\xAF";
    auto cps = decodeUtf8(text);
    EXPECT_EQ(encodeUtf8(std::u32string(cps.begin(), cps.end())), text);
    // A lone surrogate cannot be encoded, so the bytes of U+FFFD come out.
    EXPECT_EQ(encodeUtf8(U"\xD800"), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace rt
