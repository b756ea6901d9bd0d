// The renderer on an off-screen software renderer with hand-built draw lists: shapes land where
// their matrices put them in their transformed colours, the stage is letterboxed, and text draws
// sharp, clipped and rotated.
#include "backends/desktop/stage_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "backends/desktop/ttf_text_metrics.h"
#include "render_fixture.h"

namespace rt::desktop {
namespace {

const Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlack{0, 0, 0};

ShapeDef rect(Rect box, uint32_t fill) {
    ShapeDef s;
    s.kind = ShapeKind::Rect;
    s.box = box;
    s.fill = fill;
    return s;
}

DrawItem shapeItem(const ShapeDef& shape, Matrix m = {}, ColorTransform c = {}) {
    DrawItem item;
    item.kind = DrawItem::Kind::Shape;
    item.shape = &shape;
    item.matrix = m;
    item.color = c;
    return item;
}

DrawItem textItem(std::string text, TextStyle style, Rect clip, Matrix m = {}, ColorTransform c = {}) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.runs.push_back({std::move(style), std::move(text), {2, 2}});
    item.clip = clip;
    item.matrix = m;
    item.color = c;
    return item;
}

TextStyle textStyle(const char* font, double size, uint32_t color) {
    TextStyle s;
    s.font = font;
    s.size = size;
    s.color = color;
    return s;
}

bool dark(Rgb c) { return c.r + c.g + c.b < 3 * 100; }

TEST(StageRenderer, ShapesDrawInTheirColoursThroughTheirTransforms) {
    OffscreenStage out(1136, 640);
    ASSERT_TRUE(out.ready());
    ShapeDef red = rect({100, 100, 200, 100}, 0xff0000);
    ShapeDef white = rect({0, 0, 100, 100}, 0xffffff);
    ShapeDef bar = rect({0, 0, 100, 20}, 0xff0000);
    ColorTransform tint;  // white through this is a dull green
    tint.redMultiplier = 0, tint.blueMultiplier = 0.2, tint.greenMultiplier = 0.5, tint.greenOffset = 20;
    ColorTransform half;
    half.alphaMultiplier = 0.5;

    DrawList list;
    list.items.push_back(shapeItem(red));
    list.items.push_back(shapeItem(white, Matrix::compose(400, 100, 1, 1, 0), tint));
    list.items.push_back(shapeItem(red, Matrix::compose(400, 300, 1, 1, 0), half));
    // Scaled 2 x 1 then turned 90 degrees about its origin at (900, 300): it covers x 880-900, y 300-500.
    list.items.push_back(shapeItem(bar, Matrix::compose(900, 300, 2, 1, 90)));
    out.draw(list);

    EXPECT_PRED2(near, out.at(200, 150), kRed);
    EXPECT_PRED2(near, out.at(99, 150), kWhite);   // the stage colour round it
    EXPECT_PRED2(near, out.at(301, 150), kWhite);
    EXPECT_PRED2(near, out.at(450, 150), (Rgb{0, 148, 51}));
    EXPECT_PRED2(near, out.at(600, 450), (Rgb{255, 128, 128}));  // half red over white
    EXPECT_PRED2(near, out.at(890, 400), kRed);
    EXPECT_PRED2(near, out.at(890, 295), kWhite);
    EXPECT_PRED2(near, out.at(905, 400), kWhite);
    EXPECT_PRED2(near, out.at(950, 310), kWhite);  // where it would be, unturned
}

TEST(StageRenderer, AnItemWithABrokenMatrixIsLeftOut) {
    OffscreenStage out(1136, 640);
    ASSERT_TRUE(out.ready());
    ShapeDef red = rect({0, 0, 100, 100}, 0xff0000);
    DrawList list;
    list.items.push_back(shapeItem(red, Matrix{std::nan(""), 0, 0, 1, 10, 10}));
    list.items.push_back(shapeItem(red, Matrix{1e300, 0, 0, 1e300, 0, 0}));  // huge but finite: clamped
    list.items.push_back(shapeItem(red, Matrix::compose(500, 300, 1, 1, 0)));
    out.draw(list);
    EXPECT_PRED2(near, out.at(550, 350), kRed);
}

TEST(StageRenderer, TheStageIsLetterboxedWithBlackBars) {
    OffscreenStage out(800, 800);  // the stage is 800 x 450.7 from y 174.6
    ASSERT_TRUE(out.ready());
    ShapeDef everything = rect({-500, -500, 2136, 1640}, 0x0000ff);  // spills far past the stage
    ShapeDef corner = rect({0, 0, 568, 320}, 0xff0000);
    DrawList list;
    list.items.push_back(shapeItem(everything));
    list.items.push_back(shapeItem(corner));
    out.draw(list);

    EXPECT_PRED2(near, out.at(400, 100), kBlack);
    EXPECT_PRED2(near, out.at(400, 173), kBlack);
    EXPECT_PRED2(near, out.at(400, 627), kBlack);
    EXPECT_PRED2(near, out.at(600, 500), (Rgb{0, 0, 255}));
    EXPECT_PRED2(near, out.at(10, 180), kRed);     // stage (0, 0) is at the bar's edge
    EXPECT_PRED2(near, out.at(398, 398), kRed);    // stage (568, 320) is at the middle of the window
    EXPECT_PRED2(near, out.at(402, 402), (Rgb{0, 0, 255}));
}

// The rows a software renderer gets cover the pixels the triangles cover: the same shapes, turned,
// scaled and translucent, drawn both ways differ only along their edges (SDL puts triangle corners
// on whole pixels, the rows keep them where they are), never inside, across a seam or by a gap.
// One of each kind, filled and outlined.
std::vector<ShapeDef> everyKind() {
    std::vector<ShapeDef> shapes;
    for (ShapeKind kind :
         {ShapeKind::Rect, ShapeKind::RoundRect, ShapeKind::Ellipse, ShapeKind::Poly, ShapeKind::Polyline}) {
        ShapeDef s;
        s.kind = kind;
        s.box = {-60, -40, 120, 80};
        s.radius = 16;
        if (kind == ShapeKind::Poly)
            s.points = {{0, -60}, {18, -18}, {60, -18}, {26, 8},    {38, 52},
                        {0, 26},  {-38, 52}, {-26, 8},  {-60, -18}, {-18, -18}};
        if (kind == ShapeKind::Polyline) s.points = {{-80, 20}, {-40, -20}, {0, 20}, {40, -20}, {80, 20}};
        if (kind != ShapeKind::Polyline) s.fill = 0x3060e0;
        s.line = 0xe03030;
        s.lineWidth = 3;
        shapes.push_back(s);
    }
    return shapes;
}

TEST(StageRenderer, RowsCoverWhatTrianglesCover) {
    const std::vector<ShapeDef> shapes = everyKind();
    DrawList list;
    for (int i = 0; i < 15; ++i) {
        ColorTransform c;
        if (i % 3 == 1) c.alphaMultiplier = 0.5;
        if (i % 3 == 2) c.greenOffset = 120;
        list.items.push_back(shapeItem(shapes[i % 5],
                                       Matrix::compose(120 + 200 * (i % 5), 120 + 180 * (i / 5),
                                                       1 + 0.2 * (i % 4), 0.8 + 0.3 * (i % 3), 17.0 * i),
                                       c));
    }
    OffscreenStage triangles(1136, 640), rows(1136, 640);
    ASSERT_TRUE(triangles.ready() && rows.ready());
    triangles.stage().setShapeFill(StageRenderer::ShapeFill::Triangles);
    rows.stage().setShapeFill(StageRenderer::ShapeFill::Rows);
    triangles.draw(list);
    rows.draw(list);

    int drawn = 0, differ = 0, farOff = 0;
    for (int y = 1; y < 639; ++y) {
        for (int x = 1; x < 1135; ++x) {
            const Rgb r = rows.at(x, y);
            drawn += !near(r, kWhite);
            if (near(r, triangles.at(x, y))) continue;
            ++differ;
            // An edge pixel: one of its neighbours, drawn the other way, has its colour.
            bool edge = false;
            for (auto [dx, dy] :
                 {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}})
                edge = edge || near(r, triangles.at(x + dx, y + dy));
            farOff += !edge;
        }
    }
    EXPECT_GT(drawn, 100000);
    EXPECT_LT(differ, drawn / 12) << differ << " of " << drawn << " pixels differ";
    EXPECT_EQ(farOff, 0);
    EXPECT_EQ(triangles.stage().lastFrame().rows, 0u);
    EXPECT_GT(rows.stage().lastFrame().rows, 0u);
}

