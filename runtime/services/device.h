// Facts about the device and its clock. The headless back end serves a virtual clock; the desktop
// the system clock.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

struct LocalDate {
    int year = 1970, month = 1, day = 1;  // month 1-12
    int weekday = 4;                      // 0 = Sunday .. 6 = Saturday
    int hour = 0, minute = 0, second = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual std::string manufacturer() const = 0;  // e.g. "Desktop Windows", "Android ...", "iOS ..."
    virtual std::string osVersion() const = 0;
    virtual std::string language() const = 0;  // two-letter lower-case code, "en" when unknown
    virtual int screenWidth() const = 0;       // pixels
    virtual int screenHeight() const = 0;
    virtual std::string appVersion() const = 0;  // the build's version, "1.5.5"
    virtual int64_t clockMs() const = 0;          // milliseconds since 1970
    virtual LocalDate localDate() const = 0;      // of clockMs() in the local time zone
};

}  // namespace rt
