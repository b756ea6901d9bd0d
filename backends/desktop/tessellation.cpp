// Outlines, ear clipping and stroke quads. Curves get enough segments that their edge stays within
// a quarter pixel of the true curve at the shape's own size, and never fewer than 64 to the full
// turn, so small ones scaled up stay round.
#include "backends/desktop/tessellation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt::desktop {

namespace {

// Turns shape definitions into point lists: closed outlines, and triangles for fills and strokes.
// tessellate() drives it: an open polyline goes straight to strokePath(), while the other kinds
// become an outline in shapeOutline() that feeds both fill and stroke. A convex fill stays an
// outline until convexTriangles() slices it, and a polygon that fails isConvex() is ear clipped at
// once, so fill can only be read together with convexFill. Winding matters throughout: the tests
// rest on the sign of cross().
constexpr double kCurveTolerance = 0.25;
constexpr double kStrokeSectionWidths = 3;  // stroke sections are about this many line widths long
constexpr double kMinStrokeSection = 12;

// Twice the signed area of triangle o, a, b. Its sign agrees with signedArea(): the order (0,0),
// (1,0), (1,1), (0,1) is positive, the reverse negative.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double signedArea(std::span<const Point> poly) {
    double sum = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

// Segments for an arc of `sweep` radians of radius r, so the chord's sag stays within tolerance.
int arcSegments(double r, double sweep, int minimum) {
    // A radius this small would push the acos argument to zero or below, out of its domain under
    // half the tolerance, and a zero radius would divide by zero.
    if (r <= kCurveTolerance) return minimum;
    // A chord spanning angle s sags by r * (1 - cos(s / 2)), solved here for s. With r = 1000 the
    // step is about 0.0447 radians, so a full turn takes 141 segments; r = 100 needs only 45 and
    // an ellipse's minimum of 64 wins.
    double step = 2 * std::acos(1 - kCurveTolerance / r);
    int n = static_cast<int>(std::ceil(sweep / step));
    return std::clamp(n, minimum, 1024);
}

void appendArc(std::vector<Point>& out, Point centre, double rx, double ry, double from, double sweep, int segments,
               bool includeEnd) {
    // After a full turn the end lands on the start again, though rounding may keep the two from
    // being equal, so withoutRepeats() could miss it.
    int last = includeEnd ? segments : segments - 1;
    for (int i = 0; i <= last; ++i) {
        double t = from + sweep * i / segments;
        out.push_back({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)});
    }
}

std::vector<Point> withoutRepeats(std::span<const Point> pts, bool closed) {
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const Point& p : pts) {
        if (out.empty() || !(out.back() == p)) out.push_back(p);
    }
    // One pop is enough: neighbours already differ, so the new last point cannot equal the first.
    if (closed && out.size() > 1 && out.front() == out.back()) out.pop_back();
    return out;
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
    // Counter-clockwise a, b, c (positive area); edges count as inside so touching vertices block.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Unit vector a quarter turn from the direction a to b: (1,0) gives (0,1). The points must differ,
// or the length is zero and the result is not a number.
Point normalOf(Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    return {-dy / len, dx / len};
}

}  // namespace

