// The bounds of library shapes, which hit tests and clip bounds rely on: strokes reach half their
// width past the outline, polygons cover their points.
#include "runtime/library/symbol.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Builds shapes with only a fill or with a stroke 4 wide, adjusts a few by hand, and compares
// bounds() with a rectangle worked out beforehand for each. Rectangles are written as left, top,
// width, height, so a stroke moves the corner out and adds twice that shift to the size.
ShapeDef boxShape(ShapeKind kind, Rect box) {
    ShapeDef s;
    s.kind = kind;
    s.box = box;
    s.fill = 0xffffff;
    return s;
}

ShapeDef pointShape(ShapeKind kind, std::vector<Point> points) {
    ShapeDef s;
    s.kind = kind;
    s.points = std::move(points);
    s.line = 0x000000;
    s.lineWidth = 4;
    return s;
}

TEST(ShapeBounds, CoverTheOutlineAndHalfTheStroke) {
    ShapeDef stroked = boxShape(ShapeKind::RoundRect, {10, 20, 100, 50});
    stroked.line = 0x000000;
    stroked.lineWidth = 2;
    // Going back 4 and 6 from (10, 10) puts the corner at (6, 4), with a positive size of 4 by 6.
    ShapeDef flipped = boxShape(ShapeKind::Rect, {10, 10, -4, -6});
    ShapeDef filledPoly = pointShape(ShapeKind::Poly, {{5, -3}, {-2, 8}, {9, 1}});
    // The line is removed but lineWidth stays 4, and that width must not count: x runs from -2 to
    // 9 and y from -3 to 8, so 11 by 11.
    filledPoly.line.reset();

    struct Case {
        const char* what;
        ShapeDef shape;
        Rect want;
    } cases[] = {
        {"filled ellipse: its box", boxShape(ShapeKind::Ellipse, {-10, -10, 20, 20}), {-10, -10, 20, 20}},
        {"stroked box grows by half the line", stroked, {9, 19, 102, 52}},
        {"negative extents flipped", flipped, {6, 4, 4, 6}},
        {"poly: box of its points, no stroke", filledPoly, {-2, -3, 11, 11}},
        {"stroked polyline", pointShape(ShapeKind::Polyline, {{0, 0}, {10, 0}}), {-2, -2, 14, 4}},
        {"no points draw nothing, stroke or not", pointShape(ShapeKind::Poly, {}), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.shape.bounds(), c.want);
    }
}

}  // namespace
}  // namespace rt
