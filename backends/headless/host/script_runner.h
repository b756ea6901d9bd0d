// The scenario runner: drives a headless host from script lines and prints what was asked as JSON
// lines, each with the virtual time "t" (ms) and the "tick". Input lines take one tick each, so the
// effect of a click is visible on the next line. The game adds its own commands (root fields...).
//
//   frames N            run N ticks                    ms N          run ceil(N / 20) ticks
//   click PATH          press and release at the centre of the object at PATH
//   press|move|release X Y                             touch begin|move|end ID X Y
//   link TEXT           an invocation (deep link)      activate | deactivate
//   suspend MS          time passes on the device clock while the app does not run
//   print tree|texts|PATH
//   web reply|reply-once URL STATUS MS BODY   the address answers after MS ms; BODY is a JSON text
//   web fail URL MS | web silent URL          it fails after MS ms | it never answers (time-out)
//   web requests                              prints every request sent so far
//
// A PATH is instance names joined by ".", from "root" (the root clip) or "stage". Lines starting
// with "#" are comments; blank lines are skipped. A bad line stops the run with "line N: ..." (exit code 2).
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"

namespace rt {

class ScriptRunner {
public:
    using Json = nlohmann::ordered_json;
    // Throw ScriptLineError (or any exception) to reject the line.
    using Command = std::function<void(ScriptRunner&, const std::vector<std::string>& words, const std::string& rest)>;

    struct LineError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    ScriptRunner(HeadlessHost& host, std::ostream& out);

    void addCommand(std::string name, Command command);
    // Runs every line; 0 when all ran, 2 at the first bad line (reported on `err`).
    int run(std::istream& in, std::ostream& err);
    // Runs one line (no comment handling); throws LineError when it is bad.
    void runLine(const std::string& line);

    HeadlessHost& host() { return host_; }
    // Prints one JSON line, with "t" and "tick" first.
    void emit(const Json& fields);
    // The object at a path, or throws LineError.
    DisplayObject& resolve(const std::string& path);

    static Json describe(const DisplayObject& o, bool withChildren);
    static std::string pathOf(const DisplayObject& o);

private:
    HeadlessHost& host_;
    std::ostream& out_;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace rt
