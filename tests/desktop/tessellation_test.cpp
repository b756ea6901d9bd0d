// Tessellation: areas of the filled shapes against their exact values, concave polygons in both
// windings, and stroke widths.
#include "backends/desktop/tessellation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <ostream>

#include "backends/desktop/shape_mesh_cache.h"

namespace rt::desktop {
namespace {

ShapeDef filled(ShapeKind kind, Rect box, double radius = 0) {
    ShapeDef s;
    s.kind = kind;
    s.box = box;
    s.radius = radius;
    s.fill = 0xff0000;
    return s;
}

ShapeDef poly(std::vector<Point> points) {
    ShapeDef s;
    s.kind = ShapeKind::Poly;
    s.points = std::move(points);
    s.fill = 0x00ff00;
    return s;
}

double shoelace(const std::vector<Point>& p) {
    double sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::abs(sum) / 2;
}

std::vector<Point> star(double cx, double cy, double outer, double inner) {
    std::vector<Point> p;
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        double t = i * std::numbers::pi / 5;
        p.push_back({cx + r * std::sin(t), cy - r * std::cos(t)});
    }
    return p;
}

std::vector<Point> reversed(std::vector<Point> p) {
    std::reverse(p.begin(), p.end());
    return p;
}

struct AreaCase {
    const char* name;
    ShapeDef shape;
    double exact;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }


class FilledArea : public testing::TestWithParam<AreaCase> {};

TEST_P(FilledArea, IsWithinHalfAPercentOfExact) {
    const AreaCase& c = GetParam();
    ShapeMesh mesh = tessellate(c.shape);
    std::vector<Point> triangles = fillTriangles(mesh);
    ASSERT_FALSE(triangles.empty());
    EXPECT_EQ(triangles.size() % 3, 0u);
    EXPECT_NEAR(triangleArea(triangles), c.exact, c.exact * 0.005);
    // Turned on the screen, the convex ones are cut again there: the area must not change.
    if (mesh.convexFill) {
        const Matrix turn = Matrix::compose(300, 200, 1, 1, 33);
        std::vector<Point> placed, cut;
        for (const Point& p : mesh.fill) placed.push_back(turn.apply(p));
        convexTriangles(placed, cut);
        EXPECT_NEAR(triangleArea(cut), c.exact, c.exact * 0.005);
    }
    EXPECT_TRUE(mesh.stroke.empty());  // no line colour, no stroke
}

const std::vector<Point> kL = {{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}};
const std::vector<Point> kComb = {{0, 0}, {10, 0}, {10, 50}, {20, 50}, {20, 0}, {30, 0}, {30, 50},
                                  {40, 50}, {40, 0}, {50, 0}, {50, 60}, {0, 60}};
const std::vector<Point> kCollinear = {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {50, 50}, {0, 100}};

const AreaCase kAreas[] = {
    {"rect", filled(ShapeKind::Rect, {10, 20, 300, 40}), 12000},
    {"rect_negative_box", filled(ShapeKind::Rect, {300, 60, -300, -40}), 12000},
    {"ellipse", filled(ShapeKind::Ellipse, {0, 0, 200, 100}), std::numbers::pi * 100 * 50},
    {"small_circle", filled(ShapeKind::Ellipse, {0, 0, 8, 8}), std::numbers::pi * 16},
    {"large_ellipse", filled(ShapeKind::Ellipse, {0, 0, 1136, 640}), std::numbers::pi * 568 * 320},
    {"round_rect", filled(ShapeKind::RoundRect, {0, 0, 200, 100}, 20), 200 * 100 - (4 - std::numbers::pi) * 400},
    {"round_rect_all_round", filled(ShapeKind::RoundRect, {0, 0, 100, 100}, 80), std::numbers::pi * 2500},
    {"star_clockwise", poly(star(100, 100, 80, 30)), shoelace(star(100, 100, 80, 30))},
    {"star_anticlockwise", poly(reversed(star(100, 100, 80, 30))), shoelace(star(100, 100, 80, 30))},
    {"l_shape", poly(kL), shoelace(kL)},
    {"l_shape_reversed", poly(reversed(kL)), shoelace(kL)},
    {"comb", poly(kComb), shoelace(kComb)},
    {"collinear_points", poly(kCollinear), shoelace(kCollinear)},
};

INSTANTIATE_TEST_SUITE_P(Shapes, FilledArea, testing::ValuesIn(kAreas),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tessellation, OnlyConvexPolygonsAreCutAfterPlacing) {
    EXPECT_TRUE(tessellate(poly({{0, 0}, {100, 0}, {100, 100}, {50, 150}, {0, 100}})).convexFill);
    EXPECT_FALSE(tessellate(poly(kCollinear)).convexFill);  // its notch at (50, 50)
    EXPECT_FALSE(tessellate(poly(kL)).convexFill);
    // Five points all turning the same way, but twice round: a pentagram is not convex.
    std::vector<Point> pentagram;
    for (int i = 0; i < 5; ++i) {
        double t = i * 4 * std::numbers::pi / 5;
        pentagram.push_back({100 * std::sin(t), -100 * std::cos(t)});
    }
    EXPECT_FALSE(isConvex(pentagram));
    EXPECT_TRUE(isConvex(reversed(star(0, 0, 10, 10))));  // ten points on a circle
}

TEST(Tessellation, DegeneratePolygonsGiveNoTriangles) {
    EXPECT_TRUE(triangulatePolygon(std::vector<Point>{{0, 0}, {10, 0}}).empty());
    EXPECT_TRUE(triangulatePolygon(std::vector<Point>{{0, 0}, {0, 0}, {0, 0}, {0, 0}}).empty());
    // A closing point repeating the first is the same polygon.
    std::vector<Point> closed = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    EXPECT_NEAR(triangleArea(triangulatePolygon(closed)), 100, 1e-9);
}

TEST(Tessellation, SelfCrossingPolygonStillEnds) {
    // A bow tie has no proper triangulation; it must come back, with triangles.
    std::vector<Point> bowTie = {{0, 0}, {100, 100}, {100, 0}, {0, 100}};
    EXPECT_FALSE(triangulatePolygon(bowTie).empty());
}

ShapeDef line(std::vector<Point> points, double width) {
    ShapeDef s;
    s.kind = ShapeKind::Polyline;
    s.points = std::move(points);
    s.line = 0x000000;
    s.lineWidth = width;
    return s;
}

TEST(Tessellation, PolylineIsAQuadPerSegmentOfTheLineWidth) {
    ShapeMesh straight = tessellate(line({{0, 50}, {100, 50}, {200, 50}}, 6));
    EXPECT_TRUE(straight.fill.empty());
    EXPECT_NEAR(triangleArea(straight.stroke), 200 * 6, 1e-6);
    for (const Point& p : straight.stroke) EXPECT_NEAR(std::abs(p.y - 50), 3, 1e-9);

    // A right-angled corner is mitred: the two arms, each 100 x 10, meet without gap or overlap.
    ShapeMesh corner = tessellate(line({{0, 0}, {100, 0}, {100, 100}}, 10));
    EXPECT_NEAR(triangleArea(corner.stroke), 2000, 1e-6);

    // A hairpin does not throw a spike: the mitre is limited.
    ShapeMesh hairpin = tessellate(line({{0, 0}, {100, 0}, {0, 1}}, 4));
    for (const Point& p : hairpin.stroke) EXPECT_LT(p.x, 100 + 4 * 2 + 1e-9);
}

TEST(Tessellation, StrokeOfAClosedShapeGoesRoundItsOutline) {
    ShapeDef r = filled(ShapeKind::Rect, {0, 0, 100, 50});
    r.line = 0x0000ff;
    r.lineWidth = 4;
    ShapeMesh mesh = tessellate(r);
    EXPECT_NEAR(triangleArea(fillTriangles(mesh)), 5000, 1e-9);
    EXPECT_NEAR(triangleArea(mesh.stroke), 104 * 54 - 96 * 46, 1e-6);

    ShapeDef unfilled = r;
    unfilled.fill.reset();
    EXPECT_TRUE(tessellate(unfilled).fill.empty());
}

TEST(ShapeMeshCache, TessellatesADefinitionOnceAndAgainWhenItChanges) {
    ShapeMeshCache cache;
    ShapeDef a = filled(ShapeKind::Ellipse, {0, 0, 50, 50});
    ShapeDef b = filled(ShapeKind::Rect, {0, 0, 10, 10});
    for (int frame = 0; frame < 3; ++frame) {
        cache.meshFor(a);
        cache.meshFor(b);
        cache.endFrame();
    }
    EXPECT_EQ(cache.tessellations(), 2u);

    // The same address now holding another shape (a definition freed and another made there).
    a = filled(ShapeKind::Rect, {0, 0, 30, 30});
    EXPECT_NEAR(triangleArea(fillTriangles(cache.meshFor(a))), 900, 1e-9);
    EXPECT_EQ(cache.tessellations(), 3u);

    // A colour change alone keeps the mesh: colours are applied per frame.
    b.fill = 0x123456;
    cache.meshFor(b);
    EXPECT_EQ(cache.tessellations(), 3u);
}

TEST(ShapeMeshCache, ForgetsShapesNoLongerDrawn) {
    ShapeMeshCache cache;
    ShapeDef kept = filled(ShapeKind::Rect, {0, 0, 10, 10});
    ShapeDef dropped = filled(ShapeKind::Rect, {0, 0, 20, 20});
    cache.meshFor(dropped);
    for (int frame = 0; frame < 25; ++frame) {
        cache.meshFor(kept);
        cache.endFrame(10);
    }
    EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
}  // namespace rt::desktop
