// Dealer 0's last eleven contracts played headless from their rows: each won and lost as its scene's
// rules say, at its time from the ignition; then the few cases that hang on a draw or on what the
// shot leaves behind (the restaurant's flight side, the diners' death, the stall's popups).
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/dealer0/dealer0_scenes.h"
#include "tests/scenes/scene_fixture.h"

namespace scenes::testing {
namespace {

class Dealer0LaterContracts : public SceneTest, public ::testing::WithParamInterface<ContractCase> {
protected:
    Dealer0LaterContracts() { useRows(dealer0::dealer0Scenes()); }

    // A miss at 1 s with every startled diner's side draw (and run start) forced to `draw`: below a
    // half flees left.
    void missAtTheRestaurant(double draw, double failsAt) {
        playContract("restaurant_mission");
        if (HasFatalFailure()) return;
        runTo(1);
        for (int i = 0; i < 16; ++i) random().force(draw);
        playShots("miss@1", failsAt + 1);
        EXPECT_EQ(result(), "fail");
        EXPECT_NEAR(resultMs(), failsAt * 1000, 20);
    }
};

// The shots as "T1.h@1" (a bullet on T1's head box at 1 s; h2 his object box), "miss@1" (empty ground).
const ContractCase kContracts[] = {
    // One shot on the guitarist's object box burns the whole band; a head hit on any member loses.
    {"metalConcert_mission", "T1.h2@1", "success", 3.66},
    {"metalConcert_mission", "T2.h@1", "fail", 4.0},
    // Once the busker has finished his first walk (7.85 s), a miss loses at the next check.
    {"caf\u00e9_mission", "T2.h@1", "success", 6.0},
    {"caf\u00e9_mission", "miss@9", "fail", 14.0},
    {"restaurant_mission", "T3.h@1", "success", 6.0},
    {"billboard_mission", "T1.h@1", "success", 4.0},
    {"billboard_mission", "miss@1", "fail", 6.0},
    {"swimjump_mission", "T4.h@1", "success", 4.0},
    {"swimjump_mission", "miss@1", "fail", 6.0},
    // A bystander's death loses unless the target is dead already at that check.
    {"motorGarage_mission", "T1.h@1 T2.h@2", "success", 7.0},
    {"motorGarage_mission", "T2.h@1", "fail", 6.0},
    // With no shot the time limit starts the check at 40 s.
    {"helipad_mission", "T1.h@1", "success", 6.0},
    {"helipad_mission", "", "fail", 45.0},
    // Startled, everyone ducks; the duck's end counts as escaped.
    {"office2_mission", "T2.h@1", "success", 6.0},
    {"office2_mission", "miss@1", "fail", 6.0},
    // Her flight (5.42 s) outlasts the first check, which decides nothing; the second loses.
    {"trainstation_mission", "T4.h@1", "success", 6.0},
    {"trainstation_mission", "miss@1", "fail", 11.0},
    // The ways to lose come first: the cans all down after the pair fled still lose.
    {"tivoli_mission", "T3.h@1 T4.h@2 T5.h@3", "success", 5.9},
    {"tivoli_mission", "miss@1", "fail", 6.0},
    {"tivoli_mission", "T1.h@1", "fail", 4.0},
    {"tivoli_mission", "miss@1 T3.h@3 T4.h@3.5 T5.h@4", "fail", 6.9},
    // The second vandal must die before the check one period after the last shot.
    {"graffiti_mission", "T1.h@1 T2.h@2", "success", 7.0},
    {"graffiti_mission", "T1.h@1", "fail", 6.0},
    {"graffiti_mission", "T1.h@1 miss@2", "fail", 7.0},
};

TEST_P(Dealer0LaterContracts, EndsAsTheSceneSays) {
    checkContract(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, Dealer0LaterContracts, ::testing::ValuesIn(kContracts));

// The man on the date flees to the side the draw gives: right he reaches the edge (4.22 s) before
// the first check, left (5.62 s) only before the second.
TEST_F(Dealer0LaterContracts, TheRestaurantsTargetFleeingRightLosesAtTheFirstCheck) {
    missAtTheRestaurant(0.9, 6.0);
}
TEST_F(Dealer0LaterContracts, TheRestaurantsTargetFleeingLeftLosesAtTheSecondCheck) {
    missAtTheRestaurant(0.3, 11.0);
}

// Shot at the table, a diner dies in his sitting death, never in one of the default ones.
TEST_F(Dealer0LaterContracts, TheDinerShotAtTheTableDiesSitting) {
    playContract("restaurant_mission");
    if (HasFatalFailure()) return;
    playShots("T3.h@1", 1.1);
    auto* diner = dynamic_cast<GenericTarget*>(holder()->getChildByName("T3"));
    ASSERT_TRUE(diner && diner->stateClip());
    EXPECT_EQ(diner->currentFrameLabel(), "idledeath");
    EXPECT_EQ(diner->stateClip()->currentFrameLabel(), "sittingDeath");
}

// The girl and the shooter have no role: killing one loses and shows no witness popup.
TEST_F(Dealer0LaterContracts, TheStallsPairCountAsNeitherWitnessNorTarget) {
    playContract("tivoli_mission");
    if (HasFatalFailure()) return;
    playShots("T1.h@1", 1.1);
    const auto& popups = setup->hits().popups;
    EXPECT_TRUE(std::none_of(popups.begin(), popups.end(),
                             [](const auto& p) { return p.title == "WITNESS KILLED"; }));
    EXPECT_EQ(record("T1").targetType, "");
    EXPECT_TRUE(record("T1").isDead);
}

}  // namespace
}  // namespace scenes::testing
