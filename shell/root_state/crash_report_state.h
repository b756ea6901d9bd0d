// Where the game was when it last crashed, kept for a crash report. The first start-up step sets
// them and nothing reads them after.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_CRASH_REPORT_FIELDS(X) \
    X(lastScene, Text)               \
    X(lastFrame, Text)               \
    X(lastFuncTag, Text)             \
    X(lastStackTrace, Text)          \
    X(crashedScene, Text)            \
    X(crashedFrame, Text)            \
    X(crashedFuncTag, Text)          \
    X(crashedStackTrace, Text)       \
    X(unsentCrash, Flag)             \
    X(stackTraceCap, Int)

namespace shell {

struct CrashReportState {
    SHELL_CRASH_REPORT_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
