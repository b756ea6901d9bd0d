// Reading one clip file: the JSON parse (catching the repeated keys the parser would otherwise let
// the last one win), then a walk over each symbol that checks every value before it is used.
#include "runtime/library/clip_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "runtime/core/value.h"
#include "runtime/services/game_path.h"
#include "runtime/tween/ease.h"

namespace rt {

// Turns one clip file's JSON into symbol definitions and gathers faults as it goes. readClipFile
// parses the text, reports keys repeated during the parse, checks the outer object, then hands
// each element to one SymbolReader, whose current symbol name and last frame serve the messages
// and the frame checks. A value that fails is usually reported and left at its default, so one
// fault does not hide the next. Symbols can therefore come back together with errors, and a caller
// has to look at both. An error line reads "file: symbol: field: fault", with "-" for an empty
// symbol or field.
std::string clipError(std::string_view file, std::string_view symbol, std::string_view field,
                      std::string_view what) {
    std::string line(file);
    line += ": ";
    line += symbol.empty() ? "-" : symbol;
    line += ": ";
    line += field.empty() ? "-" : field;
    line += ": ";
    line += what;
    return line;
}

namespace {

// Ordered, so that errors come in the order the artist wrote things.
using Json = nlohmann::ordered_json;

// Longer than any clip the game has by far; a bound keeps frame arithmetic downstream in range.
constexpr int kMaxFrames = 1000000;

std::string inQuotes(std::string_view s) {
    std::string r = "\"";
    r += s;
    r += '"';
    return r;
}

std::string str(int64_t n) { return std::to_string(n); }

// Builds the dotted paths that errors show. An empty path gives the bare key, so a symbol's own
// members read "frames", and nested ones "placements[2].from".
std::string member(std::string_view path, std::string_view key) {
    std::string r(path);
    if (!r.empty()) r += '.';
    r += key;
    return r;
}

std::string item(std::string_view path, size_t i) {
    std::string r(path);
    r += '[';
    r += std::to_string(i);
    r += ']';
    return r;
}

// The article is part of the answer because callers put it straight after "must be ..., not ".
std::string kindOf(const Json& v) {
    switch (v.type()) {
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::null: return "null";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "a number";
        default: return "something else";
    }
}

// --- Parsing -------------------------------------------------------------------------------------

// Where a repeated key sits: the symbol (an index into "symbols") and the path within it.
struct RepeatedKey {
    long symbol = -1;  // -1: outside any symbol
    std::string field;
};

// Takes the parser's message when the text is not JSON; nlohmann only hands it to a SAX handler
// when exceptions are off.
struct ParseErrorCatcher : nlohmann::json_sax<Json> {
    // Stays empty unless parse_error runs. The other callbacks return true only to keep the parser
    // moving until it reaches the fault.
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        std::string_view what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where and why.
        if (auto end = what.find("] "); !what.empty() && what.front() == '[' && end != what.npos) {
            what.remove_prefix(end + 2);
        }
        message = what;
        return false;
    }
};

// Parses the text; on failure returns false with the parser's message.
bool parseJson(std::string_view text, Json& out, std::vector<RepeatedKey>& repeated, std::string& error) {
    // One entry for each object or array that is open at this point of the parse; together they
    // spell the path of the current key.
    struct Level {
        bool object = false;
        std::string key;  // object: the key being read
        long index = -1;  // array: the element being read
        std::set<std::string, std::less<>> seen;
    };
    std::vector<Level> stack;
    // The callback only watches. It returns true for each event, because false would make the
    // parser drop that value from the document.
    auto onEvent = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                // An object or array that is itself an array element moves its parent's index
                // before its own level goes on the stack. Indices start at -1, so the first
                // element becomes 0.
                if (!stack.empty() && !stack.back().object) ++stack.back().index;
                stack.push_back({event == Json::parse_event_t::object_start, {}, -1, {}});
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                if (!stack.empty()) stack.pop_back();
                break;
            case Json::parse_event_t::value:
                // Plain values count as elements too; without this, an object that follows them in
                // the same array would get too low an index.
                if (!stack.empty() && !stack.back().object) ++stack.back().index;
                break;
            case Json::parse_event_t::key: {
                const std::string* key = parsed.get_ptr<const std::string*>();
                if (stack.empty() || key == nullptr) break;
                Level& level = stack.back();
                level.key = *key;
                // insert reports whether the key was new to this object. A key written three times
                // is recorded twice.
                if (level.seen.insert(*key).second) break;
                RepeatedKey r;
                size_t start = 0;
                // The bottom levels are then the root object, the "symbols" array and one symbol.
                // Those first two are cut from the path and kept as the symbol's index: a repeated
                // x in the second symbol may give symbol 1 and field "placements[0].keys[0].x".
                if (stack.size() >= 3 && stack[0].object && stack[0].key == "symbols" && !stack[1].object) {
                    r.symbol = stack[1].index;
                    start = 2;
                }
                for (size_t i = start; i < stack.size(); ++i) {
                    r.field = stack[i].object ? member(r.field, stack[i].key)
                                              : item(r.field, static_cast<size_t>(stack[i].index));
                }
                repeated.push_back(std::move(r));
                break;
            }
        }
        return true;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and not as a throw.
    out = Json::parse(text.begin(), text.end(), onEvent, false);
    if (!out.is_discarded()) return true;
    ParseErrorCatcher catcher;
    // A second pass over the same text, made only after a failure, to obtain the message that the
    // first pass does not give.
    Json::sax_parse(text.begin(), text.end(), &catcher);
    error = catcher.message.empty() ? "unreadable" : catcher.message;
    return false;
}

