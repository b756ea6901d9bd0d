// The hostage contract's rows: distance, wind and pay from the player's won missions and the cut,
// each stored as a whole number, the pay held at its bounds; and what the contract is besides.
#include <gtest/gtest.h>

#include "events/hostage/hostage_mission_data.h"
#include "tests/events/hostage/hostage_fixture.h"

namespace events::hostage::testing {
namespace {

class HostageDataTest : public HostageTest {};

TEST_F(HostageDataTest, DistanceWindAndPayFollowProgressAndCutWithinTheirBounds) {
    // The rows fit distance = progress x 2.5 x cut and coins = distance x 60 x cut, with fractions
    // dropped at each step. At 27 wins, 67.5 is stored as 67, and 67 x 60 gives 4020, where the
    // unrounded distance would give 4050. XP is a tenth of the coins before they are bounded: 8640
    // coins make 864, then 400.
    struct Case {
        int32_t progress;
        double cut;
        int32_t distance, wind, coins, xp;
    } cases[] = {
        {4, 0.8, 8, 1, 850, 100},      // 384 and 38 raised
        {4, 1.2, 12, 1, 864, 100},     // 86 raised
        {10, 1.0, 25, 4, 1500, 150},
        {27, 1.0, 67, 10, 4020, 400},  // 402 lowered
        {40, 1.2, 120, 19, 7000, 400}, // 8640 and 864 lowered
        {100, 0.8, 200, 32, 7000, 400},
    };
    HubRoot& r = atSafehouse();
    // All rows share one root, so each setup has to overwrite what the row before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.progress << " x " << c.cut);
        r.totalProgress = c.progress;
        r.randomPercentageCut = c.cut;
        r.hostageMissionID = 2;
        r.randomNrForWindDirection = 37;
        setupHostageMissionData(r);
        EXPECT_EQ(r.missionDistance, c.distance);
        EXPECT_EQ(r.missionWind, c.wind);
        EXPECT_EQ(r.coinsReward, c.coins);
        EXPECT_EQ(r.XPReward, c.xp);
        EXPECT_EQ(r.missionLabel, "hostage_mission2");
        EXPECT_EQ(r.missionTitle, r.getString("l157"));
        EXPECT_EQ(r.missionDescription, r.getString("l158"));
        EXPECT_EQ(r.missionEnergy, 2);
        EXPECT_EQ(r.dealerID, 5);
        EXPECT_EQ(r.missionID, 2);
        EXPECT_FALSE(r.hardMission);
        EXPECT_EQ(r.randomNrForWindDirection, 37) << "the start button draws the wind's turn";
    }
    // Only the scene's number changes here, and both the label and missionID must follow it.
    r.hostageMissionID = 1;
    setupHostageMissionData(r);
    EXPECT_EQ(r.missionLabel, "hostage_mission1");
    EXPECT_EQ(r.missionID, 1);
}

// Each bound is tried one below, exactly on it and one above, where a slip in the comparison would
// show. The -5 checks that a negative value is also raised to the low bound.
TEST(HostageRewardBounds, AtOrBelowTheLowBoundRaisedAtOrAboveTheHighLowered) {
    struct Case {
        int32_t value, low, high, want;
    } cases[] = {
        {849, 850, 7000, 850},   {850, 850, 7000, 850},   {851, 850, 7000, 851},
        {6999, 850, 7000, 6999}, {7000, 850, 7000, 7000}, {7001, 850, 7000, 7000},
        {99, 100, 400, 100},     {100, 100, 400, 100},    {101, 100, 400, 101},
        {399, 100, 400, 399},    {400, 100, 400, 400},    {-5, 100, 400, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(boundedReward(c.value, c.low, c.high), c.want) << c.value;
}

}  // namespace
}  // namespace events::hostage::testing
