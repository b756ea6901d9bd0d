// The symbol library's data model: what a clip of the editor is made of, as loaded from
// assets/clips/*.clips.json. Frame numbers are 1-based over the whole timeline of the symbol.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/color_transform.h"
#include "runtime/core/geometry.h"
#include "runtime/core/text_format.h"
#include "runtime/tween/ease.h"

namespace rt {

enum class ShapeKind { Rect, RoundRect, Ellipse, Poly, Polyline };

struct ShapeDef {
    ShapeKind kind = ShapeKind::Rect;
    Rect box;                    // rect, roundRect, ellipse
    double radius = 0;           // roundRect corners
    std::vector<Point> points;   // poly (closed, filled), polyline (open, stroked)
    std::optional<uint32_t> fill;  // 0xRRGGBB; none: not filled
    double fillAlpha = 1;
    std::optional<uint32_t> line;  // stroke colour; none: no stroke
    double lineAlpha = 1;
    double lineWidth = 1;

    // Bounds in the shape's own space, strokes included.
    Rect bounds() const;
    bool operator==(const ShapeDef&) const = default;
};

enum class AutoSize { None, Left, Center, Right };

struct TextDef {
    std::string text;
    TextStyle style;
    Rect box;  // the field's box in its own space
    AutoSize autoSize = AutoSize::None;
    bool wordWrap = false;
    bool multiline = false;
    bool operator==(const TextDef&) const = default;
};

// One key of a placement's transform; the ease applies from this key to the next.
struct PlacementKey {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    ColorTransform color;
    Ease ease = Ease::Linear;
    bool operator==(const PlacementKey&) const = default;
};

struct Placement {
    enum class Kind { Symbol, Shape, Text };
    Kind kind = Kind::Symbol;
    std::string name;    // instance name, may be empty
    std::string symbol;  // Kind::Symbol
    ShapeDef shape;      // Kind::Shape
    TextDef text;        // Kind::Text
    int from = 1, to = 1;              // frame span, inclusive
    std::vector<PlacementKey> keys;    // at least one, sorted, the first at `from`
    bool visible = true;
    bool operator==(const Placement&) const = default;
};

// A sound on the timeline. An event sound plays once each time its frame is entered; a stream sound
// plays while the timeline plays within [frame, to] and stops on stop(), on leaving the span and on
// removal of its clip.
struct TimelineSound {
    int frame = 1;
    int to = 1;
    std::string path;
    bool stream = false;
    int plays = 1;
    double volume = 1;
    bool operator==(const TimelineSound&) const = default;
};

struct SceneDef {
    std::string name;
    int first = 1;  // first frame over the whole timeline
    int count = 1;
    bool operator==(const SceneDef&) const = default;
};

struct SymbolDef {
    std::string name;       // library name
    std::string className;  // linked class; empty for art-only symbols
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;  // label -> frame
    std::vector<SceneDef> scenes;                    // never empty once loaded: covers 1..frames
    std::vector<int> stops;                          // frames whose entry stops the timeline
    std::vector<Placement> placements;               // depth order, bottom first
    std::vector<TimelineSound> sounds;
    std::string file;                                // the file it came from, for messages
    bool operator==(const SymbolDef&) const = default;
};

}  // namespace rt
