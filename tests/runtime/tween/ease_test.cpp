// The easing curves against values worked out by hand from their standard forms, their names,
// and the rough ease.
#include "runtime/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace rt {
namespace {

TEST(Ease, CurvesMatchHandWorkedValues) {
    const double pi = std::numbers::pi;
    struct Case {
        Ease ease;
        const char* name;
        // The curve's value at t = 0.25 and t = 0.5. For example, cubicOut at 0.25 is 1 - 0.75^3 =
        // 0.578125, and bounceInOut at 0.25 is half of bounceIn at 0.5, 0.234375 / 2 = 0.1171875.
        double at25, at50;
    } cases[] = {
        {Ease::Linear, "linear", 0.25, 0.5},
        {Ease::QuadIn, "quadIn", 0.0625, 0.25},
        {Ease::QuadOut, "quadOut", 0.4375, 0.75},
        {Ease::QuadInOut, "quadInOut", 0.125, 0.5},
        {Ease::CubicIn, "cubicIn", 0.015625, 0.125},
        {Ease::CubicOut, "cubicOut", 0.578125, 0.875},
        {Ease::CubicInOut, "cubicInOut", 0.0625, 0.5},
        {Ease::QuartIn, "quartIn", 0.00390625, 0.0625},
        {Ease::QuartOut, "quartOut", 0.68359375, 0.9375},
        {Ease::QuartInOut, "quartInOut", 0.03125, 0.5},
        {Ease::QuintIn, "strongIn", 0.0009765625, 0.03125},
        {Ease::QuintOut, "strongOut", 0.7626953125, 0.96875},
        {Ease::QuintInOut, "strongInOut", 0.015625, 0.5},
        {Ease::SineIn, "sineIn", 1 - std::cos(pi / 8), 1 - std::sqrt(0.5)},
        {Ease::SineOut, "sineOut", std::sin(pi / 8), std::sqrt(0.5)},
        {Ease::SineInOut, "sineInOut", (1 - std::sqrt(0.5)) / 2, 0.5},
        // t^2 (2.70158 t - 1.70158) and its mirror; in-out with s = 1.70158 * 1.525.
        {Ease::BackIn, "backIn", -0.0641365625, -0.0876975},
        {Ease::BackOut, "backOut", 0.8174096875, 1.0876975},
        {Ease::BackInOut, "backInOut", -0.09968184375, 0.5},
        {Ease::BounceIn, "bounceIn", 0.02734375, 0.234375},
        {Ease::BounceOut, "bounceOut", 0.47265625, 0.765625},
        {Ease::BounceInOut, "bounceInOut", 0.1171875, 0.5},
        // At t = 0.5 the sine of elasticIn and elasticOut is sin(pi / 6) = 1/2 and the decay is 2^-5.
        {Ease::ElasticIn, "elasticIn", -0.005524271728019903, -1.0 / 64},
        {Ease::ElasticOut, "elasticOut", 0.9116116523516815, 1 + 1.0 / 64},
        {Ease::ElasticInOut, "elasticInOut", 0.011969444423734025, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(easeFromName(c.name), c.ease);
        EXPECT_EQ(applyEase(c.ease, 0), 0);
        // Exact, so that a finished tween lands on its end value. The standard elasticOut form
        // doesn't get there by itself: at t = 1 its decay is 2^-10 and its sine 1/2, which gives 1
        // + 1/2048, so the end has to be pinned.
        EXPECT_EQ(applyEase(c.ease, 1), 1);
        EXPECT_NEAR(applyEase(c.ease, 0.25), c.at25, 1e-12);
        EXPECT_NEAR(applyEase(c.ease, 0.5), c.at50, 1e-12);
        // Times outside 0 to 1 are held at the ends; without that, quadIn at -0.5 would give 0.25.
        EXPECT_EQ(applyEase(c.ease, -0.5), 0);
        EXPECT_EQ(applyEase(c.ease, 1.5), 1);
    }
}

TEST(Ease, NamesAreExact) {
    // A second name for the curve the table above reaches as "strongIn".
    EXPECT_EQ(easeFromName("quintIn"), Ease::QuintIn);
    EXPECT_EQ(easeFromName("elasticInOut"), Ease::ElasticInOut);
    // Matching is by case and by the whole name, and a miss gives nullopt, not some default curve.
    EXPECT_EQ(easeFromName("QuadIn"), std::nullopt);
    EXPECT_EQ(easeFromName(""), std::nullopt);
    EXPECT_EQ(easeFromName("strong"), std::nullopt);
}

TEST(RoughEase, JittersAroundLinearTheSameWayForASeed) {
    // The first two curves share seed 7 and must agree at every sample; the third differs from
    // them in its seed alone.
    EaseCurve a = roughEase(0.2, 10, 7), b = roughEase(0.2, 10, 7), other = roughEase(0.2, 10, 8);
    EXPECT_EQ(a(0), 0);
    EXPECT_EQ(a(1), 1);
    // The largest distance from the straight line. The check in the loop keeps it within 0.2, and
    // the one after it asks for more than 0.05, so a curve with no jitter at all would fail.
    double off = 0;
    bool differs = false;
    for (int i = 1; i < 100; ++i) {
        double t = i / 100.0;
        ASSERT_EQ(a(t), b(t));
        ASSERT_LE(std::abs(a(t) - t), 0.2 + 1e-12);
        off = std::max(off, std::abs(a(t) - t));
        // One differing sample is enough, since curves from two seeds may still meet at some
        // points.
        differs = differs || a(t) != other(t);
    }
    EXPECT_GT(off, 0.05);
    EXPECT_TRUE(differs);
    // With zero strength the jitter vanishes and the line itself is left.
    EaseCurve flat = roughEase(0, 10, 7);
    EXPECT_DOUBLE_EQ(flat(0.37), 0.37);
}

TEST(EaseCurve, TakesANamedEaseOrAFunction) {
    // Both conversions are implicit, which lets a call site pass an Ease or a lambda where a curve
    // is wanted.
    EaseCurve named = Ease::QuadIn;
    EaseCurve fn = [](double t) { return t * 0.5; };
    EXPECT_EQ(named(0.5), 0.25);
    EXPECT_EQ(fn(0.5), 0.25);
    // A curve built from nothing is linear, not empty, so it can be called.
    EXPECT_EQ(EaseCurve{}(0.3), 0.3);
}

}  // namespace
}  // namespace rt
