// The scenario runner: the same script and seed print the same; bad lines name their number; each
// host's own lines are refused on the other.
#include "backends/script/script_runner.h"
#include "backends/headless/host/headless_host.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rt {
namespace {

// The root has four frames and stops on the last, so the tests can tell its frame apart from the
// tick count. It holds one clip to click, box at 10, 10, and one text, caption, which sits beside
// the box and not inside it. The tests below rely on these names, positions and words.
const char* kLibrary = R"({"symbols": [
  {"name": "Box", "placements": [{"shape": {"kind": "rect", "x": 0, "y": 0, "width": 100, "height": 40, "fill": "#ff0000"}}]},
  {"name": "Root", "frames": 4, "labels": {"end": 4}, "stops": [4],
   "placements": [{"name": "box", "symbol": "Box", "keys": [{"frame": 1, "x": 10, "y": 10}]},
                  {"name": "caption", "text": {"text": "Hello", "size": 20, "x": 0, "y": 200, "width": 200, "height": 30}}]}
]})";

struct Outcome {
    int code;
    std::string out, err;
};

// Every call builds its own library, host and runner, so no clock, random state or fake carries
// over from one script to the next. What the script prints goes to out and a refused line's
// message to err, which lets a test check the two apart.
Outcome runScript(const std::string& script, uint64_t seed = 1) {
    auto lib = Library::loadText(kLibrary, "test.clips.json");
    EXPECT_TRUE(lib.ok());
    HeadlessOptions o;
    o.seed = seed;
    HeadlessHost host(o, lib.library);
    host.start("Root");
    std::ostringstream out, err;
    ScriptRunner runner(host, out);
    std::istringstream in(script);
    int code = runner.run(in, err);
    return {code, out.str(), err.str()};
}

TEST(ScriptRunner, PrintsTimeTickAndWhatWasAsked) {
    // The comment and the blank line take no time. A tick is 20 ms: two frames give 40 ms, then ms
    // 30 is rounded up to two whole ticks and gives 80 ms, and the click takes one more tick, so
    // the last print reads 100 ms at tick 5.
    Outcome r = runScript("# comment\n\nframes 2\nprint root\nms 30\nprint texts\nclick root.box\nprint root.box\n");
    EXPECT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string l1, l2, l3;
    std::getline(lines, l1);
    std::getline(lines, l2);
    std::getline(lines, l3);
    const std::string want1 = R"j({"t":40.0,"tick":2,"object":{"name":"root","kind":"clip","symbol":"Root","scene":"Scene 1","frame":3)j";
    const std::string want2 = R"j({"t":80.0,"tick":4,"texts":[{"path":"root.caption","text":"Hello"}]})j";
    const std::string want3 =
        R"j({"t":100.0,"tick":5,"object":{"name":"box","kind":"clip","symbol":"Box","scene":"Scene 1","frame":1,"label":"","playing":true,"x":10.0,"y":10.0,"bounds":{"x":10.0,"y":10.0,"width":100.0,"height":40.0}}})j";
    // Only the start is compared, since the root's line goes on with fields this test leaves open;
    // the other two lines must match in full.
    EXPECT_EQ(l1.substr(0, want1.size()), want1);
    EXPECT_EQ(l2, want2);
    EXPECT_EQ(l3, want3);
}

TEST(ScriptRunner, PrintTextsWithAPathPrintsOnlyTheTextsUnderIt) {
    // The box holds only a shape, so the second print is an empty list and not an error. The third
    // path names nothing, which is an error, but the lines printed before it are still in out.
    Outcome r = runScript("print texts root\nprint texts root.box\nprint texts root.nothing\n");
    std::istringstream lines(r.out);
    std::string under, none;
    std::getline(lines, under);
    std::getline(lines, none);
    EXPECT_NE(under.find(R"j("texts":[{"path":"root.caption","text":"Hello"}])j"), std::string::npos) << under;
    EXPECT_NE(none.find(R"j("texts":[])j"), std::string::npos) << none;
    EXPECT_NE(r.err.find("no object nothing"), std::string::npos) << r.err;
}

TEST(ScriptRunner, TheSameScriptPrintsTheSame) {
    const char* script = "frames 3\nprint tree\npress 20 20\nrelease 20 20\nsuspend 5000\nprint tree\n";
    EXPECT_EQ(runScript(script).out, runScript(script).out);
}

