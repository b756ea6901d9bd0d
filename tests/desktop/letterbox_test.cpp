// The letterbox: where the stage lands in windows of every shape, and which window points hit it.
#include "backends/desktop/letterbox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rt::desktop {
namespace {

struct WindowCase {
    const char* name;
    int windowW, windowH, outputW, outputH;
    Viewport expected;  // in output pixels
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }


const WindowCase kWindows[] = {
    {"exact", 1136, 640, 1136, 640, {0, 0, 1136, 640, 1}},
    {"double", 2272, 1280, 2272, 1280, {0, 0, 2272, 1280, 2}},
    {"full_hd", 1920, 1080, 1920, 1080, {1.5, 0, 1917, 1080, 1.6875}},
    {"square", 800, 800, 800, 800, {0, 174.6478873, 800, 450.7042254, 0.7042253521}},
    {"high_dpi", 1136, 640, 2272, 1280, {0, 0, 2272, 1280, 2}},
};

class LetterboxWindows : public testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxWindows, FitsTheStageUniformlyAndCentred) {
    const WindowCase& c = GetParam();
    Letterbox box(c.windowW, c.windowH, c.outputW, c.outputH);
    const Viewport& v = box.viewport();
    EXPECT_NEAR(v.x, c.expected.x, 1e-6);
    EXPECT_NEAR(v.y, c.expected.y, 1e-6);
    EXPECT_NEAR(v.width, c.expected.width, 1e-6);
    EXPECT_NEAR(v.height, c.expected.height, 1e-6);
    EXPECT_NEAR(v.scale, c.expected.scale, 1e-9);
}

TEST_P(LetterboxWindows, CornersAndCentreMapBackToTheStage) {
    const WindowCase& c = GetParam();
    Letterbox box(c.windowW, c.windowH, c.outputW, c.outputH);
    const Viewport& v = c.expected;
    const double perWindowX = double(c.outputW) / c.windowW, perWindowY = double(c.outputH) / c.windowH;
    // Just inside each corner, and the middle.
    for (Point stage : {Point{0.01, 0.01}, Point{1135.99, 0.01}, Point{0.01, 639.99}, Point{1135.99, 639.99},
                        Point{568, 320}}) {
        Point window{(v.x + stage.x * v.scale) / perWindowX, (v.y + stage.y * v.scale) / perWindowY};
        // The way back, where a script's pointer line presses.
        Point back = box.stageToWindow(stage);
        EXPECT_NEAR(back.x, window.x, 1e-6);
        EXPECT_NEAR(back.y, window.y, 1e-6);
        auto hit = box.stagePointAt(window);
        ASSERT_TRUE(hit.has_value()) << stage.x << "," << stage.y;
        EXPECT_NEAR(hit->x, stage.x, 1e-6);
        EXPECT_NEAR(hit->y, stage.y, 1e-6);
        // The same place as a finger, in window-normalised coordinates.
        Point finger = box.fingerToStage(window.x / c.windowW, window.y / c.windowH);
        EXPECT_NEAR(finger.x, stage.x, 1e-6);
        EXPECT_NEAR(finger.y, stage.y, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxWindows, testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, PressesOnTheBarsMiss) {
    Letterbox square(800, 800, 800, 800);
    EXPECT_FALSE(square.stagePointAt({400, 100}));  // top bar
    EXPECT_FALSE(square.stagePointAt({400, 700}));  // bottom bar
    EXPECT_FALSE(square.stagePointAtFinger(0.5, 0.1));
    EXPECT_TRUE(square.stagePointAtFinger(0.5, 0.5));

    Letterbox wide(1920, 1080, 1920, 1080);
    EXPECT_FALSE(wide.stagePointAt({1, 540}));      // the 1.5-pixel bar on the left
    EXPECT_FALSE(wide.stagePointAt({1919, 540}));   // and on the right
    EXPECT_TRUE(wide.stagePointAt({960, 1079}));

    Letterbox exact(1136, 640, 1136, 640);
    EXPECT_FALSE(exact.stagePointAt({1136, 0}));  // the stage is [0, 1136) x [0, 640)
    EXPECT_FALSE(exact.stagePointAt({-0.5, 10}));
}

TEST(Letterbox, PointsOnTheBarsStillMapForDrags) {
    Letterbox square(800, 800, 800, 800);
    Point above = square.windowToStage({400, 0});
    EXPECT_NEAR(above.x, 568, 1e-9);
    EXPECT_LT(above.y, 0);
}

TEST(Letterbox, AWindowOfNoSizeHitsNothing) {
    Letterbox none(0, 0, 0, 0);
    EXPECT_FALSE(none.stagePointAt({0, 0}));
    EXPECT_FALSE(none.stagePointAtFinger(0.5, 0.5));
}

}  // namespace
}  // namespace rt::desktop
