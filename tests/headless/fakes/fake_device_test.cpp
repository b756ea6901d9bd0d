// The headless device's clock: epoch plus virtual time, read as a calendar date in a fixed zone.
#include "backends/headless/fakes/fake_device.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// The fraction of the virtual time is dropped: 1,000,000 plus 1500.7 reads as 1,001,500.
TEST(FakeDevice, ClockIsEpochPlusVirtualTimeRoundedDown) {
    FakeDevice device;
    device.setEpochMs(1'000'000);
    EXPECT_EQ(device.clockMs(), 1'000'000);
    double now = 1500.7;
    // The source captures now by reference, so later assignments reach the device. Setting it back
    // from 1500.7 to 40 shows that the clock is worked out afresh from the epoch on each read, not
    // accumulated.
    device.setTimeSource([&] { return now; });
    EXPECT_EQ(device.clockMs(), 1'001'500);
    now = 40;
    EXPECT_EQ(device.clockMs(), 1'000'040);
}

TEST(FakeDevice, LocalDateOfKnownInstants) {
    // The fourth number of want is the weekday, with Sunday as 0: 1970-01-01 was a Thursday, hence
    // 4. Instants before the epoch need division that rounds down, as -1 ms must land on 23:59:59
    // of the previous day and not on the epoch's own day. The zone is added in minutes before the
    // split into fields: 08:00 UTC with 540 minutes becomes 17:00.
    struct Case {
        const char* name;
        int64_t epochMs;
        double virtualMs;
        int zoneMinutes;
        LocalDate want;
    } cases[] = {
        {"the epoch", 0, 0, 0, {1970, 1, 1, 4, 0, 0, 0}},
        {"just before the epoch", -1, 0, 0, {1969, 12, 31, 3, 23, 59, 59}},
        {"a lifetime before it", -2208988800000, 0, 0, {1900, 1, 1, 1, 0, 0, 0}},
        {"leap day 2024", 1709210096000, 0, 0, {2024, 2, 29, 4, 12, 34, 56}},
        {"leap day of a century", 951868799000, 0, 0, {2000, 2, 29, 2, 23, 59, 59}},
        {"virtual second past it", 951868799000, 1000, 0, {2000, 3, 1, 3, 0, 0, 0}},
        {"zone behind crosses the year", 1672533000000, 0, -60, {2022, 12, 31, 6, 23, 30, 0}},
        {"2100 has no leap day", 4107538800000, 0, 120, {2100, 3, 1, 1, 1, 0, 0}},
        {"zone ahead", 1496563200000, 0, 540, {2017, 6, 4, 0, 17, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDevice device;
        device.setEpochMs(c.epochMs);
        device.setTimeSource([v = c.virtualMs] { return v; });
        device.setTimeZoneOffsetMinutes(c.zoneMinutes);
        LocalDate d = device.localDate();
        EXPECT_EQ(d.year, c.want.year);
        EXPECT_EQ(d.month, c.want.month);
        EXPECT_EQ(d.day, c.want.day);
        EXPECT_EQ(d.weekday, c.want.weekday);
        EXPECT_EQ(d.hour, c.want.hour);
        EXPECT_EQ(d.minute, c.want.minute);
        EXPECT_EQ(d.second, c.want.second);
    }
}

// The expected date is built from the previous one with the plain month-length rule, independently
// of the arithmetic in civilFromDays. The 800 years cover two full 400-year cycles, so both kinds
// of century year occur: 1700 without a leap day and 2000 with one.
TEST(FakeDevice, CalendarAgreesDayByDayAcrossCenturies) {
    // Walks 1600-03-01 .. 2400-03-01 and checks every day follows the one before it.
    int64_t days = -135'080;  // 1600-03-01
    // The walk only compares neighbours, so its start has to be pinned to a known date first; a
    // constant shift would otherwise go unnoticed.
    CivilDate prev = civilFromDays(days);
    ASSERT_EQ(prev.year, 1600);
    ASSERT_EQ(prev.month, 3);
    ASSERT_EQ(prev.day, 1);
    auto isLeap = [](int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The loop runs until prev is 2400-03-01, the first date with neither a year below 2400 nor a
    // month below 3. February 2400 is therefore still walked, including its 29th.
    for (++days; prev.year < 2400 || prev.month < 3; ++days) {
        CivilDate d = civilFromDays(days);
        int last = monthLength[prev.month - 1] + (prev.month == 2 && isLeap(prev.year) ? 1 : 0);
        // There are three ways forward: the next day, the first of the next month, or the first of
        // January. For example 1900-02-28 has last equal to 28 and goes to 03-01, while 2000-02-28
        // has last equal to 29 and goes to 02-29.
        CivilDate want = prev.day < last   ? CivilDate{prev.year, prev.month, prev.day + 1}
                         : prev.month < 12 ? CivilDate{prev.year, prev.month + 1, 1}
                                           : CivilDate{prev.year + 1, 1, 1};
        // These are assertions that end the test, because a wrong day would spoil the expectation
        // for the ones after it and flood the log.
        ASSERT_EQ(d.year, want.year) << days;
        ASSERT_EQ(d.month, want.month) << days;
        ASSERT_EQ(d.day, want.day) << days;
        prev = d;
    }
}

TEST(FakeDevice, DefaultsDescribeTheDesktopBuild) {
    FakeDevice device;
    EXPECT_EQ(device.manufacturer(), "Desktop Windows");
    EXPECT_EQ(device.language(), "en");
    EXPECT_EQ(device.screenWidth(), 1136);
    EXPECT_EQ(device.screenHeight(), 640);
    EXPECT_EQ(device.appVersion(), "1.5.5");
}

}  // namespace
}  // namespace rt
