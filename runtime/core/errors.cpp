// The diagnostic log and the uncaught-error route.
#include "runtime/core/errors.h"

#include <cstdio>

namespace rt {

namespace {
// Keeps the sink, the handler and the re-entry flag as function-local statics, so each is built on
// first use, even when another file's static initialiser logs. Reports go to the handler when one
// is set and idle, and otherwise become a log line.
DiagLog::Sink& sink() {
    static DiagLog::Sink s;
    return s;
}
UncaughtErrors::Handler& handler() {
    static UncaughtErrors::Handler h;
    return h;
}
bool& reporting() {
    static bool r = false;
    return r;
}
}  // namespace

void DiagLog::write(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    // The view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

DiagLog::Sink DiagLog::setSink(Sink s) {
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void UncaughtErrors::setHandler(Handler h) { handler() = std::move(h); }
void UncaughtErrors::clearHandler() { handler() = nullptr; }

void UncaughtErrors::report(std::string_view where, const std::string& message) {
    // A handler that throws itself is logged, not re-entered.
    if (handler() && !reporting()) {
        reporting() = true;
        try {
            // Called through a copy, so a handler that replaces or clears itself does not destroy
            // the function being run.
            Handler h = handler();
            h(message);
        } catch (const std::exception& e) {
            DiagLog::write(std::string("uncaught-error handler threw: ") + e.what());
        } catch (...) {
            DiagLog::write("uncaught-error handler threw");
        }
        reporting() = false;
        return;
    }
    DiagLog::write("uncaught error in " + std::string(where) + ": " + message);
}

}  // namespace rt