// --- Checked reading of one symbol ---------------------------------------------------------------

enum class Range { Any, AtLeastZero, AboveZero, ZeroToOne };

// An initializer_list does not own its elements. The tables written inside a call live until that
// call ends, so a Choices value must not be stored.
template <class E>
using Choices = std::initializer_list<std::pair<std::string_view, E>>;

// Reads one symbol at a time and can be used again, since read() resets the name and the last
// frame. It keeps a view of the file name and a reference to the error list, so both must outlive
// it.
class SymbolReader {
public:
    SymbolReader(std::string_view file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

    // Null when the symbol has no usable name (nothing could refer to it anyway).
    std::optional<SymbolDef> read(const Json& s, size_t index);

private:
    void error(std::string_view field, std::string_view what) {
        errors_.push_back(clipError(file_, symbol_, field, what));
    }

    // Null means the key is absent. A key written with a JSON null is returned as a value, so it
    // fails the later kind check and does not pass for an absent one.
    static const Json* get(const Json& o, const char* key) {
        auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    }
    // Reports a missing key itself, so a caller that gets null just skips the value.
    const Json* need(const Json& o, const std::string& path, const char* key) {
        const Json* v = get(o, key);
        if (!v) error(member(path, key), "missing");
        return v;
    }

    // Every key of an object must be one the game reads: anything else is a typo.
    void onlyKeys(const Json& o, const std::string& path, std::initializer_list<std::string_view> known,
                  std::string_view of = {}) {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
            // The extra words tell a misplaced key from a misspelt one: "radius" on a rect gives
            // "unknown key for a rect".
            error(member(path, it.key()), of.empty() ? std::string("unknown key") : "unknown key for " + std::string(of));
        }
    }

    bool isObject(const Json& v, const std::string& path) {
        if (v.is_object()) return true;
        error(path, "must be an object, not " + kindOf(v));
        return false;
    }
    bool isArray(const Json& v, const std::string& path) {
        if (v.is_array()) return true;
        error(path, "must be an array, not " + kindOf(v));
        return false;
    }

    std::optional<double> number(const Json& v, const std::string& path, Range range = Range::Any);
    std::optional<int> whole(const Json& v, const std::string& path);
    std::optional<int> frame(const Json& v, const std::string& path);
    std::optional<std::string> text(const Json& v, const std::string& path, bool nonEmpty);
    std::optional<uint32_t> colour(const Json& v, const std::string& path);
    template <class E>
    std::optional<E> choice(const Json& v, const std::string& path, Choices<E> choices);

    // Optional members: left as they are when absent or wrong (the error is recorded).
    void readNumber(const Json& o, const std::string& path, const char* key, double& out, Range range = Range::Any) {
        if (const Json* v = get(o, key)) {
            if (auto d = number(*v, member(path, key), range)) out = *d;
        }
    }
    // Differs from readNumber only in that absence is an error; a wrong value still leaves the
    // output as it was.
    void needNumber(const Json& o, const std::string& path, const char* key, double& out, Range range) {
        if (const Json* v = need(o, path, key)) {
            if (auto d = number(*v, member(path, key), range)) out = *d;
        }
    }
    void readFlag(const Json& o, const std::string& path, const char* key, bool& out) {
        if (const Json* v = get(o, key)) {
            if (v->is_boolean()) out = v->get<bool>();
            else error(member(path, key), "must be true or false, not " + kindOf(*v));
        }
    }
    void readText(const Json& o, const std::string& path, const char* key, std::string& out, bool nonEmpty) {
        if (const Json* v = get(o, key)) {
            if (auto t = text(*v, member(path, key), nonEmpty)) out = std::move(*t);
        }
    }
    // A template so that the target can be of any type that takes a uint32_t.
    template <class Out>
    void readColour(const Json& o, const std::string& path, const char* key, Out& out) {
        if (const Json* v = get(o, key)) {
            if (auto c = colour(*v, member(path, key))) out = *c;
        }
    }
    template <class E>
    void readChoice(const Json& o, const std::string& path, const char* key, Choices<E> choices, E& out) {
        if (const Json* v = get(o, key)) {
            if (auto c = choice(*v, member(path, key), choices)) out = *c;
        }
    }

