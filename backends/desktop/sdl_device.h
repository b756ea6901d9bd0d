// The desktop as a device: the one desktop manufacturer string, the build's version, the system's
// language and display, and the real clock.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "backends/desktop/host_options.h"
#include "runtime/services/device.h"

namespace rt {

// What every desktop build reports as its maker; the game keys desktop-only behaviour on it.
inline constexpr const char* kDesktopManufacturer = "Desktop Windows";

}  // namespace rt

namespace rt::desktop {

class SdlDevice : public Device {
public:
    struct Facts {
        std::string osVersion;
        std::string language = "en";
        int screenWidth = 0, screenHeight = 0;
        std::string appVersion;
    };
    explicit SdlDevice(Facts facts) : facts_(std::move(facts)) {}

    // The facts of this machine: the display's size (unless overridden), the preferred locale.
    // None when the display cannot be asked (SDL_GetError() says why).
    static std::optional<Facts> probe(SDL_Window* window, std::optional<ScreenSize> screenOverride);

    std::string manufacturer() const override { return kDesktopManufacturer; }
    std::string osVersion() const override { return facts_.osVersion; }
    std::string language() const override { return facts_.language; }
    int screenWidth() const override { return facts_.screenWidth; }
    int screenHeight() const override { return facts_.screenHeight; }
    std::string appVersion() const override { return facts_.appVersion; }
    int64_t clockMs() const override;
    // From now on the clock reads `epochMs` at this moment and runs on from there (--epoch).
    void startClockAt(int64_t epochMs);
    LocalDate localDate() const override { return localDateOf(clockMs()); }

    // The calendar date and time of a clock reading in the machine's time zone.
    static LocalDate localDateOf(int64_t clockMs);

    // The version this build was made as.
    static std::string buildVersion();

private:
    Facts facts_;
    int64_t clockOffsetMs_ = 0;
};

}  // namespace rt::desktop
