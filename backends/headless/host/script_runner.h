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
//   at                  where the root stands: {"at": {"scene", "frame" (in the scene), "label"}}
//   visible PATH...     {"visible": {PATH: flag}}, each object's own visibility
//   links               the addresses the game opened and the ones refused
//   throw TEXT          an error that nothing catches, raised in the next tick's host events
//   logged TEXT         how many diagnostic lines of this run so far hold TEXT
//   restart [language=CODE] [platform=TEXT] [screen=WxH] [billing=none|store]
//                       the app is killed and launched again on the same disk and phone store, the
//                       device clock going on; the device keeps what the last launch had unless told
//                       (billing=none: a device with no phone store). Only a runner that launches
//                       the game itself can restart it.
//
// A PATH is instance names joined by ".", from "root" (the root clip) or "stage". Lines starting
// with "#" are comments; blank lines are skipped. A bad line (one longer than 64 KiB included) stops
// the run with "line N: ..." (exit code 2).
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"
#include "runtime/core/errors.h"

namespace rt {

class ScriptRunner {
public:
    using Json = nlohmann::ordered_json;
    // Throw ScriptLineError (or any exception) to reject the line.
    using Command = std::function<void(ScriptRunner&, const std::vector<std::string>& words, const std::string& rest)>;

    struct LineError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // What a runner needs to launch the game itself, and launch it again on `restart`.
    struct Launch {
        HeadlessOptions options;
        std::shared_ptr<const Library> library;
        std::string rootSymbol;
    };

    // Drives a host made and started by the caller; `restart` is refused.
    ScriptRunner(HeadlessHost& host, std::ostream& out);
    // Makes the host and starts the root (which may throw, as HeadlessHost::start does).
    ScriptRunner(Launch launch, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // A longer script line is a bad line; no more than this is read of it.
    static constexpr size_t kMaxLineBytes = 65536;

    void addCommand(std::string name, Command command);
    // Runs every line; 0 when all ran, 2 at the first bad line (reported on `err`).
    int run(std::istream& in, std::ostream& err);
    // Runs one line (no comment handling); throws LineError when it is bad.
    void runLine(const std::string& line);

    HeadlessHost& host() { return *host_; }
    // Runs at every restart once the last run has ended and before the next root starts, with
    // the new host: the moment to change what the next launch finds on the disk.
    void onRestart(std::function<void(HeadlessHost&)> hook) { restartHooks_.push_back(std::move(hook)); }
    // Prints one JSON line, with "t" and "tick" first.
    void emit(const Json& fields);
    // The object at a path, or throws LineError.
    DisplayObject& resolve(const std::string& path);

    static Json describe(const DisplayObject& o, bool withChildren);
    static std::string pathOf(const DisplayObject& o);

private:
    // Puts this runner's sink in front of the diagnostic log's; the destructor puts the previous
    // one back. The sink is the process's one, so runners must end in the reverse order of their
    // making (as they do on the stack).
    void captureDiagnostics();
    void addCommands();
    void restart(const std::vector<std::string>& words);

    HeadlessHost* host_;
    std::ostream& out_;
    std::map<std::string, Command, std::less<>> commands_;
    // Set when the runner launches the game itself.
    std::optional<Launch> launch_;
    std::unique_ptr<HeadlessHost> ownHost_;
    std::vector<std::function<void(HeadlessHost&)>> restartHooks_;
    // The diagnostic lines of the run so far; the previous sink still gets every line.
    std::shared_ptr<std::vector<std::string>> diagLines_ = std::make_shared<std::vector<std::string>>();
    DiagLog::Sink previousSink_;
};

}  // namespace rt