// A runner on a started headless game, for the lines that script its fakes.
struct LinesOnTheFakes {
    LinesOnTheFakes() { host.start("Root"); }
    // The order of the members matters: the runner is handed the host and the stream, so both are
    // built before it and destroyed after it.
    HeadlessHost host{HeadlessOptions{}, Library::loadText(kLibrary, "test.clips.json").library};
    std::ostringstream out;
    ScriptRunner runner{host, out};
};

TEST(ScriptRunner, WebLinesScriptTheFakeServiceAndPrintItsRequests) {
    LinesOnTheFakes game;
    HeadlessHost& host = game.host;
    ScriptRunner& runner = game.runner;
    std::ostringstream& out = game.out;
    // The arguments are the address, the status, the delay in ms and a quoted body. The raw string
    // passes the backslash and the n as two characters, and the runner turns them into the line
    // break expected in the body below.
    runner.runLine(R"(web reply https://t.test/time 200 40 "1700000000\n")");
    runner.runLine("web silent https://t.test/weekDay");
    std::vector<WebResult> heard;
    for (const char* url : {"https://t.test/time", "https://t.test/weekDay"})
        host.web().get(url, {}, [&](const WebResult& r) { heard.push_back(r); });
    // Three frames are 60 ms, past the reply's 40 ms, while the silent address has still given
    // nothing. Its request ends only with the time-out, within the 3000 ms run next.
    runner.runLine("frames 3");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].body, "1700000000\n");
    runner.runLine("ms 3000");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].kind, WebResult::Kind::TimedOut);
    runner.runLine("web requests");
    EXPECT_NE(out.str().find(R"("web":[{"url":"https://t.test/time","sent":0.0},{"url":"https://t.test/weekDay")"),
              std::string::npos)
        << out.str();
    // A body without quotes is refused, and so is an unknown word after web. Called directly,
    // runLine throws; run turns the same error into an exit code and a message.
    EXPECT_THROW(runner.runLine("web reply https://t.test/time 200 0 1700000000"), ScriptRunner::LineError);
    EXPECT_THROW(runner.runLine("web shout https://t.test/time"), ScriptRunner::LineError);
}

// The lines stand for the loads asked after them: late, failing, then plain again.
TEST(ScriptRunner, AnimationLinesScriptTheFakeLoader) {
    LinesOnTheFakes game;
    HeadlessHost& host = game.host;
    ScriptRunner& runner = game.runner;
    // Filled in the order the answers arrive, which is not the order of asking: the second load is
    // heard at 20 ms, before the delayed first one at 100 ms.
    std::vector<std::pair<double, std::string>> heard;  // when, and the failure
    auto load = [&] {
        host.animations().load("tests/scenarios/missing.clips.json", [&](const AnimationLoad& r) {
            heard.emplace_back(host.runtime().nowMs(), r.failure);
        });
    };
    runner.runLine("animation delay 100");
    runner.runLine("animation fail");
    load();
    // This clears the delay as well as the failure, but only for loads asked from here on; the one
    // already under way keeps both.
    runner.runLine("animation ok");
    load();
    runner.runLine("ms 200");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, 20.0);  // the plain load, in the next tick
    EXPECT_EQ(heard[0].second.find(FakeAnimations::kForcedFailure), std::string::npos) << heard[0].second;
    EXPECT_EQ(heard[1].first, 100.0);
    EXPECT_NE(heard[1].second.find(FakeAnimations::kForcedFailure), std::string::npos) << heard[1].second;
    EXPECT_EQ(host.animations().requests().size(), 2u);
    // In turn: no word after animation, no delay given, a delay that is not a number, an argument
    // too many, and an unknown word.
    for (const char* bad : {"animation", "animation delay", "animation delay soon", "animation fail now", "animation slow"})
        EXPECT_THROW(runner.runLine(bad), ScriptRunner::LineError) << bad;
}