    void readLabels(const Json& v, SymbolDef& def);
    void readScenes(const Json& v, SymbolDef& def, bool framesKnown);
    void readStops(const Json& v, SymbolDef& def);
    Placement readPlacement(const Json& p, const std::string& path, bool& spanKnown);
    void readKeys(const Json& v, const std::string& path, Placement& pl, bool spanKnown);
    void readShape(const Json& o, const std::string& path, ShapeDef& shape);
    void readTextField(const Json& o, const std::string& path, TextDef& text);
    TimelineSound readSound(const Json& o, const std::string& path);
    void checkInstanceNames(const SymbolDef& def, const std::vector<bool>& spanKnown);

    // A view, not a copy: the text it points to belongs to the caller of the constructor.
    std::string_view file_;
    std::vector<std::string>& errors_;
    std::string symbol_;  // as messages name it
    int last_ = INT_MAX;  // the symbol's last frame; unbounded while its frame count is in error
};

std::optional<double> SymbolReader::number(const Json& v, const std::string& path, Range range) {
    if (!v.is_number()) {
        error(path, "must be a number, not " + kindOf(v));
        return std::nullopt;
    }
    double d = v.get<double>();
    if (!std::isfinite(d)) {
        error(path, "must be finite");
        return std::nullopt;
    }
    // Stays null when the value fits. Otherwise it holds the start of the message, and the
    // offending number is added once below.
    const char* want = nullptr;
    switch (range) {
        case Range::Any: break;
        case Range::AtLeastZero: if (d < 0) want = "must be at least 0, not "; break;
        case Range::AboveZero: if (!(d > 0)) want = "must be greater than 0, not "; break;
        // Both ends are allowed, so 0 and 1 pass and 1.01 is refused.
        case Range::ZeroToOne: if (d < 0 || d > 1) want = "must be within 0-1, not "; break;
    }
    if (want) {
        error(path, want + toText(d));
        return std::nullopt;
    }
    return d;
}

std::optional<int> SymbolReader::whole(const Json& v, const std::string& path) {
    // The unsigned test has to come first: the library counts unsigned numbers as integers too,
    // and one above the signed 64-bit range would be misread by the next branch.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(u);
        error(path, std::to_string(u) + " is out of range");
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
        error(path, str(i) + " is out of range");
        return std::nullopt;
    }
    // A number written with a fraction point is accepted when it is whole: 12.0 gives 12, while
    // 12.5 is an error.
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d)) {
            error(path, "must be finite");
        } else if (d != std::floor(d)) {
            error(path, toText(d) + " is not a whole number");
        } else if (d < INT_MIN || d > INT_MAX) {
            error(path, toText(d) + " is out of range");
        } else {
            // The range was checked first because casting a double that does not fit an int is
            // undefined.
            return static_cast<int>(d);
        }
        return std::nullopt;
    }
    error(path, "must be a whole number, not " + kindOf(v));
    return std::nullopt;
}

std::optional<int> SymbolReader::frame(const Json& v, const std::string& path) {
    auto f = whole(v, path);
    if (!f) return std::nullopt;
    if (*f < 1) {
        error(path, str(*f) + " is before the first frame 1");
        return std::nullopt;
    }
    // While the frame count is in error last_ is INT_MAX, so no int can fail this test and only
    // the lower bound is applied.
    if (*f > last_) {
        error(path, str(*f) + " is past the last frame " + str(last_));
        return std::nullopt;
    }
    return f;
}

std::optional<std::string> SymbolReader::text(const Json& v, const std::string& path, bool nonEmpty) {
    // get_ptr gives null for any other kind, where get would throw.
    const std::string* s = v.get_ptr<const std::string*>();
    if (!s) {
        error(path, "must be a string, not " + kindOf(v));
        return std::nullopt;
    }
    if (nonEmpty && s->empty()) {
        error(path, "must not be empty");
        return std::nullopt;
    }
    return *s;
}

std::optional<uint32_t> SymbolReader::colour(const Json& v, const std::string& path) {
    auto s = text(v, path, false);
    if (!s) return std::nullopt;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    uint32_t rgb = 0;
    // The length is checked before any digit is looked at, so the loop cannot run past the text.
    bool good = s->size() == 7 && (*s)[0] == '#';
    for (size_t i = 1; good && i < 7; ++i) {
        int h = hex((*s)[i]);
        good = h >= 0;
        // Each digit pushes the earlier ones up four bits: "#1a2B3c" gives 0x1a2b3c. A bad digit
        // adds 0 and ends the loop, and the partial value is then thrown away.
        rgb = rgb << 4 | static_cast<uint32_t>(h < 0 ? 0 : h);
    }
    if (!good) {
        error(path, inQuotes(*s) + " is not a colour #rrggbb");
        return std::nullopt;
    }
    return rgb;
}

template <class E>
std::optional<E> SymbolReader::choice(const Json& v, const std::string& path, Choices<E> choices) {
    auto s = text(v, path, false);
    if (!s) return std::nullopt;
    // Collects the names passed over, so the list is complete exactly when nothing matched and the
    // message needs it. The comparison is case-sensitive.
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == *s) return value;
        names += names.empty() ? "" : ", ";
        names += name;
    }
    error(path, inQuotes(*s) + " is not one of " + names);
    return std::nullopt;
}

