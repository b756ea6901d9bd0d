// Script lines to host actions, and the stage to JSON.
#include "backends/script/script_runner.h"

#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "runtime/stage/shape.h"
#include "runtime/stage/text_field.h"

namespace rt {

namespace {

// Turns text lines into actions on a game host and prints the game's state as JSON. A script is
// read line by line, each line is split into words, and the first word picks a handler from one
// command table; handlers act on the current host, mostly by queueing input and ticking once, and
// answer through one printer. Refusals are thrown as exceptions and become a line number and an
// exit code only at the outermost loop. The host can be swapped between lines, so handlers look it
// up through the runner when they run.
constexpr const char* kBlanks = ScriptRunner::kBlanks;

// On the last word `end` is npos: substr clamps the huge length to what is left, and the next
// search from npos ends the loop. Runs of blanks give no empty words.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> w;
    for (size_t at = s.find_first_not_of(kBlanks); at != std::string::npos; at = s.find_first_not_of(kBlanks, at)) {
        const size_t end = s.find_first_of(kBlanks, at);
        w.push_back(s.substr(at, end - at));
        at = end;
    }
    return w;
}

// The next line of the script, read without holding more than the cap: false at the end, and
// `tooLong` when the line goes on past the cap (the rest is left unread).
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buf = in.rdbuf();
    if (!buf) return false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) return !line.empty();
        if (c == '\n') return true;
        if (line.size() == ScriptRunner::kMaxLineBytes) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
}

// Depth first, in child order. A hidden container ends the walk there, so visible texts inside it
// are left out too, and empty texts are skipped.
void collectTexts(const DisplayObject& o, ScriptRunner::Json& out) {
    if (!o.visible()) return;
    if (auto* t = dynamic_cast<const TextField*>(&o)) {
        if (!t->text().empty()) out.push_back({{"path", ScriptRunner::pathOf(o)}, {"text", t->text()}});
        return;
    }
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (auto& ch : c->children()) collectTexts(*ch, out);
}

}  // namespace

// The whole word must be used up: "12ab" stops after 2 of 4 characters and is refused. A failed or
// out-of-range parse sets `used` to 0, which refuses the word in the same way. stod also reads
// "inf" and "nan", hence the finite test.
double ScriptRunner::number(const std::string& s) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != s.size() || !std::isfinite(v)) throw LineError("not a number: " + s);
    return v;
}

// Goes through number(), so "1e3" is 1000 while "2.5" and "-1" are refused. The ceiling of 1e9
// keeps the result within a 32-bit int, to which callers cast it.
long ScriptRunner::whole(const std::string& s) {
    double v = number(s);
    if (v != std::floor(v) || v < 0 || v > 1e9) throw LineError("not a count: " + s);
    return static_cast<long>(v);
}

// `n` counts the command word itself: arity(w, 2) means one argument, and the message says so.
void ScriptRunner::arity(const std::vector<std::string>& w, size_t n) {
    if (w.size() != n) throw LineError(w[0] + " takes " + std::to_string(n - 1) + " argument(s)");
}

// The order matters: addCommand replaces an entry of the same name, so the host's own lines must
// come after the refusals that addCommands puts in their place.
ScriptRunner::ScriptRunner(ScriptHost& host, std::ostream& out) : host_(&host), out_(out) {
    captureDiagnostics();
    addCommands();
    host.addLines(*this);
}

// The installed sink holds a raw `this`, so it has to be taken out before the runner's members go.
ScriptRunner::~ScriptRunner() { DiagLog::setSink(std::move(previousSink_)); }

HeadlessHost& ScriptRunner::headless() {
    HeadlessHost* h = host_->headless();
    if (!h) throw NeedsHost("the headless host");
    return *h;
}

// Commands stay registered, since they find the host through the runner. The list of diagnostics
// is emptied in place, not replaced, because the sink and `logged` share it; lines logged while
// the old host ended and the new one was built go with it. LaunchedScript calls this before it
// starts the root, so the hooks run ahead of the game's first script.
void ScriptRunner::relaunchOn(ScriptHost& next) {
    host_ = &next;
    diagLines_->clear();
    for (auto& hook : restartHooks_) hook(next);
}

