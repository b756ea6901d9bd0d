// The no-display check of the window's start.
#include "backends/desktop/display_check.h"

#include <cstdlib>

namespace rt::desktop {

namespace {
// Copies the environment and the started driver's name into a plain struct, then judges from that
// struct alone; an unset variable and an empty one count the same.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
}  // namespace

DisplayEnvironment currentDisplayEnvironment(const char* startedDriver) {
    DisplayEnvironment env;
    env.requestedDriver = variable("SDL_VIDEODRIVER");
    env.hasX11 = !variable("DISPLAY").empty();
    env.hasWayland = !variable("WAYLAND_DISPLAY").empty();
    env.driver = startedDriver ? startedDriver : "";
    return env;
}

std::optional<std::string> missingDisplay(const DisplayEnvironment& env) {
    if (!env.requestedDriver.empty()) return std::nullopt;
    const bool invisible = env.driver == "offscreen" || env.driver == "dummy";
    // A null driver gives an empty name, so before SDL starts the display variables alone decide;
    // afterwards an offscreen or dummy driver outweighs them.
    if (!invisible && (env.hasX11 || env.hasWayland)) return std::nullopt;
    return std::string("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                       "run the game under a virtual one: xvfb-run -a make run");
}

}  // namespace rt::desktop
