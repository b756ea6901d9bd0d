// The saved form of values: every kind comes back as it went in, and hostile text is refused with a
// reason instead of throwing or building something wild.
#include "runtime/save/value_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "store_test_support.h"

namespace rt {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

Value nested(int levels, Value inner = 1) {
    Value v = std::move(inner);
    for (int i = 0; i < levels; ++i) v = Value(List{std::move(v)});
    return v;
}

Value roundTrip(const Value& v) {
    EncodedValue e = encodeValue(v);
    EXPECT_TRUE(e.ok()) << e.error;
    DecodedValue d = decodeValue(e.text);
    EXPECT_TRUE(d.ok()) << d.error << " in " << e.text;
    return d.value;
}

TEST(ValueCodec, EveryKindComesBackAsItWent) {
    const Value cases[] = {
        Value(),
        true,
        false,
        0,
        -1,
        std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max(),
        0.0,
        3.0,  // a whole real stays a real
        0.1,
        -1e300,
        5e-324,
        1e16,
        kNaN,
        kInf,
        -kInf,
        "",
        "Härnösand 港 ✓ \U0001F3AF",
        "quote \" backslash \\ newline \n nul-free control \x01 tab \t",
        List{},
        List{1, 1.0, Value(), List{kNaN, List{}}, Record{{"a", -kInf}}},
        Record{},
        // Keys that look like tags, or like escaped ones, stay what they are.
        Record{{"$real", "NaN"}, {"$$x", 1}, {"", Value()}, {"plain", Record{{"$real", kInf}}}},
        store_test::gameKeys(1),
    };
    for (const Value& v : cases) {
        SCOPED_TRACE(encodeValue(v).text);
        Value back = roundTrip(v);
        EXPECT_EQ(back, v);
        EXPECT_EQ(back.kind(), v.kind());
    }
    EXPECT_TRUE(std::signbit(roundTrip(-0.0).asNumber()));
}

TEST(ValueCodec, KindsStayApartInTheText) {
    EXPECT_EQ(encodeValue(3).text, "3");
    EXPECT_EQ(encodeValue(3.0).text, "3.0");
    EXPECT_EQ(encodeValue(kNaN).text, R"({"$real":"NaN"})");
    EXPECT_EQ(encodeValue(-kInf).text, R"({"$real":"-Infinity"})");
    // A key with no value is written; a missing key is not.
    EXPECT_EQ(encodeValue(Record{{"energy", Value()}}).text, R"({"energy":null})");
    Record noValue = decodeValue(R"({"energy":null})").value.asRecord();
    Record missing = decodeValue("{}").value.asRecord();
    EXPECT_TRUE(noValue.count("energy"));
    EXPECT_FALSE(missing.count("energy"));
}

TEST(ValueCodec, NestingIsCappedBothWays) {
    EXPECT_TRUE(encodeValue(nested(kValueMaxDepth)).ok());
    EXPECT_FALSE(encodeValue(nested(kValueMaxDepth + 1)).ok());
    // A tagged real is one more level, and the caller's own levels count too.
    EXPECT_FALSE(encodeValue(nested(kValueMaxDepth, kNaN)).ok());
    EXPECT_FALSE(encodeValue(nested(kValueMaxDepth), 1).ok());

    std::string ok = std::string(kValueMaxDepth, '[') + std::string(kValueMaxDepth, ']');
    std::string deep = std::string(10000, '[') + std::string(10000, ']');
    EXPECT_TRUE(decodeValue(ok).ok());
    DecodedValue d = decodeValue(deep);
    EXPECT_FALSE(d.ok());
    EXPECT_NE(d.error.find("nested deeper"), std::string::npos) << d.error;
}

TEST(ValueCodec, HostileTextIsRefusedWithAReason) {
    const std::string cases[] = {
        "",
        "nul",
        "[1,",
        "1 2",
        "\"\xff\xfe\"",                        // not UTF-8
        R"({"a":1,"a":2})",                    // one key twice
        R"({"$real":"Lots"})",                 // a tag naming no real
        R"({"$real":"NaN","b":1})",            // a tag with company
        R"({"$real":"NaN","$real":"NaN"})",    // a tag twice
        R"({"$frame":1})",                     // an unknown tag
        R"({"$real":[1]})",
        "[" + std::string(kValueMaxBytes, ' ') + "]",  // over the cap
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        DecodedValue d = decodeValue(text);
        EXPECT_FALSE(d.ok());
        EXPECT_FALSE(d.error.empty());
    }
}

TEST(ValueCodec, WholeNumbersPast32BitsReadAsReals) {
    EXPECT_EQ(decodeValue("3000000000").value, Value(3e9));
    EXPECT_EQ(decodeValue("-3000000000").value, Value(-3e9));
    EXPECT_EQ(decodeValue("-2147483648").value, Value(std::numeric_limits<int32_t>::min()));
}

TEST(ValueCodec, EncodingNeverFailsOnABadTextButDoesOnAHugeOne) {
    EncodedValue bad = encodeValue(Value(std::string("a\xff" "b")));
    ASSERT_TRUE(bad.ok());
    EXPECT_EQ(decodeValue(bad.text).value, Value("a\xEF\xBF\xBD" "b"));
    EXPECT_FALSE(encodeValue(Value(std::string(kValueMaxBytes, 'x'))).ok());
}

}  // namespace
}  // namespace rt