std::optional<SymbolDef> SymbolReader::read(const Json& s, size_t index) {
    // Until a usable name is found, messages call the symbol by position, such as "symbols[3]".
    // The name is read first so that the later messages can use it.
    symbol_ = item("symbols", index);
    last_ = INT_MAX;
    if (!isObject(s, "")) return std::nullopt;

    SymbolDef def;
    def.file = std::string(file_);
    bool named = false;
    if (const Json* v = need(s, "", "name")) {
        if (auto n = text(*v, "name", true)) {
            def.name = *n;
            symbol_ = *n;
            named = true;
        }
    }
    // Runs after the name is known; before it, a typo would be reported under the position only.
    onlyKeys(s, "", {"name", "class", "frames", "labels", "scenes", "stops", "placements", "sounds"});
    readText(s, "", "class", def.className, true);

    // With a broken frame count, frame checks would only repeat that one fault: they are skipped.
    bool framesKnown = true;
    if (const Json* v = get(s, "frames")) {
        auto f = whole(*v, "frames");
        // Taken as unknown until the value has passed each check. Without a "frames" key this
        // block is skipped, and the definition's default count stands as known.
        framesKnown = false;
        if (f && *f < 1) {
            error("frames", "must be at least 1, not " + str(*f));
        } else if (f && *f > kMaxFrames) {
            error("frames", str(*f) + " is more than " + str(kMaxFrames));
        } else if (f) {
            def.frames = *f;
            framesKnown = true;
        }
    }
    // Has to be set before labels, stops, placements and sounds are read, because frame() compares
    // them all with it.
    last_ = framesKnown ? def.frames : INT_MAX;

    if (const Json* v = get(s, "labels")) readLabels(*v, def);
    if (const Json* v = get(s, "scenes")) {
        readScenes(*v, def, framesKnown);
    } else {
        // Without a list, one scene covers the whole symbol, so later code finds at least this
        // one.
        def.scenes.push_back({"Scene 1", 1, def.frames});
    }
    if (const Json* v = get(s, "stops")) readStops(*v, def);
    if (const Json* v = get(s, "placements"); v && isArray(*v, "placements")) {
        std::vector<bool> spanKnown;
        for (size_t i = 0; i < v->size(); ++i) {
            // One entry per element, even a broken one, so that later messages keep their indices.
            bool known = false;
            def.placements.push_back(readPlacement((*v)[i], item("placements", i), known));
            spanKnown.push_back(known);
        }
        // Needs the finished list, because a name can clash with any earlier placement.
        checkInstanceNames(def, spanKnown);
    }
    if (const Json* v = get(s, "sounds"); v && isArray(*v, "sounds")) {
        for (size_t i = 0; i < v->size(); ++i) def.sounds.push_back(readSound((*v)[i], item("sounds", i)));
    }
    // A nameless symbol is dropped only at the end, so the faults in the rest of it are still
    // reported.
    if (!named) return std::nullopt;
    return def;
}

void SymbolReader::readLabels(const Json& v, SymbolDef& def) {
    if (!isObject(v, "labels")) return;
    // Remembers which label took a frame first, since a frame may carry one label only.
    std::map<int, std::string> byFrame;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key().empty()) {
            error("labels", "a label name is empty");
            continue;
        }
        std::string path = member("labels", it.key());
        auto f = frame(it.value(), path);
        if (!f) continue;
        // emplace leaves an existing entry alone. With "a" and "b" both on frame 5, "a" is kept,
        // and the message about "b" can name it.
        auto [at, fresh] = byFrame.emplace(*f, it.key());
        if (!fresh) {
            error(path, "frame " + str(*f) + " already carries label " + inQuotes(at->second));
            continue;
        }
        def.labels.emplace(it.key(), *f);
    }
}

void SymbolReader::readScenes(const Json& v, SymbolDef& def, bool framesKnown) {
    if (!isArray(v, "scenes")) return;
    if (v.empty()) {
        // An empty list is refused, while a missing one gives the default scene that read() adds.
        error("scenes", "must not be empty; leave it out for one scene");
        return;
    }
    std::map<std::string, size_t, std::less<>> names;
    // Turns false when any scene's count is unusable; the total would then be wrong for a reason
    // already reported.
    bool allCounted = true;
    // 64 bits wide, because several counts near the int limit would overflow an int.
    int64_t sum = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        std::string path = item("scenes", i);
        const Json& sc = v[i];
        if (!isObject(sc, path)) {
            allCounted = false;
            continue;
        }
        onlyKeys(sc, path, {"name", "frames"});
        SceneDef scene;
        if (const Json* n = need(sc, path, "name")) {
            if (auto name = text(*n, member(path, "name"), true)) {
                auto [at, fresh] = names.emplace(*name, i);
                // A repeated name is reported, but the scene stays in the list so that the scenes
                // after it keep their first frames.
                if (!fresh) error(member(path, "name"), inQuotes(*name) + " is also " + item("scenes", at->second));
                scene.name = *name;
            }
        }
        std::optional<int> count;
        if (const Json* c = need(sc, path, "frames")) {
            count = whole(*c, member(path, "frames"));
            if (count && *count < 1) {
                error(member(path, "frames"), "must be at least 1, not " + str(*count));
                count.reset();
            }
        }
        if (!count) {
            // Such a scene is left out altogether, and the sum does not advance for it.
            allCounted = false;
            continue;
        }
        // Scenes follow one another without gaps: counts of 10 and 20 start at frames 1 and 11.
        // The cap keeps the cast in range once the sum has grown past an int.
        scene.first = static_cast<int>(std::min<int64_t>(sum + 1, INT_MAX));
        scene.count = *count;
        sum += *count;
        def.scenes.push_back(std::move(scene));
    }
    // The scenes must fill the symbol exactly: 10 and 20 fit a symbol of 30 frames and no other.
    if (allCounted && framesKnown && sum != def.frames) {
        error("scenes", "frame counts sum to " + str(sum) + ", the symbol has " + str(def.frames) + " frames");
    }
}

