// Vertex colours: a shape's colour and alpha through its item's colour transform.
#include "backends/desktop/vertex_color.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rt::desktop {
namespace {

// Runs a table of colours and transforms through vertexColor and compares the four resulting bytes
// one by one. The small builder functions supply the transforms that change something, while an
// empty initializer stands for the one that leaves the colour alone. Each row becomes a test of
// its own, named after the row.
struct ColorCase {
    const char* name;
    uint32_t rgb;
    double alpha;
    ColorTransform transform;
    SDL_Color expected;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }


ColorTransform tint() {
    ColorTransform t;
    t.redMultiplier = 0.5, t.greenMultiplier = 0.5, t.blueMultiplier = 0.5;
    t.redOffset = 100;
    return t;
}
ColorTransform halfAlpha() {
    ColorTransform t;
    t.alphaMultiplier = 0.5;
    return t;
}
ColorTransform bigOffsets() {
    ColorTransform t;
    t.redOffset = 200, t.greenOffset = -300, t.alphaOffset = 100;
    return t;
}

// Results are rounded to the nearest byte. For tint, red is 128 x 0.5 + 100 = 164 and green 255 x
// 0.5 = 127.5, giving 128. In clamped_add, red 328 stops at 255 and green -172 at 0.
const ColorCase kColors[] = {
    {"identity", 0x336699, 1, {}, {0x33, 0x66, 0x99, 255}},
    {"own_alpha", 0x336699, 0.25, {}, {0x33, 0x66, 0x99, 64}},
    {"tint", 0x80ff40, 1, tint(), {164, 128, 32, 255}},
    {"alpha_half", 0xffffff, 1, halfAlpha(), {255, 255, 255, 128}},
    {"alpha_half_of_half", 0xffffff, 0.5, halfAlpha(), {255, 255, 255, 64}},
    {"clamped_add", 0x808080, 0.9, bigOffsets(), {255, 0, 128, 255}},
};

class VertexColor : public testing::TestWithParam<ColorCase> {};

TEST_P(VertexColor, AppliesMultiplyThenAddThenClamp) {
    const ColorCase& c = GetParam();
    SDL_Color got = vertexColor(c.rgb, c.alpha, c.transform);
    EXPECT_EQ(got.r, c.expected.r);
    EXPECT_EQ(got.g, c.expected.g);
    EXPECT_EQ(got.b, c.expected.b);
    EXPECT_EQ(got.a, c.expected.a);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Transforms, VertexColor, testing::ValuesIn(kColors),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt::desktop
