// What single people of dealer 0's first scenes do beyond winning and losing: the bar's arrow waits
// hidden, the juggler shot at his juggling dies in his own pose, and the hot-dog stand's passers-by
// escape at the end of their walks without deciding the contract.
#include <gtest/gtest.h>

#include "scenes/dealer0/dealer0_scenes.h"
#include "tests/scenes/scene_fixture.h"

namespace scenes::testing {
namespace {

class Dealer0FirstPeople : public SceneTest {
protected:
    Dealer0FirstPeople() { useRows(dealer0::dealer0Scenes()); }
    std::string pose(const std::string& name) {
        auto* state = person(name) ? person(name)->stateClip() : nullptr;
        return state ? state->currentFrameLabel() : "";
    }
};

TEST_F(Dealer0FirstPeople, TheBarsArrowWaitsHiddenForTheGuide) {
    playContract("bar_mission");
    auto* arrow = holder()->getChildByName("anim_targetIndicator1");
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->visible());
}

TEST_F(Dealer0FirstPeople, TheJugglerShotWhileJugglingDiesInHisOwnPose) {
    playContract("juggler_mission");
    runTo(1);
    ASSERT_EQ(pose("T2"), "juggling");
    shootBox("T2", "h");
    frames(1);
    EXPECT_EQ(label("T2"), "idledeath");
    EXPECT_EQ(pose("T2"), "jugglingDeath");
}

// T3 walks 500 at 37.5 a second from 1 s on, T4 1200: 14.33 s and 33 s; T2's step ends at once.
TEST_F(Dealer0FirstPeople, TheHotDogPassersByEscapeAtTheirWalksEndsAndDecideNothing) {
    playContract("hotdog_mission");
    runTo(14.2);
    EXPECT_TRUE(record("T2").isEscaped);
    EXPECT_FALSE(record("T3").isEscaped);
    runTo(14.5);
    EXPECT_TRUE(record("T3").isEscaped);
    EXPECT_EQ(pose("T3"), "waiting");
    EXPECT_FALSE(record("T4").isEscaped);
    runTo(33.2);
    EXPECT_TRUE(record("T4").isEscaped);
    EXPECT_NEAR(person("T4")->x(), 600, 1e-6);
    setup->end().checkResults(root());
    EXPECT_EQ(root().missionResult.value_or(""), "");
}

}  // namespace
}  // namespace scenes::testing