void SymbolReader::readStops(const Json& v, SymbolDef& def) {
    if (!isArray(v, "stops")) return;
    std::set<int> seen;
    for (size_t i = 0; i < v.size(); ++i) {
        std::string path = item("stops", i);
        auto f = frame(v[i], path);
        if (f && !seen.insert(*f).second) error(path, "frame " + str(*f) + " is listed twice");
    }
    // The set gives the frames back in rising order and without repeats: 9, 3, 9 is stored as 3,
    // 9, and the third entry has its own error.
    def.stops.assign(seen.begin(), seen.end());
}

Placement SymbolReader::readPlacement(const Json& p, const std::string& path, bool& spanKnown) {
    Placement pl;
    // Without a "to", a placement stays until the symbol's last frame, or up to INT_MAX when the
    // frame count is in error.
    pl.to = last_;
    spanKnown = false;
    if (!isObject(p, path)) return pl;
    onlyKeys(p, path, {"name", "symbol", "shape", "text", "from", "to", "visible", "keys"});
    readText(p, path, "name", pl.name, false);

    int held = 0;
    // Counts keys that are present, whatever they hold, so a key with a bad value still counts as
    // the chosen content.
    for (const char* k : {"symbol", "shape", "text"}) held += p.contains(k) ? 1 : 0;
    // Exactly one is needed. With none or several, no content is read and the kind keeps its
    // default.
    if (held != 1) {
        error(path, held == 0 ? "needs one of symbol, shape, text" : "holds more than one of symbol, shape, text");
    } else if (const Json* v = get(p, "symbol")) {
        pl.kind = Placement::Kind::Symbol;
        if (auto name = text(*v, member(path, "symbol"), true)) pl.symbol = *name;
    } else if (const Json* v = get(p, "shape")) {
        pl.kind = Placement::Kind::Shape;
        readShape(*v, member(path, "shape"), pl.shape);
    } else if (const Json* v = get(p, "text")) {
        pl.kind = Placement::Kind::Text;
        readTextField(*v, member(path, "text"), pl.text);
    }

    // Without a trustworthy span, the keys' frames and the names cannot be judged without false alarms.
    spanKnown = true;
    if (const Json* v = get(p, "from")) {
        // A bad start leaves pl.from at its default, which is no basis for judging the keys, hence
        // the flag.
        if (auto f = frame(*v, member(path, "from"))) pl.from = *f;
        else spanKnown = false;
    }
    if (const Json* v = get(p, "to")) {
        if (auto t = frame(*v, member(path, "to"))) {
            // A span may be a single frame, so equal ends are allowed.
            if (*t >= pl.from) {
                pl.to = *t;
            } else if (spanKnown) {
                error(member(path, "to"), str(*t) + " is before from " + str(pl.from));
                spanKnown = false;
            }
        } else {
            spanKnown = false;
        }
    }
    readFlag(p, path, "visible", pl.visible);
    // Read after the span, because the first key's frame comes from it and the later ones are
    // checked against it.
    if (const Json* v = get(p, "keys")) readKeys(*v, member(path, "keys"), pl, spanKnown);
    // Covers absent keys as well as a list that gave none, so a placement written as an object
    // leaves here with at least one key, standing on its first frame.
    if (pl.keys.empty()) {
        PlacementKey identity;
        identity.frame = pl.from;
        pl.keys.push_back(identity);
    }
    return pl;
}

