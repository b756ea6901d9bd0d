// The scenario runner: drives a game host (script_host.h: headless or the window) from script lines
// and prints what was asked as JSON lines, each with the virtual time "t" (ms) and the "tick". Input
// lines take one tick each, so the effect of a click is visible on the next line. The hosts and the
// game add their own lines (root fields...).
//
//   frames N            run N ticks                    ms N          run ceil(N / 20) ticks
//   click PATH          press and release at the centre of the object at PATH
//   press|move|release X Y                             touch begin|move|end ID X Y
//   link TEXT           an invocation (deep link)      activate | deactivate
//   print tree|texts|PATH   PATH: the object, with its stage "bounds": {"x", "y", "width", "height"}
//   at                  where the root stands: {"at": {"scene", "frame" (in the scene), "label"}}
//   visible PATH...     {"visible": {PATH: flag}}, each object's own visibility
//   throw TEXT          an error that nothing catches, raised in the next tick's host events
//   logged TEXT         how many diagnostic lines of this run so far hold TEXT
//   draws R...          the next draws of the game's random source return these, in order (each
//                       from 0 up to 1); prints nothing
//
// Lines of one host only, refused on the other with "line N: WORD needs the headless host" or
// "... needs the window":
//   headless (backends/headless/host/headless_host.h): suspend, web, links, restart, and the game's
//            lines on the fakes (billing, buy, restore, stored)
//   window (backends/desktop/host/window_script_host.h): screenshot FILE
//
// A PATH is instance names joined by ".", from "root" (the root clip) or "stage". Lines starting
// with "#" are comments; blank lines are skipped. A bad line (one longer than 64 KiB included) stops
// the run with "line N: ..." (exit code 2); a line the host cannot carry out stops it with the host's
// code.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/script/script_host.h"
#include "runtime/core/errors.h"

namespace rt {

class ScriptRunner {
public:
    using Json = nlohmann::ordered_json;
    // Throw LineError (or any exception) to reject the line.
    using Command = std::function<void(ScriptRunner&, const std::vector<std::string>& words, const std::string& rest)>;

    static constexpr int kExitBadLine = 2;
    // A longer script line is a bad line; no more than this is read of it.
    static constexpr size_t kMaxLineBytes = 65536;
    // What parts the words of a line: one set for the words and for the free text after them, so
    // the two never disagree about where a word ends.
    static constexpr const char* kBlanks = " \t\n\v\f\r";

    struct LineError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // A line the host could not carry out (a screenshot it could not write): the run stops with
    // the host's exit code.
    struct HostFailure : LineError {
        HostFailure(int code, const std::string& what) : LineError(what), exitCode(code) {}
        int exitCode;
    };
    // A line of a host this one is not: "needs " + what().
    struct NeedsHost : LineError {
        using LineError::LineError;
    };

    // Drives a host whose root the caller starts; the host adds its own lines.
    ScriptRunner(ScriptHost& host, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    void addCommand(std::string name, Command command);
    // Runs every line; 0 when all ran, else the exit code of the first line that failed (reported
    // on `err` as "line N: ...").
    int run(std::istream& in, std::ostream& err);
    // Runs one line (no comment handling); throws LineError when it is bad.
    void runLine(const std::string& line);

    ScriptHost& host() { return *host_; }
    // The headless host, for lines its fakes answer; refuses the line on any other.
    HeadlessHost& headless();

    // For a host that launches the game again (`restart`): from now on the runner drives `next`,
    // forgets the diagnostic lines of the last run and runs the restart hooks on it. Its root starts
    // after that.
    void relaunchOn(ScriptHost& next);
    // Runs at every relaunch, with the new host before its root starts: the moment to change what
    // the next launch finds on the disk.
    void onRestart(std::function<void(ScriptHost&)> hook) { restartHooks_.push_back(std::move(hook)); }
    // Prints one JSON line, with "t" and "tick" first.
    void emit(const Json& fields);
    // The object at a path, or throws LineError.
    DisplayObject& resolve(const std::string& path);

    // Words of a line: a finite number, a whole count of 0 to 1e9, and a line of exactly n words;
    // each throws LineError naming what is wrong.
    static double number(const std::string& word);
    static long whole(const std::string& word);
    static void arity(const std::vector<std::string>& words, size_t n);

    static Json describe(const DisplayObject& o, bool withChildren);
    static std::string pathOf(const DisplayObject& o);

private:
    // Puts this runner's sink in front of the diagnostic log's; the destructor puts the previous
    // one back. The sink is the process's one, so runners must end in the reverse order of their
    // making (as they do on the stack).
    void captureDiagnostics();
    void addCommands();

    ScriptHost* host_;
    std::ostream& out_;
    std::map<std::string, Command, std::less<>> commands_;
    std::vector<std::function<void(ScriptHost&)>> restartHooks_;
    // The diagnostic lines of the run so far; the previous sink still gets every line.
    std::shared_ptr<std::vector<std::string>> diagLines_ = std::make_shared<std::vector<std::string>>();
    DiagLog::Sink previousSink_;
};

}  // namespace rt
