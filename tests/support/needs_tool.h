// A test that needs a tool from outside the build (sox, lame, openssl...) skips where a developer
// has not installed it, but fails in CI: there the set-up installs everything, so a skip would only
// hide a test that silently stopped running.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace halvane_tests {

inline bool runningInCi() {
    const char* ci = std::getenv("CI");
    return ci && *ci && std::string(ci) != "0" && std::string(ci) != "false";
}

}  // namespace halvane_tests

// Skips the current test outside CI, fails it in CI. Use in place of GTEST_SKIP() for a missing tool.
#define HALVANE_SKIP_OUTSIDE_CI(why)                                                       \
    do {                                                                                   \
        if (::halvane_tests::runningInCi()) FAIL() << "CI installs what this test needs: " << why; \
        GTEST_SKIP() << why;                                                               \
    } while (false)
