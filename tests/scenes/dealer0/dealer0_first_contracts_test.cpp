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
    {"jetpack_mission", "T1.h2@1", "success", 11.46},
    {"jetpack_mission", "T1.h@1", "fail", 5.02},
    {"office_mission", "T1.h@1", "success", 6.38},
    {"office_mission", "miss@1", "", 60},
    {"battingCage_mission", "T1.h2@1", "success", 9.36},
    {"battingCage_mission", "T1.h@1", "fail", 4.0},
    {"eatingContest_mission", "T2.h@1", "success", 6.36},
    {"eatingContest_mission", "T1.h@1", "fail", 6.36},
    // The garbage man's routine starts when his 5 s ride ends: frame 301 at 11 s, 101 at 7 s.
    {"garbageTruck_mission", "T1.h@11", "success", 14.56},
    {"garbageTruck_mission", "T1.h@7", "fail", 10.0},
    {"garbageTruck_mission", "", "fail", 34.2},
    {"hotdog_mission", "T1.h@1", "success", 4.0},
    {"hotdog_mission", "miss@1", "fail", 6.0},
    {"juggler_mission", "T2.h@1", "success", 6.0},
    {"juggler_mission", "miss@1", "fail", 6.0},
    {"bbq_mission", "T1.h2@1", "success", 4.54},
    {"bbq_mission", "T2.h@1", "fail", 5.74},
    {"wreckingBall_mission", "T1.h2@1", "success", 13.88},
    {"wreckingBall_mission", "T1.h@1", "fail", 4.0},
    {"movieset_mission", "T2.h@1", "success", 6.48},
    {"movieset_mission", "T1.h@1", "fail", 4.0},
};

TEST_P(Dealer0FirstContracts, EndsAsTheSceneSays) { checkContract(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, Dealer0FirstContracts, ::testing::ValuesIn(kContracts));

}  // namespace
}  // namespace scenes::testing
