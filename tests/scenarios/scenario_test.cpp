// The start-up chain end to end: every *.script of this folder runs through the real app's headless
// runner, and each JSON line it prints must match the "#> {...}" line written for it in the script,
// in order, one for one. An expectation names only what it checks: the keys it gives must be there
// with those values (objects by their keys, lists item by item), the rest of the line is free.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The runner's cap on a script line, in bytes.
constexpr size_t kLineCap = 65536;

struct Expectation {
    int line = 0;  // in the script, from 1
    Json want;
};

struct RunResult {
    int status = -1;
    std::vector<std::string> out;
    std::string err;
};

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// This program's own scratch folder, gone when it ends: other trees run these tests on the same
// machine at the same time, and a shared file name would let one run read or run another's file.
struct Scratch {
    fs::path dir = fs::path(::testing::TempDir()) / ("halvane_scenarios." + std::to_string(getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};
const fs::path& scratch() {
    static const Scratch s;
    return s.dir;
}

// The app with these arguments (each quoted here); stderr (the diagnostic log) goes to a file.
RunResult runApp(const std::vector<std::string>& args, const std::string& errName) {
    const fs::path errFile = scratch() / (errName + ".stderr");
    std::string cmd = quoted(HALVANE_BINARY);
    for (const std::string& a : args) cmd += " " + quoted(a);
    cmd += " 2>" + quoted(errFile.string());
    RunResult run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) run.out.push_back(l);
    run.err = readAll(errFile);
    return run;
}

// The app as a player of the scenario would start it.
RunResult runScript(const fs::path& script) {
    return runApp({"--headless", "--script", script.string(), "--library", HALVANE_SOURCE_DIR "/assets/clips",
                   "--root", "GameRoot"},
                  script.stem().string());
}

std::vector<Expectation> expectationsOf(const fs::path& script, std::string& fault) {
    std::vector<Expectation> all;
    std::ifstream in(script);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        const size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 2, "#>") != 0) continue;
        Json want = Json::parse(line.substr(at + 2), nullptr, false);
        if (want.is_discarded() || !want.is_object()) {
            fault += "line " + std::to_string(n) + ": an expectation must be one JSON object\n";
            continue;
        }
        all.push_back({n, std::move(want)});
    }
    return all;
}

// Empty when `got` has everything `want` names; else where they part, as "path: want X, got Y".
std::string mismatch(const Json& want, const Json& got, const std::string& path = "") {
    if (want.is_object()) {
        if (!got.is_object()) return path + ": want an object, got " + got.dump();
        for (auto& [key, value] : want.items()) {
            if (!got.contains(key)) return path + "." + key + ": missing, want " + value.dump();
            std::string m = mismatch(value, got[key], path + "." + key);
            if (!m.empty()) return m;
        }
        return "";
    }
    if (want.is_array()) {
        if (!got.is_array() || got.size() != want.size()) return path + ": want " + want.dump() + ", got " + got.dump();
        for (size_t i = 0; i < want.size(); ++i) {
            std::string m = mismatch(want[i], got[i], path + "[" + std::to_string(i) + "]");
            if (!m.empty()) return m;
        }
        return "";
    }
    // 1 and 1.0 are the same number; a number and its text are not.
    const bool same = want.is_number() && got.is_number() ? want.get<double>() == got.get<double>() : want == got;
    return same ? "" : path + ": want " + want.dump() + ", got " + got.dump();
}

// Every fault of one run against its script, one per line; empty when it matched.
std::string faultsOf(const fs::path& script) {
    std::string faults;
    std::vector<Expectation> want = expectationsOf(script, faults);
    RunResult run = runScript(script);
    if (run.status != 0) return faults + "the runner exited " + std::to_string(run.status) + ":\n" + run.err;
    const std::string name = script.filename().string();
    for (size_t i = 0; i < std::max(want.size(), run.out.size()); ++i) {
        if (i >= want.size()) {
            faults += name + ": printed with no expectation left: " + run.out[i] + "\n";
            continue;
        }
        const std::string where = name + ":" + std::to_string(want[i].line) + ": ";
        if (i >= run.out.size()) {
            faults += where + "nothing printed for " + want[i].want.dump() + "\n";
            continue;
        }
        Json got = Json::parse(run.out[i], nullptr, false);
        std::string m = got.is_discarded() ? "not JSON" : mismatch(want[i].want, got);
        if (!m.empty()) faults += where + m + "\n    printed " + run.out[i] + "\n";
    }
    return faults;
}

