// The desktop command line. Options the window does not know are left, in order, for the app
// (which chooses the library and root to run).
#pragma once

#include <cstdint>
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
    // --script FILE: the scenario runner's lines drive the window, unpaced, and the app exits at the
    // end (with neither --frames nor --screenshot). Without --save-dir it saves into a fresh folder
    // of its own, removed at the end, so no script touches the player's save.
    std::string script;
    std::optional<ScreenSize> screen;   // --screen WxH: the size the device reports
    ScreenSize window{1136, 640};       // --window WxH: the window's size in window points
    std::vector<std::string> links;     // --link URL, repeatable: deep links that opened the app
    std::string saveDir;                // --save-dir DIR; empty: the system's per-user folder
    std::string assetsDir;              // --assets DIR; empty: the build's own assets/
    // --epoch MS: the device clock reads this (milliseconds since 1970) at start and runs on from
    // there, so a window check can stand on a given day; none: the real clock.
    std::optional<int64_t> epochMs;
    std::vector<std::string> rest;      // everything else, for the app
};

// The exit codes of `halvane`, the same in the window and headless (the runner's own are 0 and 2):
//   0   every line of the script ran; the window closed; the --frames ran
//   1   SDL, the window or the display could not start
//   2   a bad script line or a script that cannot be read ("line N: ..."), or a game that cannot
//       start: a shipped font missing, a clip library with faults, a root that throws
//   3   a screenshot could not be written (--screenshot, the `screenshot` line)
//   64  a bad command line
inline constexpr int kExitOk = 0;
inline constexpr int kExitSdlFailed = 1;
inline constexpr int kExitBadScript = 2;
inline constexpr int kExitNoGame = 2;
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
