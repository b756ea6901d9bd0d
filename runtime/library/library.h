// The clip library: every symbol of the editor's art, read from assets/clips/*.clips.json and checked
// before the game starts, so that a broken file stops the game with a list of what is wrong rather
// than showing up as a missing popup in the middle of a mission.
//
// A clip file is one JSON object (comments below are for the reader; JSON has none):
//
//   { "symbols": [ {
//       "name": "genericPopupHolder",   // required, unique across the library
//       "class": "genericPopupHolder",  // optional linked class, unique across the library
//       "frames": 10,                   // 1..1000000, default 1
//       "labels": {"open": 2},          // label -> frame in 1..frames; at most one label a frame
//       "scenes": [{"name": "Start", "frames": 6}, {"name": "Game", "frames": 4}],
//                                       // counts >= 1 summing to frames, names unique;
//                                       // absent: one scene "Scene 1" over every frame
//       "stops": [1, 10],               // frames whose entry stops the timeline, each once
//       "placements": [ ... ],          // bottom first, see below
//       "sounds": [{"frame": 1, "to": 10, "path": "assets/sound/x.mp3", "stream": false,
//                   "plays": 1, "volume": 1}]
//   } ] }
//
// A placement holds exactly one of "symbol" (a symbol's name), "shape" or "text":
//   {"name": "popup_cover", "symbol": "coverArt", "from": 1, "to": 10, "visible": true,
//    "keys": [{"frame": 1, "x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1,
//              "ease": "quadOut", "color": {"rm": 1, "gm": 1, "bm": 1, "am": 1,
//                                           "ro": 0, "go": 0, "bo": 0, "ao": 0}},
//             {"frame": 10, "alpha": 0.5}]}
//   - "from" defaults to 1 and "to" to the symbol's last frame; 1 <= from <= to <= frames.
//   - Without "keys" there is one identity key at "from". The first key stands on "from" (its
//     "frame" may be left out); later keys name their frame, strictly rising, up to "to". A key's
//     omitted fields, colour channels and ease included, repeat the previous key's; the first
//     key's defaults are the identity and "linear". Alpha is within 0-1.
//   - Curves: linear, quad/cubic/quart/quint/strong (= quint)/sine/back/bounce/elastic, each with
//     In, Out or InOut ("quadOut").
//   - Non-empty instance names are unique among placements whose frame spans overlap.
//   - A placed symbol must exist in some file of the library; a symbol may not contain itself at
//     any depth.
// Shapes ("kind" rect, roundRect, ellipse, poly, polyline):
//   {"kind": "rect", "x": 0, "y": 0, "width": 100, "height": 50, "fill": "#ff0000", "fillAlpha": 1,
//    "line": "#000000", "lineAlpha": 1, "lineWidth": 2}
//   - rect, roundRect, ellipse: width and height required, >= 0; x, y default 0. roundRect also
//     needs "radius" >= 0.
//   - poly: "points": [[0,0],[10,0],[5,8]], at least 3. polyline: at least 2, and it takes no fill.
//   - A shape has a fill or a line (or both). Colours are "#rrggbb"; alphas 0-1, default 1;
//     "lineWidth" > 0, default 1.
// Texts:
//   {"text": "Hello", "font": "Arial", "size": 20, "color": "#ffffff", "bold": false,
//    "italic": false, "align": "left", "x": 0, "y": 0, "width": 200, "height": 30,
//    "autoSize": "none", "wordWrap": false, "multiline": false}
//   - width and height required, >= 0; size > 0 (default 12); font default "Arial", colour
//     default "#000000"; align left/center/right; autoSize none/left/center/right.
// Sounds: "frame" required; "to" defaults to "frame"; plays >= 1; volume 0-1; "path" relative to
// the game folder, with "/" between folders and no ".." part.
//
// Frame numbers are whole; every number is finite. A key no object knows is an error, and so is a
// key written twice in one object: both are typos in hand-written art.
//
// Every error is one line "file: symbol: field: what", for instance
//   popup.clips.json: genericPopupHolder: placements[2].to: 12 is past the last frame 10
// "file" is the file's name without its folder. "symbol" is the symbol's name, or "symbols[3]"
// when it has none; "-" stands for a part that does not apply (a file that is not JSON at all).
// Fields are paths such as placements[3].keys[1].frame, labels.open, scenes[1].frames.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/symbol.h"

namespace rt {

class Library;

struct LoadResult {
    std::shared_ptr<const Library> library;  // null when there is any error
    std::vector<std::string> errors;         // all of them, in file order
    bool ok() const { return library != nullptr; }
};

// One clip file's name (as messages show it) and its text.
struct ClipSource {
    std::string fileName;
    std::string text;
};

class Library {
public:
    using const_iterator = std::vector<SymbolDef>::const_iterator;

    // The files are one library: a symbol of one may place a symbol of another. Never throws on bad
    // data; a file that cannot be read is an error like any other.
    static LoadResult loadFiles(const std::vector<std::string>& paths);
    // Every *.clips.json of the folder, in the order of their names.
    static LoadResult loadDirectory(const std::string& path);
    // The *.clips.json of each folder in turn (each in the order of their names), as one library.
    static LoadResult loadDirectories(const std::vector<std::string>& paths);
    static LoadResult loadText(std::string_view json, std::string fileName);
    static LoadResult loadTexts(const std::vector<ClipSource>& files);

    const SymbolDef* find(std::string_view name) const;
    const SymbolDef* findByClass(std::string_view className) const;

    // The symbols in file order, then in their order within a file.
    const_iterator begin() const { return symbols_.begin(); }
    const_iterator end() const { return symbols_.end(); }
    size_t size() const { return symbols_.size(); }

private:
    explicit Library(std::vector<SymbolDef> symbols);
    static LoadResult finish(std::vector<SymbolDef> symbols, std::vector<std::string> errors);

    std::vector<SymbolDef> symbols_;  // never changed once built: find() hands out pointers
    std::map<std::string, size_t, std::less<>> byName_;
    std::map<std::string, size_t, std::less<>> byClass_;
};

}  // namespace rt
