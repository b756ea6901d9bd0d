// The repeating timer object: its grid from each start, counted runs, stop and reset, and a
// listener that ends its own timer.
#include "runtime/time/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rt {
namespace {

TEST(Timer, FiresOnItsGridFromStart) {
    Scheduler s;
    s.advanceTo(130);
    Timer t(s, 1000);
    std::vector<double> at;
    t.setListener([&] { at.push_back(s.now()); });
    t.start();
    t.start();  // already running: no second grid
    // 200 ticks of 20 ms lead from 130 to exactly 4130, so the fourth firing falls on the last
    // tick.
    for (int tick = 0; tick < 200; ++tick) s.advanceBy(20);
    EXPECT_EQ(at, (std::vector<double>{1130, 2130, 3130, 4130}));
    EXPECT_EQ(t.currentCount(), 4);
}

TEST(Timer, CountedRunStopsItselfAndRestarts) {
    Scheduler s;
    Timer t(s, 100, 3);
    std::vector<int> seen;
    // Packs the count and the running flag into one number. The final 30 means count 3 and already
    // stopped when the listener hears of it.
    t.setListener([&] { seen.push_back(t.currentCount() * 10 + t.running()); });
    t.start();
    s.advanceTo(1000);
    EXPECT_EQ(seen, (std::vector<int>{11, 21, 30}));
    EXPECT_FALSE(t.running());
    EXPECT_EQ(s.pendingCount(), 0u);
    t.start();
    s.advanceTo(1100);
    // A restart after a finished run counts from zero; going on from the old count would give 4.
    EXPECT_EQ(t.currentCount(), 1);
}

TEST(Timer, StopKeepsTheCountResetClearsIt) {
    Scheduler s;
    Timer t(s, 100);
    t.start();
    s.advanceTo(250);
    t.stop();
    s.advanceTo(1000);
    // Fired at 100 and 200; the time spent stopped adds nothing.
    EXPECT_EQ(t.currentCount(), 2);
    t.start();  // a new grid from 1000
    s.advanceTo(1150);
    EXPECT_EQ(t.currentCount(), 3);
    t.reset();
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 0);
}

TEST(Timer, ListenerMayDestroyItsTimer) {
    Scheduler s;
    auto t = std::make_unique<Timer>(s, 50);
    int fired = 0;
    t->setListener([&] {
        ++fired;
        // This is the unique_ptr's reset, which destroys the Timer while its listener is running,
        // not Timer::reset. The listener does its counting first and touches nothing afterwards.
        t.reset();
    });
    t->start();
    s.advanceTo(500);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Timer, DestructionStops) {
    Scheduler s;
    int fired = 0;
    {
        Timer t(s, 50);
        t.setListener([&] { ++fired; });
        t.start();
    }
    s.advanceTo(500);
    // The timer is destroyed before its first firing at 50, so the scheduler must no longer hold a
    // call into it.
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(s.pendingCount(), 0u);
}

}  // namespace
}  // namespace rt
