// Shape hit tests by geometry, and the shape's entry in the draw list.
#include "runtime/stage/shape.h"

#include <cmath>

namespace rt {

// Tests points against a shape's geometry in its own space and adds the shape to the draw list.
// Boxes and ellipses are decided from the box alone; polygons try their inside first and then
// share the stroke test of polylines. The definition is shared and read only here, and the mouse
// is switched off at construction.
Shape::Shape(std::shared_ptr<const ShapeDef> def) : def_(std::move(def)) { setMouseEnabled(false); }

namespace {
double segmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // The projection of p on the segment, as a fraction of its length. From (0,0) to (10,0), the
    // point (15,0) gives 1.5, clamped to 1, so the distance is 5 from the end. A segment of no
    // length uses 0 and measures to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

bool insidePolygon(const std::vector<Point>& pts, Point p) {
    bool in = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // Each edge crossed to the right of p flips the answer, so an odd count means inside. A
        // level edge fails the first test, which keeps the division from having a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}
}  // namespace

bool shapeContains(const ShapeDef& d, Point p) {
    const Rect& b = d.box;
    bool filled = d.fill.has_value();
    switch (d.kind) {
        case ShapeKind::Rect:
        case ShapeKind::RoundRect:
            if (filled || d.line) return p.x >= b.x && p.x <= b.right() && p.y >= b.y && p.y <= b.bottom();
            return false;
        case ShapeKind::Ellipse: {
            if (b.width <= 0 || b.height <= 0) return false;
            double rx = b.width / 2, ry = b.height / 2;
            // Scales the ellipse to a unit circle: in a 20 by 10 box at the origin, (15,5) becomes
            // (0.5, 0), which is inside.
            double nx = (p.x - (b.x + rx)) / rx, ny = (p.y - (b.y + ry)) / ry;
            return nx * nx + ny * ny <= 1;
        }
        case ShapeKind::Poly:
            if (d.points.size() >= 3 && insidePolygon(d.points, p)) return true;
            [[fallthrough]];
        case ShapeKind::Polyline: {
            if (!d.line && d.kind == ShapeKind::Polyline) return false;
            double half = d.lineWidth / 2;
            size_t n = d.points.size();
            for (size_t i = 1; i < n; ++i)
                if (segmentDistance(p, d.points[i - 1], d.points[i]) <= half) return true;
            // The loop above covers only neighbouring points; a polygon also has the edge from its
            // last point back to the first.
            if (d.kind == ShapeKind::Poly && d.line && n >= 3 && segmentDistance(p, d.points[n - 1], d.points[0]) <= half)
                return true;
            return false;
        }
    }
    return false;
}

bool Shape::hitsOwnContent(Point local) const { return shapeContains(*def_, local); }

void Shape::collectDraw(DrawList& out, const Matrix& m, const ColorTransform& c) const {
    // A positive offset can still make the shape visible when the multiplier is zero, so both must
    // be spent before it is skipped.
    if (c.alphaMultiplier <= 0 && c.alphaOffset <= 0) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Shape;
    // Borrowed, not shared: the item is good only while the definition lives.
    item.shape = def_.get();
    item.matrix = m;
    item.color = c;
    out.items.push_back(std::move(item));
}

}  // namespace rt
