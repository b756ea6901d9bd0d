// What a neighbour's default does for a method no subsystem has filled yet: in a developer build it
// says so on the diagnostic log, once per method, so missing wiring shows instead of doing nothing
// silently. A player build stays quiet.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "runtime/core/errors.h"
#include "shell/services/build_settings.h"

namespace shell {

inline void notFilled(std::string_view method) {
    if constexpr (build::kDevMode) {
        static std::set<std::string_view> told;
        if (told.insert(method).second) rt::DiagLog::write("not filled: " + std::string(method));
    }
}

}  // namespace shell
