// The checked number conversions and the loose reads of values.
#include "runtime/core/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rt {
namespace {

// Pins the number and text conversions at their edges, first as free functions and then through
// Value. Not-a-number and the infinities are shared because nearly every conversion has a rule for
// them: 0 as an integer, words as text.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The fraction goes first, then the rest is taken modulo 2^32 into the signed range: -2147483649 +
// 4294967296 = 2147483647. 1e300 is a multiple of 2^32 and so gives 0.
TEST(ToInt32, CutsTowardsZeroAndWraps) {
    struct Case {
        double in;
        int32_t want;
    } cases[] = {{3.6, 3},           {-3.6, -3},          {2147483648.0, -2147483648}, {4294967296.0 + 5, 5},
                 {-2147483649.0, 2147483647}, {kNaN, 0},  {kInf, 0},                   {-kInf, 0},
                 {1e300, 0},         {-0.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(toInt32(c.in), c.want);
    }
}

TEST(ToUint32, WrapsNegatives) {
    EXPECT_EQ(toUint32(-1), 4294967295u);
    EXPECT_EQ(toUint32(4294967296.0), 0u);
    EXPECT_EQ(toUint32(kNaN), 0u);
}

// Blank text is 0, but trailing letters make the whole text not a number. "nan" and "inf", which
// the C library's parser accepts, are refused; only the spelling "Infinity" is shown to work.
TEST(ToNumber, ReadsTextAsScriptsDo) {
    EXPECT_EQ(toNumber("  42 \n"), 42);
    EXPECT_EQ(toNumber(""), 0);
    EXPECT_EQ(toNumber("   "), 0);
    EXPECT_EQ(toNumber("-1.5"), -1.5);
    EXPECT_EQ(toNumber("0x1F"), 31);
    EXPECT_EQ(toNumber("1e3"), 1000);
    EXPECT_TRUE(std::isnan(toNumber("12abc")));
    EXPECT_TRUE(std::isnan(toNumber("nan")));
    EXPECT_TRUE(std::isnan(toNumber("inf")));
    EXPECT_EQ(toNumber("-Infinity"), -kInf);
}

TEST(ToText, WholeNumbersHaveNoFraction) {
    EXPECT_EQ(toText(3.0), "3");
    EXPECT_EQ(toText(-0.0), "0");
    EXPECT_EQ(toText(0.5), "0.5");
    EXPECT_EQ(toText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(toText(kNaN), "NaN");
    EXPECT_EQ(toText(-kInf), "-Infinity");
    EXPECT_EQ(toText(1e21), "1e+21");
}

TEST(ValueKinds, WrongKindReadThrowsAndLooseReadsDoNot) {
    Value v("12");
    EXPECT_THROW(v.asInt(), std::exception);
    EXPECT_EQ(v.toNumber(), 12);
    EXPECT_TRUE(Value(int32_t{1}).truthy());
    EXPECT_FALSE(Value(kNaN).truthy());
    EXPECT_FALSE(Value("").truthy());
    // A null item joins as empty text, leaving two commas in a row.
    EXPECT_EQ(Value(List{Value(int32_t{1}), Value(), Value("a")}).toText(), "1,,a");
    Record r{{"a", Value(int32_t{2})}};
    EXPECT_EQ(Value(r)["a"], Value(int32_t{2}));
    EXPECT_TRUE(Value(r)["b"].isNull());
    // Unlike plain doubles, two NaN values compare equal here.
    EXPECT_EQ(Value(kNaN), Value(kNaN));
}

}  // namespace
}  // namespace rt
