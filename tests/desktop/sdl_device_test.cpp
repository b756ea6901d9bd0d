// The desktop device: dates of clock readings in the machine's time zone, and the screen size the
// command line sets.
#include "backends/desktop/sdl_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

namespace rt::desktop {
namespace {

class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

struct DateCase {
    const char* zone;
    int64_t ms;
    LocalDate expected;
};
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.zone << " at " << c.ms << " ms"; }

class LocalDateOf : public testing::TestWithParam<DateCase> {};

TEST_P(LocalDateOf, IsTheCalendarInTheMachinesZone) {
    const DateCase& c = GetParam();
    TimeZone zone(c.zone);
    LocalDate d = SdlDevice::localDateOf(c.ms);
    const LocalDate& e = c.expected;
    EXPECT_EQ(d.year, e.year);
    EXPECT_EQ(d.month, e.month);
    EXPECT_EQ(d.day, e.day);
    EXPECT_EQ(d.weekday, e.weekday);
    EXPECT_EQ(d.hour, e.hour);
    EXPECT_EQ(d.minute, e.minute);
    EXPECT_EQ(d.second, e.second);
}

// POSIX zone strings, so no time-zone database is needed: "JST-9" is nine hours east of UTC.
INSTANTIATE_TEST_SUITE_P(Clock, LocalDateOf,
                         testing::Values(DateCase{"UTC0", 0, {1970, 1, 1, 4, 0, 0, 0}},
                                         DateCase{"UTC0", 1'700'000'000'999, {2023, 11, 14, 2, 22, 13, 20}},
                                         DateCase{"UTC0", -1, {1969, 12, 31, 3, 23, 59, 59}},
                                         DateCase{"JST-9", 1'700'000'000'000, {2023, 11, 15, 3, 7, 13, 20}},
                                         DateCase{"EST5", 0, {1969, 12, 31, 3, 19, 0, 0}}),
                         [](const testing::TestParamInfo<DateCase>& info) {
                             return std::string(info.param.zone).substr(0, 3) + "_" + std::to_string(info.index);
                         });

TEST(SdlDevice, TheScreenOptionStandsForTheDisplay) {
    auto facts = SdlDevice::probe(nullptr, ScreenSize{1280, 720});
    ASSERT_TRUE(facts);
    SdlDevice device(*facts);
    EXPECT_EQ(device.screenWidth(), 1280);
    EXPECT_EQ(device.screenHeight(), 720);
    EXPECT_EQ(device.manufacturer(), kDesktopManufacturer);
    EXPECT_EQ(device.appVersion(), "1.5.5");
    EXPECT_EQ(device.language().size(), 2u);
    // The clock is the system's, within the test's own run.
    const int64_t before = std::time(nullptr) * int64_t{1000};
    EXPECT_GE(device.clockMs(), before - 1000);
    EXPECT_LE(device.clockMs(), before + 60'000);

    // --epoch: the clock starts at the given moment and runs on.
    const int64_t fourth = 1783166400000;  // 2026-07-04 12:00:00 UTC
    device.startClockAt(fourth);
    EXPECT_GE(device.clockMs(), fourth);
    EXPECT_LE(device.clockMs(), fourth + 60'000);
}

}  // namespace
}  // namespace rt::desktop
