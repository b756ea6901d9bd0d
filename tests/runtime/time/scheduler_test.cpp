// The scheduler on the virtual clock: id sequence, firing order, the fixed interval grid, clearing
// from inside callbacks, guarded callbacks and the game's sweep of timer ids.
#include "runtime/time/scheduler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "runtime/core/errors.h"
#include "runtime/time/timer.h"

namespace rt {
namespace {

// Collects what each callback saw, as "name@now".
struct Log {
    // The callbacks made by note capture this Log and read the clock through s, so the Log must
    // stay in place and outlive any advance that fires them.
    Scheduler& s;
    std::vector<std::string> lines;
    Scheduler::Callback note(std::string name) {
        return [this, name] { lines.push_back(name + "@" + std::to_string(static_cast<int>(s.now()))); };
    }
};

TEST(Scheduler, IdsAreSharedByTimeoutsAndIntervals) {
    Scheduler s;
    EXPECT_EQ(s.lastId(), 0);
    EXPECT_EQ(s.setTimeout([] {}, 10), 1);
    EXPECT_EQ(s.setInterval([] {}, 10), 2);
    s.after(5, [] {});  // owned one-shots take no id
    EXPECT_EQ(s.setTimeout([] {}, 10), 3);
    EXPECT_EQ(s.lastId(), 3);
    // Three timers with ids plus the one-shot from after: pending work is counted whether or not
    // it has an id.
    EXPECT_EQ(s.pendingCount(), 4u);
}

TEST(Scheduler, RunsInOrderOfDueTimeThenArming) {
    Scheduler s;
    Log log{s, {}};
    s.setTimeout(log.note("c"), 30);
    s.setTimeout(log.note("a1"), 10);
    s.setInterval(log.note("i"), 15);
    s.after(10, log.note("a2"));
    s.setTimeout(log.note("b"), 20);
    s.advanceTo(30);
    // Ties go to the timer armed first, whichever call armed it: a1 comes before a2 at 10. At 30,
    // c was armed at time 0, ahead of the interval, so it runs before the interval's second
    // firing.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a1@10", "a2@10", "i@15", "b@20", "c@30", "i@30"}));
    EXPECT_EQ(s.now(), 30);
}

TEST(Scheduler, TimeoutArmedByACallbackFiresInTheSameAdvance) {
    Scheduler s;
    Log log{s, {}};
    s.setTimeout([&] {
        log.note("first")();
        // The delay counts from the callback's own time, 10, which makes the second timeout due at
        // 20, still inside this advance. Counted from the target of the advance it would be due at
        // 30 and be missed.
        s.setTimeout(log.note("second"), 10);
    }, 10);
    s.advanceTo(20);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first@10", "second@20"}));
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, IntervalStaysOnItsGrid) {
    Scheduler s;
    s.advanceTo(3);  // armed off the tick grid
    std::vector<double> at;
    s.setInterval([&] { at.push_back(s.now()); }, 6.9);
    // The clock ends at 3 + 350 * 20 = 7003. 7000 / 6.9 is about 1014.5, so 1014 firings fit, the
    // last at about 6999.6.
    for (int tick = 1; tick <= 350; ++tick) s.advanceTo(3 + tick * 20.0);
    ASSERT_EQ(at.size(), 1014u);
    // The comparison is exact on purpose. Each time must come from the start plus a multiple of
    // the period, because adding 6.9 again and again would gather rounding error, and firing on
    // the tick would give multiples of 20.
    for (size_t k = 0; k < at.size(); ++k) ASSERT_EQ(at[k], 3 + static_cast<double>(k + 1) * 6.9) << k;
}

TEST(Scheduler, ClearStopsEitherKindAndIgnoresUnknownIds) {
    Scheduler s;
    int fired = 0;
    int t = s.setTimeout([&] { ++fired; }, 10);
    int i = s.setInterval([&] { ++fired; }, 10);
    s.clear(t);
    s.clear(i);
    // A second clear of the same id, an id not handed out yet and 0, which is what lastId gives
    // before the first timer, all have to do nothing.
    s.clear(t);
    s.clear(99);
    s.clear(0);
    s.advanceTo(100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, CallbacksMayClearThemselvesAndTimersDueInTheSameWindow) {
    Scheduler s;
    int self = 0, victim = 0;
    int id = 0;
    // The callback captures id by reference and so must see the value assigned here. That holds
    // because setInterval returns before the first firing, at 10.
    id = s.setInterval([&] {
        if (++self == 3) s.clear(id);
    }, 10);
    int later = s.setTimeout([&] { ++victim; }, 15);
    // This runs at 12 and removes a timer due at 15, although one advance to 200 covers both. The
    // scheduler therefore can't settle at the start of an advance which timers will fire.
    s.setTimeout([&] { s.clear(later); }, 12);
    s.advanceTo(200);
    EXPECT_EQ(self, 3);
    EXPECT_EQ(victim, 0);
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, ShortDelaysCountAsOneMillisecond) {
    // NaN is listed because it fails every ordered comparison, so a plain "less than 1" test would
    // let it through.
    for (double d : {0.0, -5.0, 0.4, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(d);
        Scheduler s;
        int fired = 0;
        s.setTimeout([&] { ++fired; }, d);
        int i = s.setInterval([&] { ++fired; }, d);
        s.advanceTo(0.5);
        EXPECT_EQ(fired, 0);
        s.advanceTo(3);
        // With the delay raised to 1 ms, the timeout fires at 1 and the interval at 1, 2 and 3.
        EXPECT_EQ(fired, 1 + 3);
        s.clear(i);
    }
}

TEST(Scheduler, ThrowingCallbackIsReportedOnceAndOthersRun) {
    std::vector<std::string> reports;
    // The handler writes to the local reports vector, so it has to be taken off before the test
    // returns.
    UncaughtErrors::setHandler([&](const std::string& m) { reports.push_back(m); });
    Scheduler s;
    int ran = 0;
    s.setTimeout([&] { ++ran; }, 10);
    s.setTimeout([] { throw ScriptError("no such label"); }, 10);
    s.setTimeout([&] { ++ran; }, 10);
    // All three timers are due at 10 and the middle one throws. A count of 2 shows that the
    // exception neither stopped the third nor escaped from advanceTo.
    s.advanceTo(20);
    UncaughtErrors::clearHandler();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(reports, std::vector<std::string>{"no such label"});
}

TEST(SchedulerHandle, RunsOnceAndCancelsQuietly) {
    Scheduler s;
    int fired = 0;
    Scheduler::Handle h = s.after(10, [&] { ++fired; });
    Scheduler::Handle copy = h;
    EXPECT_TRUE(copy.active());
    s.advanceTo(20);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(h.active());
    h.cancel();  // after it ran: nothing

    Scheduler::Handle gone = s.after(10, [&] { ++fired; });
    // Cancelling through a temporary copy must end the timer for gone as well: copies stand for
    // the same armed timer.
    Scheduler::Handle(gone).cancel();
    EXPECT_FALSE(gone.active());
    s.advanceTo(40);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(SchedulerHandle, OutlivesItsScheduler) {
    Scheduler::Handle h;
    {
        Scheduler s;
        // The handle is declared outside the block, so it is still there once the scheduler is
        // destroyed. From then on it must report inactive and cancel must do nothing.
        h = s.after(10, [] {});
    }
    EXPECT_FALSE(h.active());
    h.cancel();
}

TEST(Scheduler, ManyClearedTimersDoNotPileUp) {
    Scheduler s;
    int fired = 0;
    for (int i = 0; i < 10000; ++i) s.clear(s.setInterval([&] { ++fired; }, 1e9));
    int keep = s.setInterval([&] { ++fired; }, 20);
    for (int i = 0; i < 1000; ++i) s.clear(s.setTimeout([] {}, 1e9));
    s.advanceTo(100);
    // Only the kept interval fires, at 20, 40, 60, 80 and 100.
    EXPECT_EQ(fired, 5);
    EXPECT_EQ(s.pendingCount(), 1u);
    s.clear(keep);
}

// The game's sweep, as the game writes it: a throw-away interval shows the newest id, and every id
// above the last sweep's newest is cleared.
struct Sweeper {
    Scheduler& s;
    int32_t lastSwept = 0;
    void sweep() {
        int32_t newest = s.setInterval([] {}, 100);
        // The loop starts at the throw-away interval's own id, so that one goes too. The first
        // sweep gets id 3 and clears 3, 2 and 1; the second gets 4 and clears just 4.
        for (int32_t id = newest; id > lastSwept; --id) s.clear(id);
        lastSwept = newest;
    }
};

TEST(Scheduler, GameSweepClearsIdsButNotTimersOrHandles) {
    Scheduler s;
    Sweeper sweeper{s};
    int ids = 0, handles = 0, seconds = 0;
    Timer clock(s, 1000);
    clock.setListener([&] { ++seconds; });
    clock.start();
    s.setTimeout([&] { ++ids; }, 500);
    s.setInterval([&] { ++ids; }, 300);
    s.after(1500, [&] { ++handles; });
    s.advanceTo(200);

    sweeper.sweep();
    // Id 3 also shows that neither the Timer nor the one-shot took a number from the shared
    // sequence, which is why the sweep can't reach them.
    EXPECT_EQ(sweeper.lastSwept, 3);
    EXPECT_EQ(s.pendingCount(), 2u);  // the clock and the handle

    sweeper.sweep();  // right after: only its own throw-away interval goes
    EXPECT_EQ(sweeper.lastSwept, 4);
    EXPECT_EQ(s.pendingCount(), 2u);

    s.advanceTo(3000);
    EXPECT_EQ(ids, 0);
    EXPECT_EQ(handles, 1);
    // The clock fires at 1000, 2000 and 3000 and the handle at 1500. The swept timers would have
    // fired from 300 on.
    EXPECT_EQ(seconds, 3);
    EXPECT_TRUE(clock.running());
}

}  // namespace
}  // namespace rt
