// Geometry of the library's shapes: the box a drawn shape covers, which hit tests and the bounds of
// the clips around it build on.
#include "runtime/library/symbol.h"

#include <algorithm>

namespace rt {

Rect ShapeDef::bounds() const {
    Rect r;
    if (kind == ShapeKind::Poly || kind == ShapeKind::Polyline) {
        if (points.empty()) return {};
        double l = points[0].x, t = points[0].y, rr = l, b = t;
        for (const Point& p : points) {
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            rr = std::max(rr, p.x);
            b = std::max(b, p.y);
        }
        r = {l, t, rr - l, b - t};
    } else {
        // Shapes made by code may carry negative extents; the loader never lets one through.
        r = box.normalized();
    }
    if (line) {
        // The stroke is centred on the outline, so half of it lies outside.
        double h = lineWidth / 2;
        r = {r.x - h, r.y - h, r.width + lineWidth, r.height + lineWidth};
    }
    return r;
}

}  // namespace rt
