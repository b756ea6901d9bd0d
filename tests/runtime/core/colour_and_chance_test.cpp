// Colour transforms down the tree, and the seeded chance with forced draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "runtime/core/color_transform.h"
#include "runtime/core/random.h"

namespace rt {
namespace {

// Checks that colour transforms combine and clamp, and that the random source mixes seeded and
// forced draws. The parent applies to the child's result: the product is 0.5 * 2 = 1 and the
// offset 0.5 * 100 + 10 = 60, so red 100 gives 160. Clamping the child's 300 to 255 first would
// give about 138. Alpha 0.5 * 255 = 127.5 rounds to 128.
TEST(ColorTransform, ConcatenatesParentOverChildAndClamps) {
    ColorTransform parent;
    parent.redMultiplier = 0.5;
    parent.redOffset = 10;
    ColorTransform child;
    child.redMultiplier = 2;
    child.redOffset = 100;
    ColorTransform both = parent.concat(child);
    uint8_t px[4];
    both.apply(0x640000, 1, px);  // red 100 -> child 300 -> parent 160
    EXPECT_EQ(px[0], 160);
    ColorTransform hot;
    hot.redOffset = 300;
    hot.alphaMultiplier = 0.5;
    hot.apply(0xff0000, 1, px);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[3], 128);
}

TEST(Random, TheSameSeedGivesTheSameDrawsAndForcedDrawsComeFirst) {
    Random a(42), b(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.next(), b.next());
    a.force({0.25, 0.999});
    EXPECT_EQ(a.next(), 0.25);
    // 0.999 * 4 = 3.996 is cut to 3, the highest value below(4) may give.
    EXPECT_EQ(a.below(4), 3);
    // Still in step with b: forced draws use up nothing of the seeded sequence.
    EXPECT_EQ(a.next(), b.next());
    for (int i = 0; i < 1000; ++i) {
        double d = a.next();
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 1);
    }
}

TEST(Random, ShufflesWithTheStandardAlgorithm) {
    std::vector<int> x(20), y(20);
    std::iota(x.begin(), x.end(), 0);
    y = x;
    Random a(7), b(7);
    std::shuffle(x.begin(), x.end(), a);
    std::shuffle(y.begin(), y.end(), b);
    EXPECT_EQ(x, y);
    // Guards against two equal results that were simply never shuffled.
    EXPECT_FALSE(std::is_sorted(x.begin(), x.end()));
}

}  // namespace
}  // namespace rt