// The layer must land exactly where SDL's rectangles would, blended the same to the last bit,
// whether it starts from the stage colour or from what text drew before it, and on a letterboxed
// output. Between the texts: a crowd of shapes (read back into the layer), then a lone one (sent
// as rectangles).
TEST(StageRenderer, PixelsDrawWhatRowsDraw) {
    const std::vector<ShapeDef> shapes = everyKind();
    DrawList list;
    const auto crowd = [&](int first) {
        for (int i = first; i < first + 15; ++i) {
            ColorTransform c;
            if (i % 3 == 1) c.alphaMultiplier = 0.3 + 0.1 * (i % 5);
            if (i % 4 == 2) c.greenOffset = 120, c.redMultiplier = 0.5;
            list.items.push_back(shapeItem(shapes[i % 5],
                                           Matrix::compose(100 + 190 * (i % 6), 100 + 150 * (i % 4),
                                                           1.2 + 0.2 * (i % 4), 0.9 + 0.3 * (i % 3), 23.0 * i),
                                           c));
        }
    };
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    crowd(0);
    list.items.push_back(textItem("Halvane", textStyle("Arial", 60, 0x202020), {0, 0, 400, 90},
                                  Matrix::compose(300, 250, 1, 1, 0)));
    crowd(7);
    list.items.push_back(textItem("Halvane", textStyle("Arial", 60, 0x20a020), {0, 0, 400, 90},
                                  Matrix::compose(500, 300, 1, 1, 10), half));
    list.items.push_back(shapeItem(shapes[2], Matrix::compose(560, 330, 1, 1, 0), half));

    OffscreenStage rows(1300, 700), pixels(1300, 700);
    ASSERT_TRUE(rows.ready() && pixels.ready());
    EXPECT_EQ(pixels.stage().shapeFill(), StageRenderer::ShapeFill::Pixels);  // on a software renderer
    rows.stage().setShapeFill(StageRenderer::ShapeFill::Rows);
    for (uint32_t stage : {0xFFFFFFu, 0x336699u}) {
        rows.stage().setStageColor(stage);
        pixels.stage().setStageColor(stage);
        rows.draw(list);
        pixels.draw(list);
        int differ = 0;
        for (int y = 0; y < 700; ++y) {
            for (int x = 0; x < 1300; ++x) {
                const Rgb a = rows.at(x, y), b = pixels.at(x, y);
                differ += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        }
        EXPECT_EQ(differ, 0) << "stage " << std::hex << stage;
        EXPECT_EQ(pixels.stage().lastFrame().layerCopies, 2u);
        EXPECT_EQ(rows.stage().lastFrame().layerCopies, 0u);
        EXPECT_EQ(pixels.stage().lastFrame().rows, rows.stage().lastFrame().rows);
    }
}

TEST(StageRenderer, TextDrawsInItsColourAndTransformInsideItsBox) {
    OffscreenStage out(1136, 640);
    ASSERT_TRUE(out.ready());
    ColorTransform toBlue;  // black text offset to blue
    toBlue.blueOffset = 255;
    DrawList list;
    list.items.push_back(textItem("Halvane", textStyle("Arial", 40, 0x000000), {0, 0, 400, 60},
                                  Matrix::compose(100, 100, 1, 1, 0)));
    list.items.push_back(textItem("Halvane", textStyle("Arial", 40, 0x000000), {0, 0, 400, 60},
                                  Matrix::compose(100, 200, 1, 1, 0), toBlue));
    // Clipped to its first 60 units: "WWWWWWWW" would run on for 300.
    list.items.push_back(textItem("WWWWWWWW", textStyle("Arial", 40, 0x000000), {0, 0, 60, 60},
                                  Matrix::compose(100, 300, 1, 1, 0)));
    out.draw(list);

    const int inside = out.count(100, 100, 400, 160, dark);
    EXPECT_GT(inside, 500);
    EXPECT_EQ(out.count(0, 0, 1136, 95, [](Rgb c) { return !near(c, kWhite); }), 0);
    EXPECT_GT(out.count(100, 200, 400, 260, [](Rgb c) { return c.b > 200 && c.r < 60 && c.g < 60; }), inside / 2);
    EXPECT_GT(out.count(100, 300, 160, 360, dark), 100);
    EXPECT_EQ(out.count(161, 300, 500, 360, [](Rgb c) { return !near(c, kWhite); }), 0);
}

TEST(StageRenderer, TurnedTextDrawsAlongItsTurn) {
    OffscreenStage out(1136, 640);
    ASSERT_TRUE(out.ready());
    DrawList list;
    // Turned 90 degrees at (300, 100): the run goes down the screen, to the left of x 300.
    list.items.push_back(textItem("Halvane", textStyle("Arial", 40, 0x000000), {0, 0, 400, 60},
                                  Matrix::compose(300, 100, 1, 1, 90)));
    out.draw(list);
    EXPECT_GT(out.count(240, 100, 300, 400, dark), 500);
    EXPECT_EQ(out.count(300, 0, 1136, 640, dark), 0);
    EXPECT_EQ(out.count(0, 0, 1136, 95, dark), 0);
}

TEST(StageRenderer, CjkTextDrawsItsGlyphs) {
    OffscreenStage out(1136, 640);
    ASSERT_TRUE(out.ready());
    DrawList list;
    list.items.push_back(textItem("照準を合わせて撃て", textStyle("Noto Sans JP Regular", 36, 0x000000),
                                  {0, 0, 520, 60}, Matrix::compose(40, 100, 1, 1, 0)));
    list.items.push_back(textItem("조준하고 쏘세요", textStyle("Noto Sans KR Bold", 36, 0x000000),
                                  {0, 0, 520, 60}, Matrix::compose(40, 200, 1, 1, 0)));
    out.draw(list);
    // Nine ideographs at 36 px, about an em each: the run spans most of 9 x 36 pixels.
    EXPECT_GT(out.count(40, 100, 560, 160, dark), 1500);
    EXPECT_GT(out.count(40 + 7 * 36, 100, 40 + 9 * 36 + 4, 160, dark), 100);  // the last two characters too
    EXPECT_GT(out.count(40, 200, 560, 260, dark), 1500);
}

TEST(StageRenderer, TextIsRasterisedAtTheOutputsResolution) {
    OffscreenStage out(2272, 1280);  // a high-DPI window of 1136 x 640 points
    ASSERT_TRUE(out.ready());
    const TextStyle style = textStyle("Arial", 20, 0x000000);
    DrawList list;
    list.items.push_back(textItem("Sharp", style, {0, 0, 200, 40}, Matrix::compose(100, 100, 1.5, 1.5, 0)));
    out.draw(list);
    // 20 units at 1.5 on a 2x output: rasterised at 60 pixels, not scaled up from 20 or 30.
    EXPECT_TRUE(out.stage().texts().contains(faceChain(style), 60, false, style.color, "Sharp"));
    EXPECT_FALSE(out.stage().texts().contains(faceChain(style), 20, false, style.color, "Sharp"));
    // And drawn once more, from the cache.
    uint64_t made = out.stage().texts().rasterised();
    out.draw(list);
    EXPECT_EQ(out.stage().texts().rasterised(), made);
}

// A text measured at its own size and drawn at another (a window scaled to 1000 px wide draws 16
// units at 14 pixels) can rasterise wider than its laid-out width: the box must not crop that, or
// the player id loses its last digit. Each text boxed as a field sized to it draws as far right as
// with no box at all.
TEST(StageRenderer, AScaledWindowDrawsATextSizedToItsBoxWhole) {
    OffscreenStage out(1000, 563);
    ASSERT_TRUE(out.ready());
    TtfTextMetrics metrics(out.fonts());
    auto rightmostInk = [&out](const DrawItem& item) {
        SDL_SetRenderDrawColor(out.renderer(), 255, 255, 255, 255);
        SDL_RenderClear(out.renderer());
        DrawList list;
        list.items.push_back(item);
        out.draw(list);
        for (int x = 900; x >= 0; --x)  // short of the bar at the right edge
            if (out.count(x, 60, x + 1, 160, dark) > 0) return x;
        return -1;
    };
    for (const char* text : {"USER ID: 35.78592267499955", "ID ИГРОКА: 35.78592267499955", "WWWWWWWW 0123456789"}) {
        for (double size : {14.0, 16.0, 18.0}) {
            const TextStyle style = textStyle("Arial", size, 0x000000);
            const double width = metrics.measureLine(style, text).width;
            // A field sized to its text: the text and the 2 px gutter either side.
            DrawItem boxed = textItem(text, style, {0, 0, width + 4, 40}, Matrix::compose(20, 100, 1, 1, 0));
            boxed.runs[0].width = width;
            DrawItem unboxed = boxed;
            unboxed.clip = {};
            EXPECT_EQ(rightmostInk(boxed), rightmostInk(unboxed)) << text << " at " << size;
        }
    }
}

}  // namespace
}  // namespace rt::desktop