std::vector<Point> shapeOutline(const ShapeDef& shape) {
    std::vector<Point> out;
    const Rect box = shape.box.normalized();
    switch (shape.kind) {
        case ShapeKind::Rect:
            out = {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
            break;
        case ShapeKind::RoundRect: {
            // Capped at half the shorter side so the corners cannot overlap: a 40 by 20 box asked
            // for radius 15 gets 10.
            double r = std::clamp(shape.radius, 0.0, std::min(box.width, box.height) / 2);
            if (r <= 0) {
                ShapeDef plain = shape;
                plain.kind = ShapeKind::Rect;
                return shapeOutline(plain);
            }
            constexpr double q = std::numbers::pi / 2;
            int n = arcSegments(r, q, 16);
            appendArc(out, {box.right() - r, box.y + r}, r, r, -q, q, n, true);
            appendArc(out, {box.right() - r, box.bottom() - r}, r, r, 0, q, n, true);
            appendArc(out, {box.x + r, box.bottom() - r}, r, r, q, q, n, true);
            appendArc(out, {box.x + r, box.y + r}, r, r, 2 * q, q, n, true);
            out = withoutRepeats(out, true);  // straight sides of zero length where r fills the box
            break;
        }
        case ShapeKind::Ellipse: {
            double rx = box.width / 2, ry = box.height / 2;
            int n = arcSegments(std::max(rx, ry), 2 * std::numbers::pi, 64);
            appendArc(out, {box.x + rx, box.y + ry}, rx, ry, 0, 2 * std::numbers::pi, n, false);
            break;
        }
        case ShapeKind::Poly:
            out = withoutRepeats(shape.points, true);
            break;
        case ShapeKind::Polyline:
            break;
    }
    return out;
}

std::vector<Point> triangulatePolygon(std::span<const Point> polygon) {
    std::vector<Point> pts = withoutRepeats(polygon, true);
    std::vector<Point> out;
    if (pts.size() < 3) return out;
    // The loop below takes a positive turn as a convex corner, so a negative winding is reversed
    // first.
    if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());

    // Holds the indices of vertices not yet cut off. pts itself no longer changes, so they stay
    // valid as the ring shrinks.
    std::vector<size_t> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    out.reserve((pts.size() - 2) * 3);

    size_t i = 0, misses = 0;
    while (ring.size() > 3) {
        size_t n = ring.size();
        size_t ip = ring[(i + n - 1) % n], ic = ring[i % n], in = ring[(i + 1) % n];
        Point a = pts[ip], b = pts[ic], c = pts[in];
        double turn = cross(a, b, c);
        bool ear = false;
        if (std::abs(turn) <= 1e-12 * (1 + std::abs(a.x) + std::abs(a.y))) {
            // A collinear vertex adds no area: drop it without a triangle.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            misses = 0;
            continue;
        }
        if (turn > 0) {
            ear = true;
            for (size_t k : ring) {
                if (k == ip || k == ic || k == in) continue;
                const Point& p = pts[k];
                // Another index at the same place as a corner, as where an outline touches itself,
                // would count as inside and block the ear.
                if (p == a || p == b || p == c) continue;
                if (insideTriangle(p, a, b, c)) {
                    ear = false;
                    break;
                }
            }
        }
        // A self-crossing outline may have no ear left; cut one anyway rather than loop for ever.
        if (ear || misses >= n) {
            out.insert(out.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            misses = 0;
            if (i >= ring.size()) i = 0;
        } else {
            // Counts failures in a row since the ring last shrank, so n of them mean every
            // remaining vertex was tried.
            ++misses;
            i = (i + 1) % n;
        }
    }
    out.insert(out.end(), {pts[ring[0]], pts[ring[1]], pts[ring[2]]});
    return out;
}

std::vector<Point> strokePath(std::span<const Point> path, double width, bool closed) {
    std::vector<Point> pts = withoutRepeats(path, closed);
    std::vector<Point> out;
    const size_t n = pts.size();
    if (n < 2 || width <= 0) return out;
    const double half = width / 2;
    const size_t segments = closed ? n : n - 1;

    // Offset of each vertex: along the mitre of its two segments, limited so a sharp corner does
    // not throw a spike across the screen.
    std::vector<Point> offset(n);
    for (size_t i = 0; i < n; ++i) {
        // The end of an open path has one segment, whose normal serves for both sides, so the
        // stroke stops square and flush with the point.
        bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
        Point nIn = hasIn ? normalOf(pts[(i + n - 1) % n], pts[i]) : Point{};
        Point nOut = hasOut ? normalOf(pts[i], pts[(i + 1) % n]) : Point{};
        if (!hasIn) nIn = nOut;
        if (!hasOut) nOut = nIn;
        Point m{nIn.x + nOut.x, nIn.y + nOut.y};
        double len = std::hypot(m.x, m.y);
        // The normals cancel where the path doubles straight back, which leaves no mitre direction
        // and would divide by zero below.
        if (len < 1e-9) {
            offset[i] = {nOut.x * half, nOut.y * half};
            continue;
        }
        m = {m.x / len, m.y / len};
        double cosHalf = m.x * nOut.x + m.y * nOut.y;
        // A mitre must be longer than half the width to keep both segments at full width: at a
        // right angle cosHalf is 0.707, so half = 5 gives 7.07. The cap of 4 * half takes over
        // once cosHalf falls below 0.25.
        double miter = std::min(half / std::max(cosHalf, 1e-9), 4 * half);
        offset[i] = {m.x * miter, m.y * miter};
    }

    const double sectionLength = std::max(kStrokeSectionWidths * width, kMinStrokeSection);
    out.reserve(segments * 6);
    for (size_t s = 0; s < segments; ++s) {
        size_t i = s, j = (s + 1) % n;
        Point a0{pts[i].x + offset[i].x, pts[i].y + offset[i].y};
        Point a1{pts[i].x - offset[i].x, pts[i].y - offset[i].y};
        Point b0{pts[j].x + offset[j].x, pts[j].y + offset[j].y};
        Point b1{pts[j].x - offset[j].x, pts[j].y - offset[j].y};
        const double length = std::hypot(pts[j].x - pts[i].x, pts[j].y - pts[i].y);
        // Width 10 allows sections of 30, so a segment of 100 becomes 4 sections of 25. At the
        // limit of 256 the sections grow longer instead.
        const int sections = std::clamp(static_cast<int>(std::ceil(length / sectionLength)), 1, 256);
        auto lerp = [](Point p, Point q, double t) { return Point{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
        Point p0 = a0, p1 = a1;
        for (int k = 1; k <= sections; ++k) {
            const double t = static_cast<double>(k) / sections;
            // The last section ends on the computed corner itself, which is also where the next
            // segment starts; an interpolated one could round differently and leave a crack.
            Point q0 = k == sections ? b0 : lerp(a0, b0, t), q1 = k == sections ? b1 : lerp(a1, b1, t);
            out.insert(out.end(), {p0, q0, q1, p0, q1, p1});
            p0 = q0, p1 = q1;
        }
    }
    return out;
}

bool isConvex(std::span<const Point> polygon) {
    std::vector<Point> pts = withoutRepeats(polygon, true);
    const size_t n = pts.size();
    if (n < 3) return false;
    // Every turn the same way, and once round in all: a star turns one way too, but twice round.
    double sign = 0, turning = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % n];
        const Point& c = pts[(i + 2) % n];
        double turn = cross(a, b, c);
        if (turn != 0) {
            if (sign == 0) sign = turn;
            if ((turn > 0) != (sign > 0)) return false;
        }
        double in = std::atan2(b.y - a.y, b.x - a.x), out = std::atan2(c.y - b.y, c.x - b.x);
        // The raw difference jumps where atan2 wraps: from 170 to -170 degrees it is -340, which
        // the loops bring back to 20.
        double d = out - in;
        while (d > std::numbers::pi) d -= 2 * std::numbers::pi;
        while (d < -std::numbers::pi) d += 2 * std::numbers::pi;
        turning += d;
    }
    // A square's turns add up to 2 pi, a five-pointed star's to 4 pi. If sign is still 0 the
    // points lie on one line and enclose nothing.
    return sign != 0 && std::abs(std::abs(turning) - 2 * std::numbers::pi) < 1e-6;
}

void convexTriangles(std::span<const Point> outline, std::vector<Point>& out) {
    const size_t n = outline.size();
    if (n < 3) return;
    size_t top = 0, bottom = 0;
    for (size_t i = 1; i < n; ++i) {
        if (outline[i].y < outline[top].y) top = i;
        if (outline[i].y > outline[bottom].y) bottom = i;
    }
    auto emit = [&](Point p, Point q, Point r) {
        // Triangles collapse at the top, where both chains start from one point, and along flat
        // edges; these are left out.
        if (cross(p, q, r) != 0) out.insert(out.end(), {p, q, r});
    };
    auto onEdge = [](Point p, Point q, double y) {
        if (q.y == p.y) return q;
        double t = std::clamp((y - p.y) / (q.y - p.y), 0.0, 1.0);
        return Point{p.x + (q.x - p.x) * t, y};
    };
    // Two chains from the top to the bottom, one each way round. At every vertex of either chain
    // the shape is cut across, so it falls into bands one step tall, two triangles each.
    size_t a = top, b = top;
    Point pa = outline[top], pb = outline[top];
    while (a != bottom || b != bottom) {
        const size_t nextA = (a + 1) % n, nextB = (b + n - 1) % n;
        // The chain whose next vertex is higher moves on; the other is only cut at that height and
        // keeps its index, so its own vertex still gets a turn. For the square (0,0), (10,0),
        // (10,10), (0,10) the first step runs along the top and emits nothing, the second reaches
        // y = 10 and emits both triangles, and the rest add no area.
        const bool stepA = a != bottom && (b == bottom || outline[nextA].y <= outline[nextB].y);
        const double y = stepA ? outline[nextA].y : outline[nextB].y;
        const Point qa = stepA ? outline[nextA] : (a == bottom ? outline[a] : onEdge(outline[a], outline[nextA], y));
        const Point qb = !stepA ? outline[nextB] : (b == bottom ? outline[b] : onEdge(outline[b], outline[nextB], y));
        emit(pa, pb, qa);
        emit(pb, qb, qa);
        pa = qa, pb = qb;
        if (stepA) {
            a = nextA;
        } else {
            b = nextB;
        }
    }
}

std::vector<Point> fillTriangles(const ShapeMesh& mesh) {
    if (!mesh.convexFill) return mesh.fill;
    std::vector<Point> out;
    convexTriangles(mesh.fill, out);
    return out;
}

ShapeMesh tessellate(const ShapeDef& shape) {
    ShapeMesh mesh;
    // A zero width is the editor's hairline: one pixel wide at the shape's own scale.
    const double lineWidth = shape.lineWidth > 0 ? shape.lineWidth : 1;
    if (shape.kind == ShapeKind::Polyline) {
        if (shape.line) mesh.stroke = strokePath(shape.points, lineWidth, false);
        return mesh;
    }
    std::vector<Point> outline = shapeOutline(shape);
    if (shape.fill && outline.size() >= 3) {
        // The other kinds are convex by construction, so only a free polygon needs the test.
        if (shape.kind != ShapeKind::Poly || isConvex(outline)) {
            mesh.convexFill = true;
            mesh.fill = outline;
        } else {
            mesh.fill = triangulatePolygon(outline);
        }
    }
    if (shape.line) mesh.stroke = strokePath(outline, lineWidth, true);
    return mesh;
}

double triangleArea(std::span<const Point> triangles) {
    double sum = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Taken as absolute per triangle, so opposite windings do not cancel out; overlapping
        // triangles are counted twice.
        sum += std::abs(cross(triangles[i], triangles[i + 1], triangles[i + 2])) / 2;
    }
    return sum;
}

}  // namespace rt::desktop
