// Dealer 0's first twelve contracts played headless from their rows: each won and lost as its
// scene's rules say, at its time from the ignition, with the tutorial flags of the first two.
#include <gtest/gtest.h>

#include "scenes/dealer0/dealer0_scenes.h"
#include "tests/scenes/scene_fixture.h"

namespace scenes::testing {
namespace {

class Dealer0FirstContracts : public SceneTest, public ::testing::WithParamInterface<ContractCase> {
protected:
    Dealer0FirstContracts() { useRows(dealer0::dealer0Scenes()); }
};

// The shots as "T1.h@1" (a bullet on T1's head box at 1 s; h2 his object box), "miss@1" (empty ground).
const ContractCase kContracts[] = {
    {"bar_mission", "T1.h@1", "success", 6.34, "firstMission"},
    {"bar_mission", "miss@1", "", 60},
    {"artstudio_mission", "T1.h@1", "success", 4.48, "secondMissionCompleted"},
    {"artstudio_mission", "miss@1", "fail", 6.0},
};

TEST_P(Dealer0FirstContracts, EndsAsTheSceneSays) { checkContract(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, Dealer0FirstContracts, ::testing::ValuesIn(kContracts));

}  // namespace
}  // namespace scenes::testing