void ScriptRunner::captureDiagnostics() {
    previousSink_ = DiagLog::setSink([lines = diagLines_, this](std::string_view line) {
        lines->emplace_back(line);
        // The view need not end in a zero byte, so the length is passed to the format.
        if (previousSink_) previousSink_(line);
        else std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
}

void ScriptRunner::addCommands() {
    // The lines a host adds for itself (addLines) are refused by name on the other host.
    auto refused = [](const char* host) {
        // The thrown text is only the host's name; runLine puts the command in front, giving "web
        // needs the headless host".
        return [host](ScriptRunner&, auto&, auto&) { throw NeedsHost(host); };
    };
    for (const char* name : {"suspend", "web", "animation", "links", "restart"}) addCommand(name, refused("the headless host"));
    addCommand("screenshot", refused("the window"));
    addCommand("frames", [](ScriptRunner& r, auto& w, auto&) {
        arity(w, 2);
        r.host().tick(static_cast<int>(whole(w[1])));
    });
    addCommand("ms", [](ScriptRunner& r, auto& w, auto&) {
        arity(w, 2);
        // Rounds up to whole ticks: at 20 ms a tick, 50 ms is 2.5 and runs 3 ticks, while 60 ms
        // runs exactly 3.
        r.host().tick(static_cast<int>(std::ceil(static_cast<double>(whole(w[1])) / Runtime::kTickMs)));
    });
    addCommand("click", [](ScriptRunner& r, auto& w, auto&) {
        arity(w, 2);
        DisplayObject& o = r.resolve(w[1]);
        Rect b = o.bounds();
        // Only an object with neither width nor height is refused; a flat one still has a centre
        // to press.
        if (!o.onStage() || (b.width == 0 && b.height == 0)) throw LineError(w[1] + " is not on the stage");
        Point c{b.x + b.width / 2, b.y + b.height / 2};
        // Both halves are queued before the single tick. They go to a point, not to the object:
        // bounds at x 100 with width 40 are pressed at x 120.
        r.host().pointer({PointerInput::Kind::Press, c.x, c.y, 0});
        r.host().pointer({PointerInput::Kind::Release, c.x, c.y, 0});
        r.host().tick();
    });
    for (auto [name, kind] : {std::pair{"press", PointerInput::Kind::Press}, std::pair{"move", PointerInput::Kind::Move},
                              std::pair{"release", PointerInput::Kind::Release}}) {
        // The init-capture copies `kind` because C++17 does not let a lambda capture a structured
        // binding by name.
        addCommand(name, [kind = kind](ScriptRunner& r, auto& w, auto&) {
            arity(w, 3);
            r.host().pointer({kind, number(w[1]), number(w[2]), 0});
            r.host().tick();
        });
    }
    addCommand("touch", [](ScriptRunner& r, auto& w, auto&) {
        arity(w, 5);
        PointerInput::Kind k;
        if (w[1] == "begin") k = PointerInput::Kind::TouchBegin;
        else if (w[1] == "move") k = PointerInput::Kind::TouchMove;
        else if (w[1] == "end") k = PointerInput::Kind::TouchEnd;
        else throw LineError("touch begin|move|end ID X Y");
        // The script gives the ID before the coordinates, but PointerInput takes it last. Mouse
        // lines use 0 there.
        r.host().pointer({k, number(w[3]), number(w[4]), static_cast<int>(whole(w[2]))});
        r.host().tick();
    });
    addCommand("link", [](ScriptRunner& r, auto& w, const std::string& rest) {
        if (w.size() < 2) throw LineError("link takes the invocation text");
        std::string text = rest;
        // Posted, not called here, so the game's handlers run inside the tick that follows. The
        // text is the raw rest of the line, with its inner spacing kept.
        r.host().runtime().postTask([&rt = r.host().runtime(), text] { rt.appEvents().invoke({text}); });
        r.host().tick();
    });
    addCommand("activate", [](ScriptRunner& r, auto& w, auto&) {
        arity(w, 1);
        r.host().runtime().postTask([&rt = r.host().runtime()] { rt.appEvents().activate(); });
        r.host().tick();
    });
    addCommand("deactivate", [](ScriptRunner& r, auto& w, auto&) {
        arity(w, 1);
        r.host().runtime().postTask([&rt = r.host().runtime()] { rt.appEvents().deactivate(); });
        r.host().tick();
    });
    addCommand("at", [](ScriptRunner& r, auto& w, auto&) {
        arity(w, 1);
        Clip* root = r.host().root();
        if (!root) throw LineError("no root yet");
        r.emit({{"at", {{"scene", root->currentScene().name}, {"frame", root->currentFrame()}, {"label", root->currentLabel()}}}});
    });
    addCommand("visible", [](ScriptRunner& r, auto& w, auto&) {
        if (w.size() < 2) throw LineError("visible takes one or more paths");
        Json seen = Json::object();
        // Every path is resolved before anything is printed, so one bad path gives an error and no
        // partial answer. A true flag does not mean the object shows: a parent may be hidden.
        for (size_t i = 1; i < w.size(); ++i) seen[w[i]] = r.resolve(w[i]).visible();
        r.emit({{"visible", seen}});
    });
    addCommand("throw", [](ScriptRunner& r, auto& w, const std::string& rest) {
        if (w.size() < 2) throw LineError("throw takes the error's text");
        r.host().runtime().postTask([text = rest] { throw ScriptError(text); });
        r.host().tick();
    });
    addCommand("draws", [](ScriptRunner& r, auto& w, auto&) {
        if (w.size() < 2) throw LineError("draws takes one or more draws, each from 0 up to 1");
        if (!r.host().runtime().services().random) throw LineError("draws: this run has no random source");
        // Every word is checked before the first is queued, so a bad line forces nothing.
        std::vector<double> draws;
        for (size_t i = 1; i < w.size(); ++i) {
            const double d = number(w[i]);
            if (!(d >= 0 && d < 1)) throw LineError("a draw lies from 0 up to 1: " + w[i]);
            draws.push_back(d);
        }
        // Queued in the order written, so the first word is forced first.
        for (double d : draws) r.host().runtime().random().force(d);
    });
    addCommand("logged", [lines = diagLines_](ScriptRunner& r, auto& w, const std::string& rest) {
        if (w.size() < 2) throw LineError("logged takes the text to look for");
        int n = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds 1. The match is
        // case-sensitive and covers the raw rest of the line, trailing blanks included.
        for (const std::string& line : *lines) n += line.find(rest) != std::string::npos;
        r.emit({{"logged", rest}, {"count", n}});
    });
    addCommand("print", [](ScriptRunner& r, auto& w, auto&) {
        if (w.size() == 3 && w[1] == "texts") {
            // The texts under one object only, so a check of one screen holds while the rest change.
            Json texts = Json::array();
            collectTexts(r.resolve(w[2]), texts);
            r.emit({{"texts", texts}});
            return;
        }
        arity(w, 2);
        if (w[1] == "tree") {
            r.emit({{"tree", describe(r.host().stage(), true)}});
        } else if (w[1] == "texts") {
            Json texts = Json::array();
            collectTexts(r.host().stage(), texts);
            r.emit({{"texts", texts}});
        } else {
            // Paths begin with "root" or "stage", so the words "tree" and "texts" cannot hide an
            // object.
            DisplayObject& o = r.resolve(w[1]);
            Json object = describe(o, false);
            const Rect b = o.bounds();
            object["bounds"] = {{"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}};
            r.emit({{"object", object}});
        }
    });
}

// Assignment overwrites, so the last registration of a name wins. Host lines, and then
// LaunchedScript's `restart`, rely on this.
void ScriptRunner::addCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

void ScriptRunner::emit(const Json& fields) {
    Json line;
    line["t"] = host_->runtime().nowMs();
    line["tick"] = host_->runtime().tickCount();
    // Json keeps insertion order, which is why "t" and "tick" are set first; a field with either
    // name would overwrite the value but keep its place.
    for (auto& [k, v] : fields.items()) line[k] = v;
    // Texts from a script or from the game may hold bytes that are not UTF-8; they print as U+FFFD.
    out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// Walks down one name at a time: "root.menu.ok" takes the root clip, then its child "menu", then
// "ok" in that. The result is a reference into the live display tree, so use it before ticking, as
// a tick may remove the object.
DisplayObject& ScriptRunner::resolve(const std::string& path) {
    std::istringstream in(path);
    std::string part;
    DisplayObject* at = nullptr;
    bool first = true;
    while (std::getline(in, part, '.')) {
        if (first) {
            first = false;
            if (part == "stage") at = &host_->stage();
            else if (part == "root") at = host_->root();
            else throw LineError("a path starts at root or stage: " + path);
            if (!at) throw LineError("no root yet");
            continue;
        }
        // Null for an object that cannot have children, so a path through a text field fails with
        // the same message as a missing name.
        auto* c = dynamic_cast<Container*>(at);
        DisplayObject* next = c ? c->getChildByName(part) : nullptr;
        if (!next) throw LineError("no object " + part + " in " + path);
        at = next;
    }
    if (!at) throw LineError("empty path");
    return *at;
}

// Climbs the parents, putting each name in front. The stage is left out unless it is the object
// itself; an object off the stage gets a path from its topmost ancestor. Unnamed objects show as
// "?", so two of them can share a path.
std::string ScriptRunner::pathOf(const DisplayObject& o) {
    std::string p;
    for (const DisplayObject* x = &o; x; x = x->parent()) {
        if (dynamic_cast<const Stage*>(x)) return p.empty() ? "stage" : p;
        std::string n = x->name().empty() ? "?" : x->name();
        p = p.empty() ? n : n + "." + p;
    }
    return p;
}

ScriptRunner::Json ScriptRunner::describe(const DisplayObject& o, bool withChildren) {
    Json j;
    j["name"] = o.name();
    if (auto* clip = dynamic_cast<const Clip*>(&o)) {
        j["kind"] = "clip";
        if (clip->symbol()) j["symbol"] = clip->symbol()->name;
        j["scene"] = clip->currentScene().name;
        j["frame"] = clip->currentFrame();
        j["label"] = clip->currentLabel();
        j["playing"] = clip->isPlaying();
    } else if (dynamic_cast<const Stage*>(&o)) {
        j["kind"] = "stage";
    } else if (auto* t = dynamic_cast<const TextField*>(&o)) {
        j["kind"] = "text";
        j["text"] = t->text();
    } else if (dynamic_cast<const Shape*>(&o)) {
        j["kind"] = "shape";
    } else {
        j["kind"] = "object";
    }
    // The stage has no position worth printing. For the others, visibility and alpha appear only
    // when they differ from true and 1, so a missing key means the default.
    if (!dynamic_cast<const Stage*>(&o)) {
        j["x"] = o.x();
        j["y"] = o.y();
        if (!o.visible()) j["visible"] = false;
        if (o.alpha() != 1) j["alpha"] = o.alpha();
    }
    if (withChildren) {
        if (auto* c = dynamic_cast<const Container*>(&o); c && c->numChildren() > 0) {
            Json kids = Json::array();
            // Unlike collectTexts, this goes into hidden objects as well.
            for (auto& ch : c->children()) kids.push_back(describe(*ch, true));
            j["children"] = kids;
        }
    }
    return j;
}

void ScriptRunner::runLine(const std::string& line) {
    auto words = split(line);
    if (words.empty()) return;
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) throw LineError("unknown command " + words[0]);
    // The first word is also the first non-blank text, so this search finds it at its own place.
    // `rest` keeps the spacing that splitting loses: "link a  b" passes on "a  b" with both
    // spaces.
    size_t start = line.find(words[0]) + words[0].size();
    std::string rest = line.substr(start);
    size_t b = rest.find_first_not_of(kBlanks);
    rest = b == std::string::npos ? "" : rest.substr(b);
    try {
        it->second(*this, words, rest);
    } catch (const NeedsHost& e) {
        throw LineError(words[0] + " needs " + e.what());
    }
}

int ScriptRunner::run(std::istream& in, std::ostream& err) {
    std::string line;
    int n = 0;
    bool tooLong = false;
    while (readLine(in, line, tooLong)) {
        // Blank and comment lines count too, so the reported number matches the script's own
        // lines.
        ++n;
        if (tooLong) {
            err << "line " << n << ": longer than " << kMaxLineBytes << " bytes\n";
            // Reading cannot go on from here: the unread tail of the long line would be taken for
            // the next line.
            return kExitBadLine;
        }
        std::string body = line;
        size_t first = body.find_first_not_of(" \t\r");
        if (first == std::string::npos || body[first] == '#') continue;
        // Scripts with Windows line ends leave a carriage return, which would otherwise end up in
        // the text of lines such as `link`.
        if (!body.empty() && body.back() == '\r') body.pop_back();
        try {
            runLine(body);
        } catch (const HostFailure& e) {
            err << "line " << n << ": " << e.what() << '\n';
            return e.exitCode;
        } catch (const std::exception& e) {
            err << "line " << n << ": " << e.what() << '\n';
            return kExitBadLine;
        }
    }
    return 0;
}

}  // namespace rt
