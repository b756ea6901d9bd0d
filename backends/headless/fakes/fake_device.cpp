// The headless device's clock and calendar. The calendar is worked out by arithmetic alone so a
// run gives the same dates on every machine and in every zone.
#include "backends/headless/fakes/fake_device.h"

#include <cmath>

namespace rt {

namespace {
constexpr int64_t kMsPerDay = 86'400'000;

int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
int64_t floorMod(int64_t a, int64_t b) {
    return a - floorDiv(a, b) * b;
}
}  // namespace

CivilDate civilFromDays(int64_t days) {
    // Counted in 400-year eras from 0000-03-01, so the leap day falls at the end of each year.
    const int64_t z = days + 719'468;
    const int64_t era = floorDiv(z, 146'097);
    const int64_t dayOfEra = z - era * 146'097;  // [0, 146096]
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;           // [0, 399]
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // [0, 11], March = 0
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

int64_t FakeDevice::clockMs() const {
    double virtualMs = timeSource_ ? std::floor(timeSource_()) : 0.0;
    // A broken source must not become an out-of-range cast or overflow the sum; 1e15 ms is 31 000 years.
    if (!std::isfinite(virtualMs) || std::fabs(virtualMs) > 1e15) virtualMs = 0;
    return epochMs_ + static_cast<int64_t>(virtualMs);
}

LocalDate FakeDevice::localDate() const {
    const int64_t ms = clockMs() + int64_t{zoneOffsetMinutes_} * 60'000;
    const int64_t days = floorDiv(ms, kMsPerDay);
    const int64_t msOfDay = ms - days * kMsPerDay;
    const CivilDate date = civilFromDays(days);
    LocalDate out;
    out.year = static_cast<int>(date.year);
    out.month = date.month;
    out.day = date.day;
    out.weekday = static_cast<int>(floorMod(days + 4, 7));  // 1970-01-01 was a Thursday
    out.hour = static_cast<int>(msOfDay / 3'600'000);
    out.minute = static_cast<int>(msOfDay / 60'000 % 60);
    out.second = static_cast<int>(msOfDay / 1000 % 60);
    return out;
}

}  // namespace rt
