// The fixed step fed with frame times: 60 Hz frames, odd frame times, stalls.
#include "backends/desktop/tick_accumulator.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt::desktop {
namespace {

std::vector<int> feed(TickAccumulator& acc, std::initializer_list<int64_t> frames) {
    std::vector<int> ticks;
    for (int64_t us : frames) ticks.push_back(acc.advance(us));
    return ticks;
}

TEST(TickAccumulator, SixtyHertzFramesTickFiveTimesInSix) {
    TickAccumulator acc;
    std::vector<int> pattern;
    for (int i = 0; i < 12; ++i) pattern.push_back(acc.advance(16'700));
    EXPECT_EQ(pattern, (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}));

    // Over a long run nothing drifts: 600 frames of 16.7 ms are 10.02 s, 501 ticks.
    TickAccumulator longRun;
    int total = 0;
    for (int i = 0; i < 600; ++i) total += longRun.advance(16'700);
    EXPECT_EQ(total, 501);
    EXPECT_EQ(longRun.pendingMicros(), 0);
}

TEST(TickAccumulator, KeepsTheRemainderOfShortCatchUps) {
    TickAccumulator acc;
    EXPECT_EQ(feed(acc, {50'000, 10'000, 19'999, 1}), (std::vector<int>{2, 1, 0, 1}));
    EXPECT_EQ(feed(acc, {100'000}), (std::vector<int>{5}));  // exactly five ticks is not a stall
    EXPECT_EQ(acc.pendingMicros(), 0);
}

TEST(TickAccumulator, AStallGivesFiveTicksAndDropsTheRest) {
    TickAccumulator acc;
    EXPECT_EQ(feed(acc, {1'000'000, 16'700, 16'700}), (std::vector<int>{5, 0, 1}));
    EXPECT_EQ(acc.advance(INT64_MAX), 5);
    EXPECT_EQ(acc.advance(0), 0);
}

TEST(TickAccumulator, NegativeOrZeroTimeRunsNothing) {
    TickAccumulator acc;
    EXPECT_EQ(feed(acc, {-5'000, 0, 19'000, -1'000, 1'000}), (std::vector<int>{0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace rt::desktop