void SymbolReader::readKeys(const Json& v, const std::string& path, Placement& pl, bool spanKnown) {
    if (!isArray(v, path)) return;
    if (v.empty()) {
        error(path, "must not be empty; leave it out for one identity key");
        return;
    }
    // Carries the state from key to key, beginning with the defaults on the first frame. If key 0
    // sets x to 10 and key 1 only y to 5, key 1 is stored with both. Ease and colour carry over in
    // the same way.
    PlacementKey prev;
    prev.frame = pl.from;
    for (size_t i = 0; i < v.size(); ++i) {
        std::string kp = item(path, i);
        const Json& k = v[i];
        if (!isObject(k, kp)) continue;
        onlyKeys(k, kp, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "ease", "color"});
        PlacementKey key = prev;  // what a key leaves out stays as it was
        std::string fp = member(kp, "frame");
        const Json* f = get(k, "frame");
        if (i == 0) {
            // The first key is the placement's state on entry; it can stand nowhere but on `from`.
            auto n = f ? whole(*f, fp) : std::nullopt;
            if (n && spanKnown && *n != pl.from) {
                error(fp, str(*n) + " is not the placement's first frame " + str(pl.from));
            }
            // Set to the placement's start whatever was written, so the stored keys begin where
            // the span does.
            key.frame = pl.from;
        } else if (!f) {
            // The key is still stored, with the previous key's frame that it copied.
            error(fp, "missing");
        } else if (auto n = whole(*f, fp)) {
            // Frames must rise strictly: after a key on 12, another on 12 is refused and 13 is
            // accepted.
            if (spanKnown && *n <= prev.frame) {
                error(fp, str(*n) + " is not after the previous key's frame " + str(prev.frame));
            } else if (spanKnown && *n > pl.to) {
                error(fp, str(*n) + " is past the placement's last frame " + str(pl.to));
            }
            // Kept even after an error, so that the next key is compared with the number in the
            // file.
            key.frame = *n;
        }
        readNumber(k, kp, "x", key.x);
        readNumber(k, kp, "y", key.y);
        readNumber(k, kp, "scaleX", key.scaleX);
        readNumber(k, kp, "scaleY", key.scaleY);
        readNumber(k, kp, "rotation", key.rotation);
        readNumber(k, kp, "alpha", key.alpha, Range::ZeroToOne);
        if (const Json* e = get(k, "ease")) {
            std::string ep = member(kp, "ease");
            if (auto name = text(*e, ep, false)) {
                // easeFromName gives an empty result for an unknown name; the key then keeps the
                // ease it inherited.
                if (auto curve = easeFromName(*name)) key.ease = *curve;
                else error(ep, inQuotes(*name) + " is not a curve name");
            }
        }
        if (const Json* c = get(k, "color")) {
            std::string cp = member(kp, "color");
            if (isObject(*c, cp)) {
                onlyKeys(*c, cp, {"rm", "gm", "bm", "am", "ro", "go", "bo", "ao"});
                // Works on the colour inherited from the previous key, so naming one channel
                // changes that channel and leaves the other seven.
                ColorTransform& ct = key.color;
                readNumber(*c, cp, "rm", ct.redMultiplier);
                readNumber(*c, cp, "gm", ct.greenMultiplier);
                readNumber(*c, cp, "bm", ct.blueMultiplier);
                readNumber(*c, cp, "am", ct.alphaMultiplier);
                readNumber(*c, cp, "ro", ct.redOffset);
                readNumber(*c, cp, "go", ct.greenOffset);
                readNumber(*c, cp, "bo", ct.blueOffset);
                readNumber(*c, cp, "ao", ct.alphaOffset);
            }
        }
        pl.keys.push_back(key);
        // Happens only for keys that were objects; a broken element is passed over, and the next
        // key continues from the last good one.
        prev = key;
    }
}

