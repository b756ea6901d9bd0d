// Script errors and the one place where every top-level entry of the runtime (a tick's scripts,
// timers, host events, listeners, tween callbacks) lands when something it calls throws.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A fault in game logic the scripts could meet: an unknown label, a value of the wrong kind...
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The diagnostic log: lines for engineers, never shown to the player. Tests may capture it.
class DiagLog {
public:
    using Sink = std::function<void(std::string_view)>;
    static void write(std::string_view line);
    // Replaces the sink (stderr by default); returns the previous one.
    static Sink setSink(Sink sink);
};

// Receives exceptions that escaped a top-level entry. When no handler is installed, the error is
// written to the diagnostic log. Either way the caller goes on.
class UncaughtErrors {
public:
    using Handler = std::function<void(const std::string& message)>;
    static void setHandler(Handler h);
    static void clearHandler();
    static void report(std::string_view where, const std::string& message);
};

// Runs fn as a top-level entry: an exception stops fn there and is reported, never propagated.
template <class F>
void guarded(std::string_view where, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        UncaughtErrors::report(where, e.what());
    } catch (...) {
        UncaughtErrors::report(where, "unknown exception");
    }
}

}  // namespace rt
