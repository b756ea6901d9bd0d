// A folder of this test process's own under the test temp folder: CTest runs each test in its own
// process, several at once, and they must not write over each other's files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace rt::desktop {

inline std::filesystem::path scratchDir(const std::string& name) {
    auto dir = std::filesystem::path(testing::TempDir()) / ("halvane_desktop_" + std::to_string(getpid())) / name;
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace rt::desktop
