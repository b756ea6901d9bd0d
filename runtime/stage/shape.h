// A drawn shape: a rectangle, rounded rectangle, ellipse, polygon or polyline from the clip data
// (shared with the library) or made by code. Shapes take no pointer events of their own: a press
// on one goes to the nearest enabled clip around it.
#pragma once

#include <memory>

#include "runtime/library/symbol.h"
#include "runtime/stage/display_object.h"

namespace rt {

class Shape : public DisplayObject {
public:
    explicit Shape(std::shared_ptr<const ShapeDef> def);

    const ShapeDef& def() const { return *def_; }
    const std::shared_ptr<const ShapeDef>& defPtr() const { return def_; }
    void setDef(std::shared_ptr<const ShapeDef> def) { def_ = std::move(def); }

    Rect localBounds() const override { return def_->bounds(); }
    bool hitsOwnContent(Point local) const override;
    void collectDraw(DrawList& out, const Matrix& m, const ColorTransform& c) const override;

private:
    std::shared_ptr<const ShapeDef> def_;
};

// Whether a point in the shape's own space lies on it (fill area, or within half the stroke).
bool shapeContains(const ShapeDef& def, Point p);

}  // namespace rt
