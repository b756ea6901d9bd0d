// Device facts from SDL and the C library.
#include "backends/desktop/sdl_device.h"

#include <sys/utsname.h>

#include <chrono>
#include <ctime>

#include "backends/desktop/locale.h"

#ifndef HALVANE_VERSION
#error "HALVANE_VERSION is set by the build (the project's version)"
#endif

namespace rt::desktop {

namespace {
std::string systemRelease() {
    utsname u{};
    // If the call fails the version is left empty, and probe() carries on with the other facts.
    if (uname(&u) != 0) return "";
    return u.release;
}
}  // namespace

std::string SdlDevice::buildVersion() { return HALVANE_VERSION; }

std::optional<SdlDevice::Facts> SdlDevice::probe(SDL_Window* window, std::optional<ScreenSize> screenOverride) {
    Facts f;
    f.osVersion = systemRelease();
    f.language = preferredLanguage();
    f.appVersion = buildVersion();
    // With an override SDL is not asked about the display at all, so this path cannot fail and
    // ignores the window.
    if (screenOverride) {
        f.screenWidth = screenOverride->width;
        f.screenHeight = screenOverride->height;
        return f;
    }
    // A null window means display 0; SDL signals a failed lookup with a negative index.
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (display < 0) return std::nullopt;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return std::nullopt;
    f.screenWidth = mode.w;
    f.screenHeight = mode.h;
    return f;
}

int64_t SdlDevice::clockMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + clockOffsetMs_;
}

void SdlDevice::startClockAt(int64_t epochMs) {
    // clockMs() adds the offset, so the old one must be cleared before measuring. With the system
    // clock at 1000, starting at 5000 stores 4000; repeating that call without the reset would
    // store 0.
    clockOffsetMs_ = 0;
    clockOffsetMs_ = epochMs - clockMs();
}

LocalDate SdlDevice::localDateOf(int64_t clockMs) {
    // Whole seconds rounded down, also before 1970.
    int64_t seconds = clockMs / 1000 - (clockMs % 1000 < 0 ? 1 : 0);
    // For -1 ms the quotient is 0 and the remainder negative, giving second -1; -1000 ms divides
    // evenly and also gives -1.
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return {};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace rt::desktop
