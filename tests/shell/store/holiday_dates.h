// Moments of 2026 for the holiday's tests, as milliseconds since 1970 in UTC (the fake device's
// zone is UTC unless a test moves it).
#pragma once

#include <cstdint>

namespace shell::testing {

inline int64_t utc2026(int month, int day, int hour, int minute = 0, int second = 0) {
    constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int64_t days = kDaysBefore[month - 1] + (day - 1);
    return 1767225600000 + (((days * 24 + hour) * 60 + minute) * 60 + second) * 1000;
}

}  // namespace shell::testing
