// The headless device: a desktop-like machine whose facts tests can change, and a clock that is the
// host's virtual time laid over a chosen start date, so "tomorrow" is a few ticks away.
#pragma once

#include <functional>

#include "runtime/services/device.h"

namespace rt {

class FakeDevice : public Device {
public:
    std::string manufacturer() const override { return manufacturer_; }
    std::string osVersion() const override { return osVersion_; }
    std::string language() const override { return language_; }
    int screenWidth() const override { return screenWidth_; }
    int screenHeight() const override { return screenHeight_; }
    std::string appVersion() const override { return appVersion_; }
    // The epoch plus the virtual time, whole milliseconds rounded down.
    int64_t clockMs() const override;
    // In UTC shifted by the time-zone offset; never the machine's own zone, so runs repeat.
    LocalDate localDate() const override;

    void setManufacturer(std::string s) { manufacturer_ = std::move(s); }
    void setOsVersion(std::string s) { osVersion_ = std::move(s); }
    void setLanguage(std::string s) { language_ = std::move(s); }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    void setAppVersion(std::string s) { appVersion_ = std::move(s); }
    void setEpochMs(int64_t ms) { epochMs_ = ms; }
    // Milliseconds of virtual time since the run began; none means the clock stands at the epoch.
    void setTimeSource(std::function<double()> source) { timeSource_ = std::move(source); }
    void setTimeZoneOffsetMinutes(int minutes) { zoneOffsetMinutes_ = minutes; }

private:
    std::string manufacturer_ = "Desktop Windows";
    std::string osVersion_ = "10.0";
    std::string language_ = "en";
    int screenWidth_ = 1136, screenHeight_ = 640;
    std::string appVersion_ = "1.5.5";
    int64_t epochMs_ = 0;
    std::function<double()> timeSource_;
    int zoneOffsetMinutes_ = 0;
};

// The calendar date of a day counted from 1970-01-01 (negative before it), proleptic Gregorian.
struct CivilDate {
    int64_t year;
    int month, day;
};
CivilDate civilFromDays(int64_t days);

}  // namespace rt
