// The second hostage scene: where the pair stand, their roles, and which deaths win.
#include <gtest/gtest.h>

#include "scenes/hostage/hostage_scene_two.h"
#include "scenes/mission_holder.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Checks the second hostage scene in two ways: by reading the pair's placement and records after
// entry, and by writing deaths and escapes straight into the records before asking for the
// verdict. No shot is fired and no time is run, so the verdict is tested apart from the action.
class HostageSceneTwoTest : public MissionTest {
protected:
    // The scene has to be registered before enter() can find it, and the destructor takes it out
    // again so that it doesn't stay behind for other tests.
    HostageSceneTwoTest() { scenes::hostage::registerHostageSceneTwo(); }
    ~HostageSceneTwoTest() override { scenes::hostage::unregisterHostageSceneTwo(); }
};

TEST_F(HostageSceneTwoTest, ThePairStandAtTheirDepthsWithTheirRoles) {
    start();
    enter(scenes::hostage::kSceneTwo);
    ASSERT_TRUE(holder());
    rt::DisplayObject* taker = holder()->getChildByName("T1");
    rt::DisplayObject* held = holder()->getChildByName("T2");
    ASSERT_TRUE(taker && held);
    // A higher index is drawn later, so the hostage at 3 stands in front of the taker at 2.
    EXPECT_EQ(holder()->getChildIndex(*taker), 2);
    EXPECT_EQ(holder()->getChildIndex(*held), 3);
    EXPECT_EQ(taker->x(), 30);
    EXPECT_EQ(held->y(), 133);
    EXPECT_EQ(taker->scaleX(), 0.3);
    EXPECT_EQ(record("T1").targetType, "target");
    EXPECT_EQ(record("T2").targetType, "innocent");
    EXPECT_EQ(root().missionObjectiveInfoID, "hostage_mission");
}

// The hostage's death outweighs the taker's: with both dead the result is still a fail.
TEST_F(HostageSceneTwoTest, TheTakerMustDieAndTheHostageLive) {
    struct Case {
        bool takerDead, heldDead, takerEscaped;
        const char* result;
    };
    for (const Case& c : {Case{true, false, false, "success"}, Case{false, true, false, "fail"}, Case{true, true, false, "fail"},
                          Case{false, false, true, "fail"}, Case{false, false, false, ""}}) {
        // A new game for each case, so no result or record carries over from the one before.
        start();
        enter(scenes::hostage::kSceneTwo);
        editTarget(root(), "T1", "test", [&c](TargetRecord& r) { r.isDead = c.takerDead, r.isEscaped = c.takerEscaped; });
        editTarget(root(), "T2", "test", [&c](TargetRecord& r) { r.isDead = c.heldDead; });
        holder()->checkWinningCondition();
        // The last case expects no verdict; value_or lets it share one comparison with the decided
        // ones.
        EXPECT_EQ(root().missionResult.value_or(""), c.result) << c.takerDead << c.heldDead << c.takerEscaped;
    }
}

}  // namespace
}  // namespace mission::testing