TEST(ScriptRunner, ABadLineStopsTheRunWithItsNumber) {
    struct Case {
        const char* script;
        const char* err;
    } cases[] = {
        {"frames 1\nfly away\n", "line 2: unknown command fly\n"},
        {"frames x\n", "line 1: not a number: x\n"},
        {"frames 1 2\n", "line 1: frames takes 1 argument(s)\n"},
        {"click root.nothing\n", "line 1: no object nothing in root.nothing\n"},
        {"touch tap 1 2 3\n", "line 1: touch begin|move|end ID X Y\n"},
        {"frames 1\nscreenshot shot.png\n", "line 2: screenshot needs the window\n"},
    };
    for (const Case& c : cases) {
        Outcome r = runScript(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_EQ(r.err, c.err) << c.script;
    }
}

// A host like the window: the same game, but no fakes to script.
class NoFakesHost : public ScriptHost {
public:
    // Keeps only a reference, so the game must outlive this host.
    explicit NoFakesHost(HeadlessHost& game) : game_(game) {}
    Runtime& runtime() override { return game_.runtime(); }
    Clip* root() override { return game_.root(); }
    void tick(int n) override { game_.tick(n); }
    void pointer(const PointerInput& input) override { game_.pointer(input); }

private:
    HeadlessHost& game_;
};

TEST(ScriptRunner, LinesOnTheFakesAreRefusedOnAHostWithout) {
    auto lib = Library::loadText(kLibrary, "test.clips.json");
    HeadlessHost game({}, lib.library);
    game.start("Root");
    NoFakesHost host(game);
    std::ostringstream out;
    ScriptRunner runner(host, out);
    for (const char* line : {"suspend 10", "web silent https://t.test/", "animation fail", "links", "restart"}) {
        // A line without a space, such as links, makes find return npos, and substr then takes the
        // whole line.
        const std::string word = std::string(line).substr(0, std::string(line).find(' '));
        try {
            runner.runLine(line);
            // Reached only when the line was accepted.
            ADD_FAILURE() << line << " ran";
        } catch (const ScriptRunner::LineError& e) {
            EXPECT_EQ(std::string(e.what()), word + " needs the headless host");
        }
    }
    // Refused before it acts: the fakes heard nothing.
    EXPECT_TRUE(game.web().requests().empty());
    // The expectation inside the callback would pass unnoticed if the callback never ran, so the
    // flag shows that it did.
    bool heard = false;
    game.animations().load("tests/no-such.clips.json", [&](const AnimationLoad& r) {
        heard = true;
        EXPECT_EQ(r.failure.find(FakeAnimations::kForcedFailure), std::string::npos) << r.failure;
    });
    game.tick();
    EXPECT_TRUE(heard);
    std::istringstream script("frames 2\nclick root.box\nprint root.box\n");
    // The same runner still takes ordinary lines after the refusals.
    EXPECT_EQ(runner.run(script, out), 0);
}

// The forced draws come out first, in order; a line with one bad draw forces none of them.
TEST(ScriptRunner, DrawsForceTheNextRandomDraws) {
    auto lib = Library::loadText(kLibrary, "test.clips.json");
    HeadlessHost host(HeadlessOptions{}, lib.library);
    host.start("Root");
    std::ostringstream out, err;
    ScriptRunner runner(host, out);
    std::istringstream good("draws 0.3 0 0.999\n");
    EXPECT_EQ(runner.run(good, err), 0) << err.str();
    EXPECT_EQ(out.str(), "");
    Random& random = host.runtime().random();
    EXPECT_EQ(random.next(), 0.3);
    EXPECT_EQ(random.next(), 0.0);
    EXPECT_EQ(random.next(), 0.999);
    // A draw must be at least 0 and below 1. In "0.5 1" and "0.5 half" the first number is good,
    // yet it must not be queued, so the whole line has to be checked before any draw is forced.
    // Every comparison with nan is false, so a plain test for values below 0 or from 1 up would
    // let it through.
    for (const char* line : {"draws\n", "draws 0.5 1\n", "draws -0.1\n", "draws 0.5 half\n", "draws nan\n"}) {
        // Emptied for each line, so the check on how the message starts cannot match an earlier
        // one.
        err.str("");
        std::istringstream bad(line);
        EXPECT_EQ(runner.run(bad, err), ScriptRunner::kExitBadLine) << line;
        EXPECT_EQ(err.str().rfind("line 1: ", 0), 0u) << line << err.str();
        // Zero is a fair measure because the three good draws were used up above.
        EXPECT_EQ(random.forcedLeft(), 0u) << line;
    }
}

}  // namespace
}  // namespace rt
