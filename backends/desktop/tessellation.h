// Shapes of the clip library cut up for drawing, once per definition. Convex fills keep their
// outline and are cut into triangles after the transform, in rows down the screen: a software
// rasteriser visits every pixel of each triangle's bounding box, and long thin triangles turned
// on the screen would make it visit many times the shape's area.
#pragma once

#include <span>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/library/symbol.h"

namespace rt::desktop {

// In the shape's own space. Triangle lists hold three points per triangle.
struct ShapeMesh {
    bool convexFill = false;    // fill is an outline, to be cut by convexTriangles() once placed
    std::vector<Point> fill;    // drawn in the fill colour
    std::vector<Point> stroke;  // triangles, drawn over the fill in the line colour
};

ShapeMesh tessellate(const ShapeDef& shape);

// The closed outline of a filled shape (rect, roundRect, ellipse, poly), without a repeated first point.
std::vector<Point> shapeOutline(const ShapeDef& shape);

// Ear clipping of a simple polygon, convex or not, in either winding.
std::vector<Point> triangulatePolygon(std::span<const Point> polygon);

// Quads of the given width centred on a path, one per segment, mitred at the joins. Long segments
// come in sections a few widths long, which cost a rasteriser less when drawn at a slant.
std::vector<Point> strokePath(std::span<const Point> path, double width, bool closed);

// A convex outline (either winding) cut into triangles from its top down to its bottom, appended.
void convexTriangles(std::span<const Point> outline, std::vector<Point>& out);

// The fill as triangles in the shape's own space.
std::vector<Point> fillTriangles(const ShapeMesh& mesh);

bool isConvex(std::span<const Point> polygon);

// Sum of the triangles' areas, for checks.
double triangleArea(std::span<const Point> triangles);

}  // namespace rt::desktop