std::vector<std::string> scriptNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(HALVANE_SCENARIO_DIR))
        if (e.path().extension() == ".script") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, PrintsWhatItsScriptExpects) {
    const fs::path script = fs::path(HALVANE_SCENARIO_DIR) / (GetParam() + ".script");
    const std::string faults = faultsOf(script);
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(StartUp, Scenario, ::testing::ValuesIn(scriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A bad line must stop the run and say which line it was, or a typo would pass as a scenario.
TEST(ScenarioLines, AnUnknownPathOrFieldFailsWithItsLineNumber) {
    struct Case {
        const char* script;
        const char* err;
    } cases[] = {
        {"frames 2\nfield money\nfield moneyy\n", "line 3: no root field moneyy"},
        {"values gold language nothingHere\n", "line 1: no root field nothingHere"},
        {"frames 1\n\n# a comment\nset nothingHere 1\n", "line 4: no root field nothingHere"},
        {"frames 70\nclick root.genericPopup1.noSuchButton\n", "line 2: no object noSuchButton in root.genericPopup1.noSuchButton"},
        {"print root.nothing.below\n", "line 1: no object nothing in root.nothing.below"},
        {"visible root.blackSquare_left root.blackSquare_middle\n", "line 1: no object blackSquare_middle in root.blackSquare_middle"},
        {"restart colour=red\n", "line 1: restart takes language=CODE, platform=TEXT, screen=WxH, billing=none|store: colour=red"},
        {"restart screen=99999999999x640\n", "line 1: screen=WxH: 99999999999x640"},
        {"restart screen=1136x640x2\n", "line 1: screen=WxH: 1136x640x2"},
    };
    for (const Case& c : cases) {
        const fs::path script = scratch() / "bad_line.script";
        std::ofstream(script) << c.script;
        RunResult run = runScript(script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.script << "stderr: " << run.err;
    }
}

// Lines the runner reads as words in any blank and prints whatever bytes they hold as JSON; and a
// line too long to be one, which is refused after 64 KiB however long it goes on.
TEST(ScenarioLines, BlanksOddBytesAndEndlessLines) {
    struct Case {
        std::string script;
        int status;
        const char* out;  // in the last printed line, or in stderr when the run fails
    } cases[] = {
        {"web\vreply https://example.test/t 200\v0\v\"17\"\nweb requests\n", 0, R"("web":[])"},
        {"frames\f2\nat\n", 0, R"("tick":2)"},
        // U+FFFD for each byte that is not UTF-8
        {"logged \xff\xfe\n", 0, "\"logged\":\"\xef\xbf\xbd\xef\xbf\xbd\",\"count\":0}"},
        {"stored get \xc3\n", 0, "\"stored\":\"\xef\xbf\xbd\",\"value\":null"},
        {std::string(kLineCap, 'a') + "\n", 2, "line 1: unknown command aaaa"},
        {"frames 1\n" + std::string(kLineCap + 1, 'a'), 2, "line 2: longer than 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.substr(0, 40));
        const fs::path script = scratch() / "odd_line.script";
        std::ofstream(script) << c.script;
        RunResult run = runScript(script);
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::string& seen = c.status == 0 ? (run.out.empty() ? run.err : run.out.back()) : run.err;
        EXPECT_NE(seen.find(c.out), std::string::npos) << seen.substr(0, 300);
    }
}

// The command line's own refusals: a script that is a folder or never ends, a screen size no
// device has (refused as every other bad option is), a root the library cannot make.
TEST(AppCommandLine, BadScriptsScreensAndRootsExitWithTheReason) {
    const std::string clips = HALVANE_SOURCE_DIR "/assets/clips";
    const int usageStatus = runApp({"--headless", "--no-such-option", "1"}, "usage").status;
    ASSERT_NE(usageStatus, 0);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"--headless", "--script", scratch().string(), "--library", clips}, 2,
         "cannot read " + scratch().string() + " (a folder)"},
        {{"--headless", "--script", "/dev/zero", "--library", clips}, 2, "line 1: longer than 65536 bytes"},
        {{"--headless", "--root", "NoSuchSymbol", "--library", clips}, 2, "unknown symbol NoSuchSymbol"},
        {{"--headless", "--screen", "0x0"}, usageStatus, "--screen takes WxH"},
        {{"--headless", "--screen", "-5x640"}, usageStatus, "--screen takes WxH"},
        {{"--headless", "--screen", "99999999999x640"}, usageStatus, "--screen takes WxH"},
        {{"--headless", "--screen", "1136x"}, usageStatus, "--screen takes WxH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        RunResult run = runApp(c.args, "command_line");
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

// The comparison itself: what it lets through and what it catches.
TEST(ScenarioLines, AnExpectationChecksWhatItNamesAndNothingElse) {
    const Json got = Json::parse(R"({"t": 40.0, "tick": 2, "values": {"money": 1200, "language": "en", "list": [1, 2]}})");
    struct Case {
        const char* want;
        bool matches;
    } cases[] = {
        {R"({"values": {"money": 1200}})", true},
        {R"({"tick": 2, "t": 40})", true},
        {R"({"values": {"money": 1200.0, "list": [1, 2]}})", true},
        {R"({"values": {"money": 1201}})", false},
        {R"({"values": {"money": "1200"}})", false},
        {R"({"values": {"gold": 10}})", false},
        {R"({"values": {"list": [1]}})", false},
        {R"({"values": {"language": null}})", false},
        {R"({"halt": "done"})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(mismatch(Json::parse(c.want), got).empty(), c.matches) << c.want;
}

}  // namespace