void SymbolReader::readShape(const Json& o, const std::string& path, ShapeDef& shape) {
    if (!isObject(o, path)) return;
    const Json* k = need(o, path, "kind");
    // Without a kind there is no telling which keys belong, so the rest of the shape is not
    // judged.
    if (!k) return;
    auto kind = choice<ShapeKind>(*k, member(path, "kind"),
                                  {{"rect", ShapeKind::Rect},
                                   {"roundRect", ShapeKind::RoundRect},
                                   {"ellipse", ShapeKind::Ellipse},
                                   {"poly", ShapeKind::Poly},
                                   {"polyline", ShapeKind::Polyline}});
    if (!kind) return;
    shape.kind = *kind;
    const bool pointed = *kind == ShapeKind::Poly || *kind == ShapeKind::Polyline;
    const bool fillable = *kind != ShapeKind::Polyline;  // an open line has no inside to fill
    // Each kind has its own list of keys, so one that belongs to another kind is reported and not
    // silently ignored.
    switch (*kind) {
        case ShapeKind::Rect:
        case ShapeKind::Ellipse:
            onlyKeys(o, path, {"kind", "x", "y", "width", "height", "fill", "fillAlpha", "line", "lineAlpha", "lineWidth"},
                     *kind == ShapeKind::Rect ? "a rect" : "an ellipse");
            break;
        case ShapeKind::RoundRect:
            onlyKeys(o, path,
                     {"kind", "x", "y", "width", "height", "radius", "fill", "fillAlpha", "line", "lineAlpha", "lineWidth"},
                     "a roundRect");
            break;
        case ShapeKind::Poly:
            onlyKeys(o, path, {"kind", "points", "fill", "fillAlpha", "line", "lineAlpha", "lineWidth"}, "a poly");
            break;
        case ShapeKind::Polyline:
            onlyKeys(o, path, {"kind", "points", "line", "lineAlpha", "lineWidth"}, "a polyline");
            break;
    }
    if (!pointed) {
        readNumber(o, path, "x", shape.box.x);
        readNumber(o, path, "y", shape.box.y);
        // Position may be left out, but the size is required. Zero is allowed.
        needNumber(o, path, "width", shape.box.width, Range::AtLeastZero);
        needNumber(o, path, "height", shape.box.height, Range::AtLeastZero);
        if (*kind == ShapeKind::RoundRect) needNumber(o, path, "radius", shape.radius, Range::AtLeastZero);
    } else if (const Json* pts = need(o, path, "points")) {
        std::string pp = member(path, "points");
        if (isArray(*pts, pp)) {
            for (size_t i = 0; i < pts->size(); ++i) {
                const Json& pt = (*pts)[i];
                std::string ip = item(pp, i);
                if (!pt.is_array() || pt.size() != 2) {
                    error(ip, "must be [x, y]");
                    continue;
                }
                auto x = number(pt[0], item(ip, 0));
                auto y = number(pt[1], item(ip, 1));
                // A point is stored only when both coordinates are good, so the stored points can
                // be fewer than those in the file.
                if (x && y) shape.points.push_back({*x, *y});
            }
            size_t least = *kind == ShapeKind::Poly ? 3 : 2;
            // Counts the points as written. A triangle with one bad point is told about that point
            // only, and not also that it has too few.
            if (pts->size() < least) {
                error(pp, std::string(*kind == ShapeKind::Poly ? "a poly" : "a polyline") + " needs at least " +
                              str(static_cast<int64_t>(least)) + " points, not " +
                              str(static_cast<int64_t>(pts->size())));
            }
        }
    }
    if (fillable) {
        readColour(o, path, "fill", shape.fill);
        readNumber(o, path, "fillAlpha", shape.fillAlpha, Range::ZeroToOne);
    }
    readColour(o, path, "line", shape.line);
    readNumber(o, path, "lineAlpha", shape.lineAlpha, Range::ZeroToOne);
    readNumber(o, path, "lineWidth", shape.lineWidth, Range::AboveZero);
    // Asks whether the key is there, not whether its colour was good, so a misspelt colour gives
    // one error and not a second about a missing line.
    if (!fillable && !o.contains("line")) {
        error(path, "has no line");
    } else if (fillable && !o.contains("fill") && !o.contains("line")) {
        error(path, "has neither fill nor line");
    }
}

void SymbolReader::readTextField(const Json& o, const std::string& path, TextDef& t) {
    if (!isObject(o, path)) return;
    onlyKeys(o, path, {"text", "font", "size", "color", "bold", "italic", "align", "x", "y", "width", "height",
                       "autoSize", "wordWrap", "multiline"});
    readText(o, path, "text", t.text, false);
    readText(o, path, "font", t.style.font, true);
    readNumber(o, path, "size", t.style.size, Range::AboveZero);
    readColour(o, path, "color", t.style.color);
    readFlag(o, path, "bold", t.style.bold);
    readFlag(o, path, "italic", t.style.italic);
    readChoice<TextAlign>(o, path, "align",
                          {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
                          t.style.align);
    readNumber(o, path, "x", t.box.x);
    readNumber(o, path, "y", t.box.y);
    // The box needs both sizes; the other members may be absent and then keep the defaults of the
    // definition.
    needNumber(o, path, "width", t.box.width, Range::AtLeastZero);
    needNumber(o, path, "height", t.box.height, Range::AtLeastZero);
    readChoice<AutoSize>(o, path, "autoSize",
                         {{"none", AutoSize::None},
                          {"left", AutoSize::Left},
                          {"center", AutoSize::Center},
                          {"right", AutoSize::Right}},
                         t.autoSize);
    readFlag(o, path, "wordWrap", t.wordWrap);
    readFlag(o, path, "multiline", t.multiline);
}

// Sound paths are opened relative to the game's folder on every platform, and must stay inside it.
std::optional<std::string> soundPathFault(std::string_view path) {
    std::string fault = gamePathFault(path);
    // An empty answer means the path has no fault; turning it into an empty optional lets the
    // caller test and use it in one step.
    if (fault.empty()) return std::nullopt;
    return fault;
}

TimelineSound SymbolReader::readSound(const Json& o, const std::string& path) {
    TimelineSound snd;
    if (!isObject(o, path)) return snd;
    onlyKeys(o, path, {"frame", "to", "path", "stream", "plays", "volume"});
    bool frameKnown = false;
    if (const Json* f = need(o, path, "frame")) {
        if (auto n = frame(*f, member(path, "frame"))) {
            snd.frame = *n;
            frameKnown = true;
        }
    }
    // Without a "to", the sound's range is its start frame alone. This must follow the reading of
    // "frame" to pick up the real number.
    snd.to = snd.frame;
    if (const Json* t = get(o, "to")) {
        std::string tp = member(path, "to");
        if (auto n = frame(*t, tp)) {
            if (*n >= snd.frame) snd.to = *n;
            else if (frameKnown) error(tp, str(*n) + " is before frame " + str(snd.frame));
        }
    }
    if (const Json* p = need(o, path, "path")) {
        std::string pp = member(path, "path");
        if (auto s = text(*p, pp, true)) {
            if (auto fault = soundPathFault(*s)) error(pp, inQuotes(*s) + " " + *fault);
            snd.path = *s;
        }
    }
    readFlag(o, path, "stream", snd.stream);
    if (const Json* n = get(o, "plays")) {
        std::string np = member(path, "plays");
        if (auto plays = whole(*n, np)) {
            // A count below 1 is reported and the default stays.
            if (*plays >= 1) snd.plays = *plays;
            else error(np, "must be at least 1, not " + str(*plays));
        }
    }
    readNumber(o, path, "volume", snd.volume, Range::ZeroToOne);
    return snd;
}

// Scripts find children by instance name; two live at once under one name would make that a guess.
void SymbolReader::checkInstanceNames(const SymbolDef& def, const std::vector<bool>& spanKnown) {
    // The keys are views of the names inside def, which holds still during this check, so no text
    // is copied.
    std::map<std::string_view, std::vector<size_t>, std::less<>> byName;
    for (size_t j = 0; j < def.placements.size(); ++j) {
        const Placement& b = def.placements[j];
        // Unnamed placements cannot clash, and one with an unsure span could raise a false alarm.
        if (b.name.empty() || !spanKnown[j]) continue;
        std::vector<size_t>& same = byName[b.name];
        for (size_t i : same) {
            const Placement& a = def.placements[i];
            // The shared frames run from the later start to the earlier end. Spans 1-10 and 8-20
            // share 8-10; 1-7 and 8-20 give 8 to 7, which is empty, so one name may serve both in
            // turn.
            int from = std::max(a.from, b.from), to = std::min(a.to, b.to);
            if (from > to) continue;
            error(member(item("placements", j), "name"),
                  inQuotes(b.name) + " is also the name of " + item("placements", i) + " on frames " + str(from) + "-" +
                      str(to));
            // One clash is enough for a placement; its further overlaps are not listed.
            break;
        }
        // Added even after a clash, so later placements are compared with this one too.
        same.push_back(j);
    }
}

}  // namespace

