// The urgent board's start: two energy taken, the event closed and the scene's mission set up; too
// little energy opens the refill and leaves the event counting; a board kept open past the event's
// end starts the contract all the same.
#include <gtest/gtest.h>

#include "shell/economy/economy.h"
#include "tests/events/hostage/hostage_fixture.h"

namespace events::hostage::testing {
namespace {

class HostageStartTest : public HostageTest {
protected:
    // On the map with an event of scene `id` open and its board shown.
    HubRoot& boardOpen(int32_t id, double energy) {
        HubRoot& r = atSafehouse();
        r.totalProgress = 4;
        r.randomPercentageCut = 1.2;
        openEvent(id);
        r.goCity();
        shell::economy::setEnergy(r, energy, "test");
        clickPin(id);
        ms(600);  // the board slid in
        rec.lines.clear();
        return r;
    }
    void start() { tapOn(clip(board(), "startMission_btn")); }
};

TEST_F(HostageStartTest, TwoEnergyStartTheScenesMissionAndCloseTheEvent) {
    for (int32_t id : {1, 2}) {
        SCOPED_TRACE(id);
        HubRoot& r = boardOpen(id, 2);
        start();
        EXPECT_EQ(shell::economy::energy(r), 0);
        EXPECT_FALSE(r.hostageMissionActive);
        EXPECT_EQ(r.hostageCurrentTime, 0);
        EXPECT_EQ(r.currentLabel(), "loadMission");
        EXPECT_EQ(rec.count("71:loadMission hostage_mission" + std::to_string(id)), 1u);
        EXPECT_EQ(r.missionEnergy, 2);
        EXPECT_EQ(r.coinsReward, 864);
    }
}

TEST_F(HostageStartTest, OneEnergyOpensTheRefillAndTheEventCountsOn) {
    HubRoot& r = boardOpen(2, 1);
    start();
    EXPECT_EQ(shell::economy::energy(r), 1);
    EXPECT_EQ(r.popupContent.value_or(""), "refillEnergy");
    EXPECT_EQ(r.currentLabel(), "worldMap");
    EXPECT_TRUE(r.hostageMissionActive);
    const int32_t left = r.hostageCurrentTime;
    ms(2000);
    EXPECT_TRUE(r.hostageMissionActive);
    EXPECT_LT(r.hostageCurrentTime, left);
}

TEST_F(HostageStartTest, ABoardLeftOpenPastTheEventsEndStartsItWithItsEnergyAndRewards) {
    HubRoot& r = boardOpen(1, 3);
    r.hostageCurrentTime = 2;
    ms(3000);
    ASSERT_FALSE(r.hostageMissionActive);
    EXPECT_FALSE(shows(1));
    start();
    EXPECT_EQ(shell::economy::energy(r), 1);
    EXPECT_EQ(r.currentLabel(), "loadMission");
    EXPECT_EQ(r.missionLabel, "hostage_mission1");
    EXPECT_EQ(r.coinsReward, 864);
    EXPECT_EQ(r.XPReward, 100);
    EXPECT_FALSE(r.hostageMissionActive);
}

}  // namespace
}  // namespace events::hostage::testing
