// The version check (at the end of the start-up and at every safehouse arrival) and the player id
// made once for a new game.
#include "shell/version_check.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <string>

#include "runtime/stage/runtime.h"
#include "shell/services/build_settings.h"
#include "shell/game_root.h"
#include "shell/startup_halt.h"

namespace shell {

// The build's own versions are settings of the release; a typo there fails the build, not a player.
static_assert(versionValue(build::kVersionNumber).has_value(), "the app's version must read as three numbers");
static_assert(versionValue(build::kMinimumVersionNumber).has_value(), "the default minimum must read as a version");

int32_t GameRoot::returnValueFromVersionString(std::string_view str) const { return versionValue(str).value_or(0); }

void GameRoot::updateCheck() {
    log("updateCheck fired!");
    const std::optional<int32_t> minimum = minimumVersionNumber ? versionValue(*minimumVersionNumber) : std::nullopt;
    const std::optional<int32_t> own = thisVersionNumber ? versionValue(*thisVersionNumber) : std::nullopt;
    // Only two readable versions can halt: a minimum that is missing or damaged lets the game run.
    if (minimum && own && *minimum > *own) {
        stop();
        // The start-up stays halted for good, unless this step already shows the terms: those stay
        // on screen, and the notice comes at the first safehouse arrival.
        if (startupHalt() == StartupHalt::Running) startupHalt_ = StartupHalt::HaltedForGood;
        genericPopup("update", 0);
    }
    log("thisVersion: " + std::to_string(own.value_or(0)));
    log("minVersion:  " + std::to_string(minimum.value_or(0)));
}

void GameRoot::checkUUID() {
    // An empty id is as good as none: it would show the player nothing.
    if (!UUID || UUID->empty()) generateUUID();
}

void GameRoot::generateUUID() {
    double draw = rt::Runtime::current().random().next() * 100;
    // A draw just below 1 can round up to 100, and a forced draw can be anything.
    if (!(draw >= 0)) draw = 0;
    if (draw >= 100) draw = std::nextafter(100.0, 0.0);
    // The shortest fixed-point text that reads back as this very number.
    char text[400];
    auto written = std::to_chars(text, text + sizeof text, draw, std::chars_format::fixed);
    UUID = written.ec == std::errc{} ? std::string(text, written.ptr) : std::to_string(draw);
}

}  // namespace shell
