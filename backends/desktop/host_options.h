// The desktop command line. Options the window does not know are left, in order, for the app
// (which chooses the library and root to run).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/services/screen_size.h"

namespace rt::desktop {

using rt::ScreenSize;

struct HostOptions {
    // --frames N: N ticks as fast as possible, each drawn, then exit (with --screenshot, one of the last).
    std::optional<int> frames;
    std::string screenshot;             // --screenshot FILE: .bmp writes BMP, anything else PNG
    std::optional<ScreenSize> screen;   // --screen WxH: the size the device reports
    std::vector<std::string> links;     // --link URL, repeatable: deep links that opened the app
    std::string saveDir;                // --save-dir DIR; empty: the system's per-user folder
    std::string assetsDir;              // --assets DIR; empty: the build's own assets/
    std::vector<std::string> rest;      // everything else, for the app
};

// Exit codes of the desktop app.
inline constexpr int kExitOk = 0;
inline constexpr int kExitSdlFailed = 1;      // SDL, the window or the display could not start
inline constexpr int kExitFontMissing = 2;    // a shipped font file is missing or unreadable
inline constexpr int kExitScreenshotFailed = 3;
inline constexpr int kExitUsage = 64;

struct ParsedHostOptions {
    HostOptions options;
    std::string error;  // empty when the line was understood
};

// args without the program name.
ParsedHostOptions parseHostOptions(const std::vector<std::string>& args);
ParsedHostOptions parseHostOptions(int argc, char** argv);

}  // namespace rt::desktop
