// The 1-second clock: one tick, in order, advances the time, refills energy, counts the offers, may
// open and counts down the hostage event, counts the campaign and ages the game values; it stands
// apart from the swept timers and counts nothing while the app is in the background.
#include "shell/time_counter.h"

#include <gtest/gtest.h>

#include "runtime/time/timer.h"
#include "tests/shell/server_fixture.h"

namespace shell::testing {
namespace {

// Calls the root's one-second tick by hand and compares its counters before and after. Tests set
// the fields they need on a root at the safehouse, call TimeCounter() as often as seconds should
// pass, and read the same fields back. After atSafehouse() they do not tick the host, so only
// those calls move the counts. The last test alone lets the real timer run, to check when it
// starts and that it goes on.
class TimeCounterTest : public ServerTest {
protected:
    // At the safehouse, with the servers silent; the tests then tick the clock by hand.
    ProbeRoot& atSafehouse() {
        // Both servers stay silent from here on, so no answer replaces the time stamp a test has
        // set.
        ProbeRoot& root = launchToSetUp();
        web().answer(kTimeUrl, rt::FakeWeb::Answer::silence());
        web().answer(kWeekdayUrl, rt::FakeWeb::Answer::silence());
        host->tick(10);
        return root;
    }
    static int32_t bars(const GameRoot& root) { return wholeBars(root.energy); }
};

TEST(TimeArithmetic, SaturatesAndSplits) {
    // 2 to the power of 40 does not fit 32 bits. It ends at the nearest limit instead of wrapping
    // round, and a value that fits passes unchanged.
    EXPECT_EQ(saturateInt32(int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(saturateInt32(-(int64_t{1} << 40)), INT32_MIN);
    EXPECT_EQ(saturateInt32(-5), -5);
    // constexpr makes the compiler do the split: 3724 = 1 * 3600 + 2 * 60 + 4.
    constexpr SplitTime t = splitSeconds(3724);
    EXPECT_EQ(t.hours, 1);
    EXPECT_EQ(t.minutes, 2);
    EXPECT_EQ(t.seconds, 4);
}

TEST_F(TimeCounterTest, EnergyRefillsOneBarEvery180SecondsUpToTheMost) {
    ProbeRoot& root = atSafehouse();
    struct Case {
        int32_t energy, left;
        bool supporter;
        // In turn: the last second of a wait gives a bar and starts a new 180; at full energy the
        // wait stands still; a supporter is filled up at once while the wait still counts; with no
        // bars an ordinary second passes; and 181 comes down to 180 without giving a bar.
        int32_t energyAfter, leftAfter;
    } cases[] = {
        {9, 1, false, 10, 180},  {10, 1, false, 10, 180}, {3, 50, true, 10, 49},
        {0, 2, false, 0, 1},     {4, 181, false, 4, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + " bars, " + std::to_string(c.left) + " s");
        root.energy = rt::Value(c.energy);
        root.energyMax = rt::Value(int32_t{10});
        root.energyCurrentTime = c.left;
        root.supporter = c.supporter;
        root.TimeCounter();
        EXPECT_EQ(bars(root), c.energyAfter);
        EXPECT_EQ(root.energyCurrentTime, c.leftAfter);
    }
}

TEST_F(TimeCounterTest, AFallToNoEnergyIsReportedOncePerFall) {
    ProbeRoot& root = atSafehouse();
    // Seven ticks take this no lower than 93, so no refill lifts the energy and spoils the
    // sequence.
    root.energyCurrentTime = 100;
    int reports = 0;
    auto tickWith = [&](int32_t energy) {
        root.energy = rt::Value(energy);
        // Read after the energy is set and before the tick, so only a change made by this very
        // tick is counted.
        const bool before = root.runOutOfEnergy;
        root.TimeCounter();
        reports += !before && root.runOutOfEnergy;  // the report is sent exactly as the flag is set
    };
    // The falls are from 1 to 0 and from 2 to 0. The zeros that follow each report nothing, and
    // the 2 between them has to clear the flag for the second fall to count.
    for (int32_t e : {1, 0, 0, 0, 2, 0, 0}) tickWith(e);
    EXPECT_EQ(reports, 2);
}

TEST_F(TimeCounterTest, OffersCountDownToMinusOneAndOfferTwoEndsForGood) {
    ProbeRoot& root = atSafehouse();
    root.specialOfferCurrentTime = 1;
    root.TimeCounter();
    EXPECT_EQ(root.specialOfferCurrentTime, 0);
    // The split parts are those of the count after the tick, here 0 and not the 1 it started from.
    EXPECT_EQ(std::tuple(root.specialOffer_hoursLeft, root.specialOffer_minLeft, root.specialOffer_secondsLeft),
              std::tuple(0, 0, 0));
    root.TimeCounter();
    EXPECT_EQ(root.specialOfferCurrentTime, -1);
    // The parts are still written on the tick that reaches -1, so the seconds become -1 too. From
    // then on the count rests.
    EXPECT_EQ(root.specialOffer_secondsLeft, -1);
    root.TimeCounter();
    EXPECT_EQ(root.specialOfferCurrentTime, -1);

    // A new start from the resting -1 counts again: 3725 becomes 3724, which is 1 h 2 min 4 s.
    root.specialOfferCurrentTime = 3725;
    root.TimeCounter();
    EXPECT_EQ(std::tuple(root.specialOffer_hoursLeft, root.specialOffer_minLeft, root.specialOffer_secondsLeft),
              std::tuple(1, 2, 4));

    root.specialOffer2CurrentTime = 5;  // not started: stands still
    root.TimeCounter();
    EXPECT_EQ(root.specialOffer2CurrentTime, 5);
    root.specialOffer2Active = true;
    root.specialOffer2CurrentTime = 0;
    std::vector<int32_t> seen;
    for (int i = 0; i < 5; ++i) {
        root.TimeCounter();
        seen.push_back(root.specialOffer2CurrentTime);
    }
    // Unlike offer 1's, this count does not rest at -1 but moves between -1 and 0. That the offer
    // is over is told by specialOffer2Ended and not by the count.
    EXPECT_EQ(seen, (std::vector<int32_t>{-1, 0, -1, 0, -1}));
    EXPECT_TRUE(root.specialOffer2Ended);
}

TEST_F(TimeCounterTest, AHostageEventOpensOnlyPastProgressThreeOnTheDrawOfOne) {
    ProbeRoot& root = atSafehouse();
    root.hostageMissionActive = false;
    root.totalProgress = 3;
    // Two draws that would hit are laid ready. That both are still there after 20 ticks proves the
    // progress is tested before any draw is made.
    host->random().force({0.001, 0.001});
    for (int i = 0; i < 20; ++i) root.TimeCounter();
    EXPECT_FALSE(root.hostageMissionActive);
    EXPECT_EQ(host->random().forcedLeft(), 2u);  // no draw was made at all
    EXPECT_EQ(root.hostageCurrentTime, 0);

    root.totalProgress = 4;
    host->random().reseed(1);
    // One draw is used per tick while no event is open, and the tick that hits takes a second one
    // for the scene: 0.6 gives scene 2.
    host->random().force({0.002, 0.001, 0.6});  // a miss, then a hit and the scene's draw
    root.TimeCounter();
    EXPECT_FALSE(root.hostageMissionActive);
    root.TimeCounter();
    EXPECT_TRUE(root.hostageMissionActive);
    // The opening tick already takes off a second. 298 more leave 1, and the next one ends the
    // event, 300 ticks in all with the opening one.
    EXPECT_EQ(root.hostageCurrentTime, 299);
    EXPECT_EQ(root.hostageMissionID, 2);
    EXPECT_EQ(logged("added hostage"), 1u);
    for (int i = 0; i < 298; ++i) root.TimeCounter();
    EXPECT_EQ(root.hostageCurrentTime, 1);
    EXPECT_TRUE(root.hostageMissionActive);
    root.TimeCounter();
    EXPECT_FALSE(root.hostageMissionActive);

    // Opened without a draw this time, to show that clearing ends an event at once and sets its
    // time to 0 as well.
    root.addHostage();
    root.clearHostage();
    EXPECT_FALSE(root.hostageMissionActive);
    EXPECT_EQ(root.hostageCurrentTime, 0);
}

TEST_F(TimeCounterTest, ACampaignOfTenSecondsEndsOnTheEleventhTick) {
    ProbeRoot& root = atSafehouse();
    root.iap_campaign_active = true;
    root.iap_campaign_currentTime = 10;
    // The tenth tick brings the count to 0 with the campaign still active; it is ended by the tick
    // that finds no time left.
    for (int i = 0; i < 10; ++i) root.TimeCounter();
    EXPECT_TRUE(root.iap_campaign_active);
    root.TimeCounter();
    EXPECT_FALSE(root.iap_campaign_active);
}

TEST_F(TimeCounterTest, EachTickAdvancesTimeAndAgeByOneAndNothingCountsWhileInactive) {
    ProbeRoot& root = atSafehouse();
    root.serverTimeStamp = 1700000000;
    root.downloadGameValuesTime = 86399;
    root.TimeCounter();
    EXPECT_EQ(root.serverTimeStamp, 1700000001);
    EXPECT_EQ(root.downloadGameValuesTime, 86400);
    // At the largest 32-bit value the age stays put, since one more would overflow.
    root.downloadGameValuesTime = INT32_MAX;
    root.TimeCounter();
    EXPECT_EQ(root.downloadGameValuesTime, INT32_MAX);

    root.appActive = false;
    root.energy = rt::Value(int32_t{3});
    // One second before a refill: if energy counted in the background, the bars would go from 3 to
    // 4 on this tick.
    root.energyCurrentTime = 1;
    root.specialOfferCurrentTime = 50;
    root.TimeCounter();
    // Two ticks ran while active, the third did not count; a clock still running would show
    // 1700000003.
    EXPECT_EQ(root.serverTimeStamp, 1700000002);
    EXPECT_EQ(bars(root), 3);
    EXPECT_EQ(root.energyCurrentTime, 1);
    EXPECT_EQ(root.specialOfferCurrentTime, 50);
}

TEST_F(TimeCounterTest, TheClockStartsAtTheSetUpStepAndNoSweepStopsIt) {
    ProbeRoot& root = launchToSetUp();
    web().answer(kTimeUrl, rt::FakeWeb::Answer::silence());
    EXPECT_TRUE(root.myTimer && !root.myTimer->running());  // made at step 50, not started
    host->tick();
    ASSERT_TRUE(root.myTimer->running());
    root.serverTimeStamp = 1700000000;
    // Stops the swept timers, as a change of screen may; the clock must not be among them.
    root.clearAllIntervals();
    // 49 ticks are 980 ms, just short of the timer's first second; the single tick after them
    // completes it.
    host->tick(49);
    EXPECT_EQ(root.serverTimeStamp, 1700000000);  // the first tick comes a second after step 58
    host->tick();
    EXPECT_EQ(root.serverTimeStamp, 1700000001);
    host->tick(110);  // past the time-out, whose device clock is not what this counts
    // Set again because the time-out has put another time in its place. 100 ticks are then two
    // seconds, and the stamp grows by exactly 2.
    root.serverTimeStamp = 1700000000;
    host->tick(100);
    EXPECT_EQ(root.serverTimeStamp, 1700000002);
}

}  // namespace
}  // namespace shell::testing
