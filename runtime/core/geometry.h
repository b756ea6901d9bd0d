// Points, rectangles and 2D affine matrices in stage pixels (y grows downwards, angles in degrees).
#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

// Plain value types for stage geometry: a matrix moves points directly and rectangles by way of
// their corners. Matrices combine right to left, so a parent's matrix times its child's takes
// child coordinates to the parent's space.
struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Strict overlap: rectangles that only touch at an edge do not intersect.
    bool intersects(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    // Negative extents flipped so width and height are never negative.
    Rect normalized() const {
        Rect r = *this;
        // The opposite edge becomes the origin: x 10 with width -4 turns into x 6 with width 4.
        if (r.width < 0) { r.x += r.width; r.width = -r.width; }
        if (r.height < 0) { r.y += r.height; r.height = -r.height; }
        return r;
    }
    Rect united(const Rect& o) const {
        // The all-zero default rectangle counts as nothing yet, so a union can start from it
        // without pulling in the origin.
        if (empty() && width == 0 && height == 0 && x == 0 && y == 0) return o;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // Scales first, then rotates, then moves. With scale 2 and 90 degrees at (0, 0), the point
        // (1, 0) lands on (0, 2), which is downwards on the stage.
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `inner`: (this * inner)(p) == this(inner(p)).
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    double determinant() const { return a * d - b * c; }
    Matrix inverted() const {
        double det = determinant();
        // A matrix flattened by a zero scale has no inverse; the zero matrix returned sends every
        // point to (0, 0) instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // Axis-aligned bounds of a transformed rectangle.
    Rect mapRect(const Rect& r) const {
        // All four corners are needed, because a rotation or a negative scale can make a different
        // one the outermost.
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace rt
