// What one frame of the stage shows, flattened for a back end to draw: shapes and laid-out text
// runs in stage order (bottom first), each with its full transform and colour.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/color_transform.h"
#include "runtime/core/geometry.h"
#include "runtime/core/text_format.h"
#include "runtime/library/symbol.h"

namespace rt {

// One run of text in one style, placed in the field's own space (origin: the run's top-left).
struct DrawTextRun {
    TextStyle style;
    std::string text;  // UTF-8, no line breaks
    Point origin;
    double width = 0;  // as laid out by the runtime's text measure
};

struct DrawItem {
    enum class Kind { Shape, Text };
    Kind kind = Kind::Shape;
    const ShapeDef* shape = nullptr;  // Kind::Shape; owned by the library or the shape object
    std::vector<DrawTextRun> runs;    // Kind::Text
    Rect clip;                        // Kind::Text: the field's box in its own space
    Matrix matrix;                    // own space to stage pixels
    // Every colour transform from the stage down, concatenated, with every alpha on the way folded
    // into alphaMultiplier.
    ColorTransform color;
};

struct DrawList {
    std::vector<DrawItem> items;
    void clear() { items.clear(); }
};

}  // namespace rt
