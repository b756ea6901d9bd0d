// The stop-watches on a clock the test moves: which finishes raise an alert and a log record, and
// which change nothing.
#include "shell/services/performance_hub.h"

#include <gtest/gtest.h>

#include <cmath>

namespace shell {
namespace {

// Drives a hub whose clock is the fixture's own "now", so elapsed times are exact and nothing
// waits. Tests start a watch, move "now" forward and finish it, then compare the measured time,
// the log and the number of alerts. The listener set up in the constructor checks on every alert
// that the log does not yet hold its record.
class PerformanceHubTest : public ::testing::Test {
protected:
    PerformanceHubTest() {
        hub.addEventListener(PerformanceHub::EVENT_ALERT_LATENCY, "test", [this](const StringEvent& e) {
            EXPECT_EQ(e.type, "LATENCY");
            // The alert comes before its record.
            EXPECT_EQ(hub.getLatencyLog().size(), alerts);
            ++alerts;
        });
    }
    double now = 1'767'225'600'000;
    PerformanceHub hub{[this] { return now; }};
    size_t alerts = 0;
};

TEST_F(PerformanceHubTest, AFinishWithoutAStartChangesNothing) {
    hub.finishLatencyCheck("CITYMAP");
    EXPECT_TRUE(hub.latency_checker_array.empty());
    EXPECT_TRUE(hub.getLatencyLog().empty());
    EXPECT_EQ(alerts, 0u);
    // NaN stands for "no measurement" and is unequal even to itself, hence isnan and not a
    // comparison.
    EXPECT_TRUE(std::isnan(hub.getProcessTime("CITYMAP")));
}

TEST_F(PerformanceHubTest, ASecondStartMeasuresFromItself) {
    hub.startLatencyCheck("CITYMAP");
    now += 40;
    hub.startLatencyCheck("CITYMAP");
    now += 7;
    hub.finishLatencyCheck("CITYMAP");
    // The second start replaces the first: 7, not 40 + 7 = 47, and still one entry for the key.
    EXPECT_EQ(hub.getProcessTime("CITYMAP"), 7);
    EXPECT_EQ(hub.latency_checker_array.size(), 1u);
}

TEST_F(PerformanceHubTest, TwoFinishesAfterOneStartLogTwoRecordsTheSecondLonger) {
    hub.startLatencyCheck("safehouse");
    now += 3;
    hub.finishLatencyCheck("safehouse");
    now += 5;
    // A finish leaves the start in place, so this one measures from the same start: 3 + 5 = 8.
    hub.finishLatencyCheck("safehouse");
    ASSERT_EQ(hub.getLatencyLog().size(), 2u);
    EXPECT_EQ(hub.getLatencyLog()[0].id, "safehouse");
    EXPECT_EQ(hub.getLatencyLog()[0].time, 3);
    EXPECT_EQ(hub.getLatencyLog()[1].time, 8);
    EXPECT_EQ(alerts, 2u);
}

TEST_F(PerformanceHubTest, NothingMeasuredRaisesNoAlert) {
    hub.startLatencyCheck("weapons");
    hub.finishLatencyCheck("weapons");
    // A measured 0 is a result, unlike NaN, but it is too little to raise an alert or be logged.
    EXPECT_EQ(hub.getProcessTime("weapons"), 0);
    EXPECT_TRUE(hub.getLatencyLog().empty());
    EXPECT_EQ(alerts, 0u);
}

TEST_F(PerformanceHubTest, AStartedWatchHasNoTimeUntilItFinishes) {
    hub.startLatencyCheck("loadMission");
    now += 12;
    // The time is set by the finish, not worked out on request, so the 12 ms already gone do not
    // show.
    EXPECT_TRUE(std::isnan(hub.getProcessTime("loadMission")));
}

}  // namespace
}  // namespace shell
