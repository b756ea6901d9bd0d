// The clip library loader: each rule of the clip files with the exact line it reports, a full
// symbol read back with its defaults filled, and the checks that span files (references, loops).
#include "runtime/library/library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rt {
namespace {

// One symbol "s" in t.clips.json; `body` is the rest of its object.
std::string oneSymbol(const std::string& body) {
    // The comma is added only when there is a body, so `body` must be bare members without outer
    // braces or a leading comma. With "frames":0 the result is
    // {"symbols":[{"name":"s","frames":0}]}.
    return R"({"symbols":[{"name":"s")" + (body.empty() ? "" : "," + body) + "}]}";
}
// A symbol of `frames` frames with one placement holding `fields`.
std::string placed(const std::string& fields, int frames = 1) {
    // The fields go unchecked between one pair of braces, so a caller can write },{ in the middle
    // to get a second placement, as the row on equal instance names does.
    return R"("frames":)" + std::to_string(frames) + R"(,"placements":[{)" + fields + "}]";
}
// Enough content to make a placement valid, so a row that adds one bad key to it fails for that
// key alone.
const std::string kBox = R"("shape":{"kind":"rect","width":1,"height":1,"fill":"#000000"})";
std::string shape(const std::string& fields) { return placed(R"("shape":{)" + fields + "}"); }
// Width and height are supplied here, so a row needs to give only the field it breaks.
std::string text(const std::string& fields) { return placed(R"("text":{"width":1,"height":1,)" + fields + "}"); }
// With the default of one frame, a sound on frame 2 is already past the end; rows that need room
// pass a larger count.
std::string sound(const std::string& fields, int frames = 1) {
    return R"("frames":)" + std::to_string(frames) + R"(,"sounds":[{)" + fields + "}]";
}

// Loads text that must fail and returns its messages. It also holds the loader to giving no
// library at all on an error, never a partly read one. The checks are not fatal, so the caller
// still gets to compare the lines.
std::vector<std::string> errorsOf(const std::string& json) {
    // The second argument is the file name that the messages start with.
    LoadResult r = Library::loadText(json, "t.clips.json");
    EXPECT_EQ(r.library, nullptr);
    EXPECT_FALSE(r.ok());
    return r.errors;
}

TEST(LibraryRules, EachBrokenRuleReportsExactlyItsLine) {
    // Frames count from 1 and both ends of a span belong to it, while array positions in the
    // messages count from 0. In the row on equal instance names the spans are 1-3 and 3-5, which
    // share just one frame, hence "on frames 3-3" and the report against placements[1], the later
    // of the two.
    struct Case {
        const char* rule;
        // What a row leaves out takes its default. A body without "frames" has one frame, so a
        // label on 0 is before the first frame, and stops of [1,1] are in range and fail only for
        // the repeat. Frame counts have two upper limits: 1e10 does not fit an int and is out of
        // range, while 2000000 fits but is above the cap of 1000000.
        std::string body;
        // The text gives the path to the value, then the value itself and the limit it breaks. Two
        // scenes of 2 frames in a symbol of 5 read "sum to 4, the symbol has 5 frames".
        std::string error;  // after "t.clips.json: s: "
    } cases[] = {
        {"frames at least 1", R"("frames":0)", "frames: must be at least 1, not 0"},
        {"frames whole", R"("frames":2.5)", "frames: 2.5 is not a whole number"},
        {"frames a number", R"("frames":"3")", "frames: must be a whole number, not a string"},
        {"frames in int range", R"("frames":1e10)", "frames: 10000000000 is out of range"},
        {"frames bounded", R"("frames":2000000)", "frames: 2000000 is more than 1000000"},
        {"unknown symbol key", R"("frmaes":3)", "frmaes: unknown key"},
        {"class not empty", R"("class":"")", "class: must not be empty"},
        {"label past last frame", R"("frames":10,"labels":{"open":11})", "labels.open: 11 is past the last frame 10"},
        {"label before frame 1", R"("labels":{"open":0})", "labels.open: 0 is before the first frame 1"},
        {"one label a frame", R"("frames":3,"labels":{"a":2,"b":2})", "labels.b: frame 2 already carries label \"a\""},
        {"labels unique", R"("frames":2,"labels":{"a":1,"a":2})", "labels.a: duplicate key"},
        {"labels an object", R"("labels":["a"])", "labels: must be an object, not an array"},
        {"scenes sum to frames", R"("frames":5,"scenes":[{"name":"A","frames":2},{"name":"B","frames":2}])",
         "scenes: frame counts sum to 4, the symbol has 5 frames"},
        {"scene frames at least 1", R"("scenes":[{"name":"A","frames":0}])", "scenes[0].frames: must be at least 1, not 0"},
        {"scene names unique", R"("frames":2,"scenes":[{"name":"A","frames":1},{"name":"A","frames":1}])",
         "scenes[1].name: \"A\" is also scenes[0]"},
        {"scene needs a name", R"("scenes":[{"frames":1}])", "scenes[0].name: missing"},
        {"scenes not empty", R"("scenes":[])", "scenes: must not be empty; leave it out for one scene"},
        {"stop within frames", R"("frames":2,"stops":[3])", "stops[0]: 3 is past the last frame 2"},
        {"stop once", R"("stops":[1,1])", "stops[1]: frame 1 is listed twice"},
        {"placement holds something", R"("placements":[{"name":"x"}])", "placements[0]: needs one of symbol, shape, text"},
        {"placement holds one thing", placed(R"("symbol":"s",)" + kBox),
         "placements[0]: holds more than one of symbol, shape, text"},
        {"placement key known", placed(kBox + R"(,"form":1)"), "placements[0].form: unknown key"},
        {"from within frames", placed(kBox + R"(,"from":0)", 3), "placements[0].from: 0 is before the first frame 1"},
        {"to within frames", placed(kBox + R"(,"to":12)", 10), "placements[0].to: 12 is past the last frame 10"},
        {"to not before from", placed(kBox + R"(,"from":5,"to":3)", 10), "placements[0].to: 3 is before from 5"},
        {"visible a boolean", placed(kBox + R"(,"visible":1)"), "placements[0].visible: must be true or false, not a number"},
        {"symbol name not empty", placed(R"("symbol":"")"), "placements[0].symbol: must not be empty"},
        {"keys not empty", placed(kBox + R"(,"keys":[])"), "placements[0].keys: must not be empty; leave it out for one identity key"},
        {"first key on from", placed(kBox + R"(,"from":2,"keys":[{"frame":3}])", 3),
         "placements[0].keys[0].frame: 3 is not the placement's first frame 2"},
        {"keys rising", placed(kBox + R"(,"keys":[{"frame":1},{"frame":1}])", 3),
         "placements[0].keys[1].frame: 1 is not after the previous key's frame 1"},
        {"keys within span", placed(kBox + R"(,"to":3,"keys":[{},{"frame":4}])", 5),
         "placements[0].keys[1].frame: 4 is past the placement's last frame 3"},
        {"later keys name their frame", placed(kBox + R"(,"keys":[{},{"x":1}])", 2), "placements[0].keys[1].frame: missing"},
        {"curve known", placed(kBox + R"(,"keys":[{"ease":"quadout"}])"),
         "placements[0].keys[0].ease: \"quadout\" is not a curve name"},
        {"alpha within 0-1", placed(kBox + R"(,"keys":[{"alpha":1.5}])"),
         "placements[0].keys[0].alpha: must be within 0-1, not 1.5"},
        {"key field a number", placed(kBox + R"(,"keys":[{"x":"1"}])"), "placements[0].keys[0].x: must be a number, not a string"},
        {"key field known", placed(kBox + R"(,"keys":[{"alpah":1}])"), "placements[0].keys[0].alpah: unknown key"},
        {"colour channel known", placed(kBox + R"(,"keys":[{"color":{"rr":1}}])"),
         "placements[0].keys[0].color.rr: unknown key"},
        {"instance names apart", placed(kBox + R"(,"name":"a","to":3},{)" + kBox + R"(,"name":"a","from":3)", 5),
         "placements[1].name: \"a\" is also the name of placements[0] on frames 3-3"},
        {"shape kind known", shape(R"("kind":"circle","width":1,"height":1,"fill":"#000000")"),
         "placements[0].shape.kind: \"circle\" is not one of rect, roundRect, ellipse, poly, polyline"},
        {"colour #rrggbb", shape(R"("kind":"rect","width":1,"height":1,"fill":"#12345g")"),
         "placements[0].shape.fill: \"#12345g\" is not a colour #rrggbb"},
        {"width not negative", shape(R"("kind":"ellipse","width":-1,"height":1,"fill":"#000000")"),
         "placements[0].shape.width: must be at least 0, not -1"},
        {"box needs a width", shape(R"("kind":"rect","height":1,"fill":"#000000")"), "placements[0].shape.width: missing"},
        {"radius not negative", shape(R"("kind":"roundRect","width":1,"height":1,"radius":-1,"fill":"#000000")"),
         "placements[0].shape.radius: must be at least 0, not -1"},
        {"radius only on roundRect", shape(R"("kind":"rect","width":1,"height":1,"radius":2,"fill":"#000000")"),
         "placements[0].shape.radius: unknown key for a rect"},
        {"poly of 3 points", shape(R"("kind":"poly","points":[[0,0],[1,1]],"fill":"#000000")"),
         "placements[0].shape.points: a poly needs at least 3 points, not 2"},
        {"polyline of 2 points", shape(R"("kind":"polyline","points":[[0,0]],"line":"#000000")"),
         "placements[0].shape.points: a polyline needs at least 2 points, not 1"},
        {"point a pair", shape(R"("kind":"polyline","points":[[0,0],[1]],"line":"#000000")"),
         "placements[0].shape.points[1]: must be [x, y]"},
        {"polyline not filled", shape(R"("kind":"polyline","points":[[0,0],[1,1]],"fill":"#000000","line":"#000000")"),
         "placements[0].shape.fill: unknown key for a polyline"},
        {"line width above 0", shape(R"("kind":"rect","width":1,"height":1,"line":"#000000","lineWidth":0)"),
         "placements[0].shape.lineWidth: must be greater than 0, not 0"},
        {"fill alpha within 0-1", shape(R"("kind":"rect","width":1,"height":1,"fill":"#000000","fillAlpha":-0.5)"),
         "placements[0].shape.fillAlpha: must be within 0-1, not -0.5"},
        {"shape drawn", shape(R"("kind":"rect","width":1,"height":1)"), "placements[0].shape: has neither fill nor line"},
        {"polyline drawn", shape(R"("kind":"polyline","points":[[0,0],[1,1]])"), "placements[0].shape: has no line"},
        {"text size above 0", text(R"("size":0)"), "placements[0].text.size: must be greater than 0, not 0"},
        {"text align known", text(R"("align":"middle")"), "placements[0].text.align: \"middle\" is not one of left, center, right"},
        {"text autoSize known", text(R"("autoSize":"both")"),
         "placements[0].text.autoSize: \"both\" is not one of none, left, center, right"},
        {"text font not empty", text(R"("font":"")"), "placements[0].text.font: must not be empty"},
        {"text key known", text(R"("colour":"#ffffff")"), "placements[0].text.colour: unknown key"},
        {"sound frame within frames", sound(R"("frame":2,"path":"a.mp3")"), "sounds[0].frame: 2 is past the last frame 1"},
        {"sound to not before frame", sound(R"("frame":2,"to":1,"path":"a.mp3")", 3), "sounds[0].to: 1 is before frame 2"},
        {"sound plays at least 1", sound(R"("frame":1,"path":"a.mp3","plays":0)"), "sounds[0].plays: must be at least 1, not 0"},
        {"sound volume within 0-1", sound(R"("frame":1,"path":"a.mp3","volume":2)"), "sounds[0].volume: must be within 0-1, not 2"},
        {"sound needs a path", sound(R"("frame":1)"), "sounds[0].path: missing"},
        {"sound path relative", sound(R"("frame":1,"path":"/a.mp3")"),
         "sounds[0].path: \"/a.mp3\" must be relative to the game folder"},
        {"sound path stays inside", sound(R"("frame":1,"path":"a/../../b.mp3")"),
         "sounds[0].path: \"a/../../b.mp3\" must not step out of the game folder with .."},
        {"sound path uses /", sound(R"("frame":1,"path":"a\\b.mp3")"), "sounds[0].path: \"a\\b.mp3\" must use / between folders"},
        {"placed symbol exists", placed(R"("symbol":"ghost")"), "placements[0].symbol: no symbol \"ghost\" in the library"},
        {"no symbol inside itself", placed(R"("symbol":"s")"), "placements[0].symbol: placing \"s\" makes a loop: s -> s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The whole list is compared, so a second message caused by the first fault fails the row
        // as well. For example, the row with both a symbol and a shape places "s" inside "s", yet
        // must report only that it holds more than one thing and not a loop too.
        EXPECT_EQ(errorsOf(oneSymbol(c.body)), std::vector<std::string>{"t.clips.json: s: " + c.error});
    }
}

// A message has a slot for the symbol and one for the key, and "-" fills a slot that does not
// apply. Where an entry has no usable name, its position, symbols[0], stands in. Once the name is
// read it is used, as in the row with "frames" given twice. A repeated name or class is reported
// at the later symbol and points back to the earlier one's file.
TEST(LibraryRules, FileLevelFaultsNameTheFileAndWhereTheyCanTheSymbol) {
    struct Case {
        const char* json;
        // The complete line this time, file name included, because the symbol slot differs between
        // rows.
        const char* error;
    } cases[] = {
        {R"([])", "t.clips.json: -: -: must be an object with \"symbols\", not an array"},
        {R"({})", "t.clips.json: -: symbols: missing"},
        {R"({"symbols":{}})", "t.clips.json: -: symbols: must be an array, not an object"},
        {R"({"symbols":[],"symbol":[]})", "t.clips.json: -: symbol: unknown key"},
        {R"({"symbols":[7]})", "t.clips.json: symbols[0]: -: must be an object, not a number"},
        {R"({"symbols":[{"frames":1}]})", "t.clips.json: symbols[0]: name: missing"},
        {R"({"symbols":[{"name":""}]})", "t.clips.json: symbols[0]: name: must not be empty"},
        {R"({"symbols":[{"name":"a","frames":1,"frames":2}]})", "t.clips.json: a: frames: duplicate key"},
        {R"({"symbols":[{"name":"a"},{"name":"a"}]})", "t.clips.json: a: name: also defined in t.clips.json"},
        {R"({"symbols":[{"name":"a","class":"K"},{"name":"b","class":"K"}]})",
         "t.clips.json: b: class: \"K\" is also the class of a (t.clips.json)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(errorsOf(c.json), std::vector<std::string>{c.error});
    }
}

TEST(LibraryRules, TextThatIsNotJsonIsOneErrorWithThePlace) {
    // Four ways to fail before a symbol can be read: no text at all, text that breaks off, a byte
    // that is not valid UTF-8 inside a name, and a number too large for a double.
    for (const char* bad : {"", R"({"symbols":[)", "{\"symbols\":[{\"name\":\"\xff\"}]}", R"({"symbols":[{"name":"s","frames":1e999}]})"}) {
        SCOPED_TRACE(bad);
        std::vector<std::string> errors = errorsOf(bad);
        // Fatal, since the first message is read next.
        ASSERT_EQ(errors.size(), 1u);
        // Only the start is compared; what follows is the parser's own wording.
        EXPECT_EQ(errors[0].rfind("t.clips.json: -: -: not JSON: ", 0), 0u) << errors[0];
    }
    // In {"symbols":[}]} the opening bracket is character 12, so the brace that should not be
    // there is at column 13.
    EXPECT_NE(errorsOf(R"({"symbols":[}})")[0].find("line 1, column 13"), std::string::npos);
}

// Two faulty files are loaded together, and the faults of both must come back in one list. In the
// first, the frame count is 0, so the label on 5 and the placement's end on 9 have no valid count
// to be measured against and must stay unreported. The path, the volume and the missing symbol do
// not depend on the count and are still reported.
TEST(LibraryRules, AllErrorsOfAllFilesAreCollectedWithoutKnockOnErrors) {
    // The bad frame count must not make the label and span judged against a default of 1 frame.
    LoadResult r = Library::loadTexts({
        {"a.clips.json", R"({"symbols":[{"name":"a","frames":0,"labels":{"x":5},"placements":[{"symbol":"ghost","to":9}],
                              "sounds":[{"frame":1,"path":"../x.mp3","volume":2}]}]})"},
        {"b.clips.json", R"({"symbols":[{"name":"b","bogus":1}]})"},
    });
    EXPECT_EQ(r.library, nullptr);
    // The order is part of the check. Each file's own faults come first, file by file; the missing
    // symbol belongs to a.clips.json but stands last, because references can be judged only when
    // all files have been read.
    EXPECT_EQ(r.errors, (std::vector<std::string>{
                            "a.clips.json: a: frames: must be at least 1, not 0",
                            "a.clips.json: a: sounds[0].path: \"../x.mp3\" must not step out of the game folder with ..",
                            "a.clips.json: a: sounds[0].volume: must be within 0-1, not 2",
                            "b.clips.json: b: bogus: unknown key",
                            "a.clips.json: a: placements[0].symbol: no symbol \"ghost\" in the library",
                        }));
}

// Reads one rich symbol and one bare one. The first leaves out a value here and there to show what
// fills the gap; the second, "art", has only a name and shows the defaults of a whole symbol.
TEST(LibraryLoad, AValidSymbolReadsBackWithDefaultsFilled) {
    LoadResult r = Library::loadText(R"({"symbols":[
        {"name":"holder","class":"Holder","frames":10,"labels":{"open":2,"shut":9},
         "scenes":[{"name":"Start","frames":6},{"name":"Game","frames":4}],
         "stops":[10,1],
         "placements":[
           {"name":"cover","symbol":"art","from":2,"visible":false,
            "keys":[{"x":5,"ease":"strongOut","color":{"rm":0.5,"ao":10}},
                    {"frame":6,"alpha":0.5},
                    {"frame":10,"x":7,"color":{"gm":0}}]},
           {"shape":{"kind":"roundRect","x":1,"y":2,"width":30,"height":40,"radius":4,"fill":"#FF8000",
                     "line":"#000000","lineAlpha":0.5,"lineWidth":2}},
           {"name":"label","to":4,"text":{"text":"Hi","size":20,"color":"#ffffff","bold":true,"align":"center",
                                           "width":200,"height":30,"autoSize":"left","multiline":true}},
           {"name":"label","from":5,"shape":{"kind":"polyline","points":[[0,0],[10,5]],"line":"#00ff00"}}],
         "sounds":[{"frame":2,"path":"assets/sound/x.mp3","stream":true,"plays":2,"volume":0.5}]},
        {"name":"art"}]})",
                                     "t.clips.json");
    // Prints the first message when the load fails, and stops there because the library is
    // dereferenced next.
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    EXPECT_TRUE(r.errors.empty());
    const Library& lib = *r.library;

    const SymbolDef* h = lib.find("holder");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(lib.findByClass("Holder"), h);
    EXPECT_EQ(h->file, "t.clips.json");
    EXPECT_EQ(h->frames, 10);
    EXPECT_EQ(h->labels, (std::map<std::string, int, std::less<>>{{"open", 2}, {"shut", 9}}));
    // A scene is its name, first frame and length. Only the length is in the text: "Start" takes
    // frames 1 to 6, so "Game" begins at 1 + 6 = 7.
    EXPECT_EQ(h->scenes, (std::vector<SceneDef>{{"Start", 1, 6}, {"Game", 7, 4}}));
    // Written as [10,1] and read back rising.
    EXPECT_EQ(h->stops, (std::vector<int>{1, 10}));
    ASSERT_EQ(h->placements.size(), 4u);

    // Keys: the first on `from`, each later one repeating what it leaves out.
    const Placement& cover = h->placements[0];
    EXPECT_EQ(cover.kind, Placement::Kind::Symbol);
    EXPECT_EQ(cover.symbol, "art");
    EXPECT_EQ(cover.name, "cover");
    EXPECT_EQ(cover.from, 2);
    // The text gives no end, so the placement lasts to the symbol's last frame.
    EXPECT_EQ(cover.to, 10);
    EXPECT_FALSE(cover.visible);
    PlacementKey k0;
    // The first key names no frame and takes the placement's first, 2, not frame 1 of the symbol.
    k0.frame = 2;
    k0.x = 5;
    // "strongOut" is another name for the quint curve.
    k0.ease = Ease::QuintOut;
    k0.color.redMultiplier = 0.5;
    k0.color.alphaOffset = 10;
    // Starting from a copy of the previous key states the rule under test: x 5, the curve and the
    // colour carry over, and only the frame and alpha differ.
    PlacementKey k1 = k0;
    k1.frame = 6;
    k1.alpha = 0.5;
    PlacementKey k2 = k1;
    k2.frame = 10;
    k2.x = 7;
    // The colour carries over channel by channel. The last key gives only "gm", which sets green
    // to 0 and leaves the red multiplier 0.5 and the alpha offset 10 from the first key in place.
    k2.color.greenMultiplier = 0;
    EXPECT_EQ(cover.keys, (std::vector<PlacementKey>{k0, k1, k2}));

    const Placement& box = h->placements[1];
    EXPECT_EQ(box.kind, Placement::Kind::Shape);
    EXPECT_EQ(box.from, 1);
    EXPECT_EQ(box.to, 10);
    // A placement without keys gets one default key, on frame 1 here because that is where the
    // placement starts.
    EXPECT_EQ(box.keys, std::vector<PlacementKey>{PlacementKey{}});
    // Fields not set here, such as the fill's alpha, must equal the struct's own defaults, so this
    // comparison covers them too.
    ShapeDef wantBox;
    wantBox.kind = ShapeKind::RoundRect;
    wantBox.box = {1, 2, 30, 40};
    wantBox.radius = 4;
    // Written as #FF8000; capital hex digits are accepted.
    wantBox.fill = 0xff8000;
    wantBox.line = 0x000000;
    wantBox.lineAlpha = 0.5;
    wantBox.lineWidth = 2;
    EXPECT_EQ(box.shape, wantBox);

    const Placement& label = h->placements[2];
    EXPECT_EQ(label.kind, Placement::Kind::Text);
    EXPECT_EQ(label.to, 4);
    TextDef wantText;
    wantText.text = "Hi";
    wantText.style.size = 20;
    wantText.style.color = 0xffffff;
    wantText.style.bold = true;
    wantText.style.align = TextAlign::Center;
    // The text has no x or y, so both are 0.
    wantText.box = {0, 0, 200, 30};
    wantText.autoSize = AutoSize::Left;
    wantText.multiline = true;
    EXPECT_EQ(label.text, wantText);

    // Same instance name, frames 1-4 and 5-10: never on stage together, so allowed.
    const Placement& line = h->placements[3];
    EXPECT_EQ(line.name, "label");
    EXPECT_EQ(line.from, 5);
    ASSERT_EQ(line.keys.size(), 1u);
    // The default key follows the placement's start, so it sits on 5 here and not on 1.
    EXPECT_EQ(line.keys[0].frame, 5);
    EXPECT_EQ(line.shape.points, (std::vector<Point>{{0, 0}, {10, 5}}));

    // The second 2 is the sound's end frame. It is not in the text and is filled with the start
    // frame.
    EXPECT_EQ(h->sounds, (std::vector<TimelineSound>{{2, 2, "assets/sound/x.mp3", true, 2, 0.5}}));

    const SymbolDef* art = lib.find("art");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->frames, 1);
    // A symbol without scenes still gets one, named "Scene 1", over all its frames.
    EXPECT_EQ(art->scenes, (std::vector<SceneDef>{{"Scene 1", 1, 1}}));
    EXPECT_TRUE(art->className.empty());
    // "art" has an empty class name but must not be found by it, or a lookup with no class would
    // return an arbitrary symbol.
    EXPECT_EQ(lib.findByClass(""), nullptr);
    // Names and classes are looked up apart: "Holder" is the class, "holder" the name.
    EXPECT_EQ(lib.find("Holder"), nullptr);

    std::vector<std::string> order;
    for (const SymbolDef& s : lib) order.push_back(s.name);
    // Iteration keeps the order of the text; sorted by name, "art" would come first.
    EXPECT_EQ(order, (std::vector<std::string>{"holder", "art"}));
}

// Takes one name from each family of curves, with in, out and in-out mixed across them.
// "strongInOut" must give the same curve as quint, as it has no value of its own.
TEST(LibraryLoad, EveryCurveNameIsKnown) {
    struct Case {
        const char* name;
        Ease ease;
    } cases[] = {{"linear", Ease::Linear},       {"quadIn", Ease::QuadIn},         {"cubicInOut", Ease::CubicInOut},
                 {"quartOut", Ease::QuartOut},   {"quintIn", Ease::QuintIn},       {"strongInOut", Ease::QuintInOut},
                 {"sineOut", Ease::SineOut},     {"backInOut", Ease::BackInOut},   {"bounceIn", Ease::BounceIn},
                 {"elasticOut", Ease::ElasticOut}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadResult r = Library::loadText(
            oneSymbol(placed(kBox + R"(,"keys":[{"ease":")" + std::string(c.name) + R"("}])")), "t.clips.json");
        // Stops the test on a failed load, where there would be no library to look into.
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.library->find("s")->placements[0].keys[0].ease, c.ease);
    }
}

TEST(LibraryLoad, FilesOfOneLibraryPlaceEachOthersSymbols) {
    // "popup" uses "cover" before the file that defines it has been read, so references have to
    // wait until all files are in.
    LoadResult r = Library::loadTexts({
        {"a.clips.json", R"({"symbols":[{"name":"popup","class":"Popup","placements":[{"symbol":"cover"}]}]})"},
        {"b.clips.json", R"({"symbols":[{"name":"cover"}]})"},
    });
    ASSERT_TRUE(r.ok());
    // Each symbol remembers the file it came from, even though one library holds them all.
    EXPECT_EQ(r.library->findByClass("Popup")->file, "a.clips.json");
    EXPECT_EQ(r.library->find("cover")->file, "b.clips.json");

    LoadResult twice = Library::loadTexts({
        {"a.clips.json", R"({"symbols":[{"name":"cover"}]})"},
        {"b.clips.json", R"({"symbols":[{"name":"cover"}]})"},
    });
    // The file given later gets the message, and the earlier one is named in it.
    EXPECT_EQ(twice.errors, std::vector<std::string>{"b.clips.json: cover: name: also defined in a.clips.json"});
}

TEST(LibraryLoad, LoopsAreFoundAtAnyDepthAndSharedArtIsNoLoop) {
    // a -> b -> c -> a across files; d places e twice and c; e places c: shared, not a loop.
    LoadResult r = Library::loadTexts({
        {"a.clips.json", R"({"symbols":[{"name":"a","placements":[{"symbol":"b"}]},
                                        {"name":"d","placements":[{"symbol":"e"},{"symbol":"e"},{"symbol":"c"}]}]})"},
        {"b.clips.json", R"({"symbols":[{"name":"b","placements":[{"symbol":"c"}]},
                                        {"name":"e","placements":[{"symbol":"c"}]}]})"},
        {"c.clips.json", R"({"symbols":[{"name":"c","placements":[{"shape":{"kind":"rect","width":1,"height":1,"fill":"#000000"}},
                                                                  {"symbol":"a"}]}]})"},
    });
    // One loop gives one message, not one for each of its three symbols. It is placed where the
    // circle closes, at c's second placement, and the trail starts from a, where the walk began.
    // Although d and e both lead into the same loop, and d places e twice, neither adds a message.
    EXPECT_EQ(r.errors, std::vector<std::string>{
                            "c.clips.json: c: placements[1].symbol: placing \"a\" makes a loop: a -> b -> c -> a"});
}

// A scratch folder of clip files, removed afterwards.
class ClipFolder : public ::testing::Test {
protected:
    // The folder carries the running test's name, so the tests of this fixture do not share files.
    // It is emptied first because a run that broke off would have left its files behind, and a
    // folder load would pick them up.
    void SetUp() override {
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("clips_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the loader opens the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Set in SetUp; write() and path() build on it.
    std::filesystem::path dir_;
};

TEST_F(ClipFolder, LoadsEveryClipFileInNameOrderAndNothingElse) {
    // Written first, and placing a symbol of the other file, so that neither the order of writing
    // nor the reference can explain the order expected below.
    write("b.clips.json", R"({"symbols":[{"name":"fromB","placements":[{"symbol":"fromA"}]}]})");
    write("a.clips.json", R"({"symbols":[{"name":"fromA"}]})");
    write("notes.txt", "not a clip file");
    // Loaded by mistake, this file would be an error for its missing "symbols", so a good result
    // proves it was passed over.
    write("c.json", "{}");
    // A folder whose name ends like a clip file must be passed over as well.
    std::filesystem::create_directories(dir_ / "sub.clips.json");
    LoadResult r = Library::loadDirectory(dir_.string());
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    std::vector<std::string> order;
    // The file is recorded by its bare name, without the folder.
    for (const SymbolDef& s : *r.library) order.push_back(s.name + "@" + s.file);
    EXPECT_EQ(order, (std::vector<std::string>{"fromA@a.clips.json", "fromB@b.clips.json"}));
}

TEST_F(ClipFolder, UnreadableFilesAndFoldersAreErrors) {
    write("a.clips.json", R"({"symbols":[{"name":"a","frames":0}]})");
    // The missing file comes first to show that the loader goes on to the next one and collects
    // its faults too.
    LoadResult r = Library::loadFiles({path("missing.clips.json"), path("a.clips.json")});
    EXPECT_EQ(r.library, nullptr);
    // The line starts with the bare file name, like other messages, and the full path appears only
    // in the text.
    EXPECT_EQ(r.errors, (std::vector<std::string>{"missing.clips.json: -: -: cannot read " + path("missing.clips.json"),
                                                  "a.clips.json: a: frames: must be at least 1, not 0"}));

    // A folder that does not exist comes back as an error in the result rather than as an
    // exception.
    LoadResult none = Library::loadDirectory(path("nowhere"));
    EXPECT_EQ(none.library, nullptr);
    ASSERT_EQ(none.errors.size(), 1u);
    // Just the start is compared, because the reason after it is worded by the system.
    EXPECT_EQ(none.errors[0].rfind(path("nowhere") + ": -: -: cannot read the folder: ", 0), 0u) << none.errors[0];
}

}  // namespace
}  // namespace rt
