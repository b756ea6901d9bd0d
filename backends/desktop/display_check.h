// Whether the window has a screen to show on. Without one SDL quietly falls back to an offscreen or
// dummy driver, and the game would run invisibly for ever; a driver the user names is honoured.
#pragma once

#include <optional>
#include <string>

namespace rt::desktop {

struct DisplayEnvironment {
    std::string requestedDriver;  // SDL_VIDEODRIVER, empty when not set
    bool hasX11 = false;          // DISPLAY set and not empty
    bool hasWayland = false;      // WAYLAND_DISPLAY set and not empty
    std::string driver;           // the driver SDL started with; empty before SDL starts
};

DisplayEnvironment currentDisplayEnvironment(const char* startedDriver);

// The one line to print when there is nothing to show the window on; nothing when there is. Asked
// before SDL starts (no display variable) and after (an invisible driver SDL fell back to).
std::optional<std::string> missingDisplay(const DisplayEnvironment& env);

}  // namespace rt::desktop
