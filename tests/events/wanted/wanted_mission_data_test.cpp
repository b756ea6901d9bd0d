// The wanted contract as the selected mission: distance, wind and rewards by wanted count and cut,
// the bounds and their randomizers, and the wind direction drawn last.
#include <gtest/gtest.h>

#include "events/wanted/wanted_mission_data.h"
#include "tests/events/wanted/wanted_fixture.h"

namespace events::testing {
namespace {

constexpr int32_t kR = 123, kX = 7;  // the draw's two randomizers

class WantedMissionDataTest : public WantedTest {
protected:
    // Puts in all the inputs of the contract, then builds it. The wanted count is read from slot 3
    // of the progress array, and the forced 0.5 fixes the wind direction, so the results depend on
    // the count and the cut alone.
    void contract(int32_t count, double cut) {
        (*root().dprogressArray)[3] = count;
        root().randomPercentageCut = cut;
        root().randomizerForRewardsCoins = kR;
        root().randomizerForRewardsXP = kX;
        root().coins_cap_min = 300, root().coins_cap_max = 3000, root().XP_cap_min = 50, root().XP_cap_max = 200;
        random.force(0.5);
        wanted::setupWantedMissionData(root(), random);
    }
    rt::Random random{3};
};

TEST_F(WantedMissionDataTest, RewardsGrowWithTheCountAndMeetTheirBounds) {
    struct Case {
        int32_t count;
        double cut;
        int32_t distance, wind, coins, xp, missionID;
    };
    // The rows fit a distance of 1.25 times the count, 35 coins and 3 XP per unit of distance
    // times the cut, each rounded down. A count of 10 gives 12.5, so 12, then 420 coins and 36 XP;
    // 36 is below 50, so the XP becomes 50 + 7. The mission ID is the count plus one.
    const Case cases[] = {
        {1, 1.2, 1, 0, 300 + kR, 50 + kX, 2},    // 42 coins, 3 XP before the bounds
        {1, 0.8, 1, 0, 300 + kR, 50 + kX, 2},    // 28 and 2
        {10, 1.0, 12, 2, 420, 50 + kX, 11},      // 420 between the bounds, 36 XP
        {70, 1.0, 87, 14, 3000 + kR, 200 + kX, 71},  // 3045 and 261
        {0, 1.0, 0, 0, 300 + kR, 50 + kX, 1},    // an old save's count of 0
    };
    startGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.cut));
        contract(c.count, c.cut);
        EXPECT_EQ(root().missionDistance, c.distance);
        EXPECT_EQ(root().missionWind, c.wind);
        EXPECT_EQ(root().coinsReward, c.coins);
        EXPECT_EQ(root().XPReward, c.xp);
        EXPECT_EQ(root().missionID, c.missionID);
        EXPECT_EQ(root().missionLabel, "wanted_mission");
        EXPECT_EQ(root().missionTitle, root().getString("l156"));
        EXPECT_EQ(root().missionEnergy, 1);
        EXPECT_EQ(root().dealerID, 3);
        EXPECT_FALSE(root().hardMission);
        // A forced 0.5 gives 51 and a forced 0, in the last test, gives 1: one plus a hundred
        // times the draw.
        EXPECT_EQ(root().randomNrForWindDirection, 51);
    }
}

TEST(WantedBounds, AValueAtABoundTakesTheRandomizer) {
    struct Case {
        int32_t value, bounded;
    };
    // Both bounds are inclusive: 300 already becomes 423, while 301 stays 301. At the top the
    // randomizer is added too, so a result can exceed the upper bound, as 3000 becomes 3123.
    for (const Case& c : {Case{299, 300 + kR}, Case{300, 300 + kR}, Case{301, 301}, Case{2999, 2999}, Case{3000, 3000 + kR},
                          Case{3001, 3000 + kR}})
        EXPECT_EQ(wanted::bounded(c.value, 300, 3000, kR), c.bounded) << c.value;
}

TEST_F(WantedMissionDataTest, TwoTapsDifferOnlyInTheWindDirection) {
    startGame();
    // The description must be in place before the contract is built, which carries it over as the
    // mission's text.
    root().wantedDescription = "drawn";
    contract(5, 1.1);
    const auto first = std::make_tuple(root().missionDistance, root().missionWind, root().coinsReward, root().XPReward,
                                       root().missionDescription);
    // The only input changed from the first build, which forced 0.5. The tuple above holds copies,
    // so the second build can't alter what it is compared with.
    random.force(0);
    wanted::setupWantedMissionData(root(), random);
    EXPECT_EQ(std::make_tuple(root().missionDistance, root().missionWind, root().coinsReward, root().XPReward,
                              root().missionDescription),
              first);
    EXPECT_EQ(root().missionDescription, "drawn");
    EXPECT_EQ(root().randomNrForWindDirection, 1);
}

}  // namespace
}  // namespace events::testing