std::vector<SymbolDef> readClipFile(std::string_view text, const std::string& fileName,
                                    std::vector<std::string>& errors) {
    Json doc;
    std::vector<RepeatedKey> repeated;
    std::string parseError;
    if (!parseJson(text, doc, repeated, parseError)) {
        errors.push_back(clipError(fileName, "", "", "not JSON: " + parseError));
        return {};
    }
    // Points into doc and stays null when the root is not an object or has no such key. The checks
    // below handle each of those cases.
    const Json* symbols = nullptr;
    if (doc.is_object()) {
        auto it = doc.find("symbols");
        if (it != doc.end()) symbols = &*it;
    }

    // Reported before the document's own form is checked, so repeated keys are listed even when
    // the file is then refused.
    for (const RepeatedKey& r : repeated) {
        std::string symbol;
        // The index was counted during the parse and may not exist in the result: if "symbols" is
        // itself repeated, the last list wins, and it can be shorter than the one the key was
        // found in.
        if (r.symbol >= 0 && symbols && symbols->is_array() && static_cast<size_t>(r.symbol) < symbols->size()) {
            const Json& s = (*symbols)[static_cast<size_t>(r.symbol)];
            // For an element that is not an object, end() stands for "no name", since find by key
            // has nothing to search there.
            auto name = s.is_object() ? s.find("name") : s.end();
            const std::string* n = name != s.end() ? name->get_ptr<const std::string*>() : nullptr;
            symbol = n && !n->empty() ? *n : item("symbols", static_cast<size_t>(r.symbol));
        }
        errors.push_back(clipError(fileName, symbol, r.field, "duplicate key"));
    }

    if (!doc.is_object()) {
        errors.push_back(clipError(fileName, "", "", "must be an object with \"symbols\", not " + kindOf(doc)));
        return {};
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // An unknown key at the top is reported but does not stop the symbols from being read.
        if (it.key() != "symbols") errors.push_back(clipError(fileName, "", it.key(), "unknown key"));
    }
    if (!symbols) {
        errors.push_back(clipError(fileName, "", "symbols", "missing"));
        return {};
    }
    if (!symbols->is_array()) {
        errors.push_back(clipError(fileName, "", "symbols", "must be an array, not " + kindOf(*symbols)));
        return {};
    }
    std::vector<SymbolDef> out;
    SymbolReader reader(fileName, errors);
    for (size_t i = 0; i < symbols->size(); ++i) {
        // Symbols keep the order of the file. One without a usable name adds nothing here, though
        // its errors have been recorded.
        if (auto def = reader.read((*symbols)[i], i)) out.push_back(std::move(*def));
    }
    return out;
}

}  // namespace rt
