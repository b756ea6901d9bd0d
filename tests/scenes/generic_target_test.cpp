// The generic person: the placement's ids over its first-frame defaults, the default death's three
// variants, the crouching reactions' deaths and the look ids.
#include <gtest/gtest.h>

#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Places a single person, T1, in a temporary scene and reads back which frames its state, pose and
// look clips stand on. Each test calls start() once, then place() for each case, and runs one tick
// before it checks or kills the person. Deaths go through killTarget on the current holder, with
// the random draw forced where the outcome depends on it.
class PersonTest : public MissionTest {
protected:
    // One person in a scene of its own.
    scenes::GenericTarget& place(const std::string& idle, const std::string& hat, const std::string& face,
                                 const std::string& death = "default", const std::string& react = "reactDefault",
                                 const std::string& wpn = "none") {
        // The arguments are captured by copy, so the step owns its strings and doesn't depend on
        // the references passed to place().
        scenes::addSceneStep("test_setup", [=](scenes::MissionHolder& h) {
            h.placeTarget("T1", 0, 0, 0.5, -1, idle, hat, face, death, react, "walkDefault", 0, 0, "right", true,
                          "none", wpn);
            // An empty condition keeps the scene from deciding a result, whatever a test does to
            // its only person.
            h.checkWinningConditionFn = [] {};
            h.missionIgniteHandler();
        });
        enter("test_setup");
        // The step is needed only while the scene is entered. Removing it lets the next call in a
        // loop register its own person under the same name.
        scenes::removeSceneStep("test_setup");
        return *person("T1");
    }
    // Looks the child up in the pose shown at the time of the call. Null covers a missing pose, a
    // missing child and a child that is no clip.
    rt::Clip* look(scenes::GenericTarget& p, const char* set) {
        auto* o = p.poseClip() ? p.poseClip()->getChildByName(set) : nullptr;
        return o ? o->asClip() : nullptr;
    }
};

// The ids are read after a tick, so a first-frame default that overwrote the placement would show
// here.
TEST_F(PersonTest, ThePlacementBeatsTheFirstFrameDefaults) {
    start();
    auto& p = place("smoking", "17", "5", "djDeath", "reactShootSideways");
    host->tick(1);
    EXPECT_EQ(p.currentFrameLabel(), "idle");
    EXPECT_EQ(p.stateClip()->currentFrameLabel(), "smoking");
    EXPECT_EQ(p.hatID, "17");
    EXPECT_EQ(p.faceID, "5");
    EXPECT_EQ(p.deathID, "djDeath");
    EXPECT_EQ(p.reactID, "reactShootSideways");
    EXPECT_EQ(look(p, "hat")->currentFrame(), 17);
    EXPECT_EQ(look(p, "face")->currentFrame(), 5);
}

// A label and its number must reach the same frame: "tophat" and "48" both give 48. An unknown
// label such as "nonsense" and numbers out of range, such as 0 or 99, fall back to frame 1.
TEST_F(PersonTest, LookIdsNameAFrameByLabelOrNumberElseTheFirst) {
    struct Case {
        const char* hat;
        const char* face;
        int hatFrame, faceFrame;
    } cases[] = {{"17", "5", 17, 5},         {"tophat", "bigStash", 48, 38}, {"48", "38", 48, 38},
                 {"nonsense", "", 1, 1},     {"0", "99", 1, 1},              {"none", "default", 1, 1}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hat) + "/" + c.face);
        auto& p = place("idle1", c.hat, c.face);
        host->tick(1);
        EXPECT_EQ(look(p, "hat")->currentFrame(), c.hatFrame);
        EXPECT_EQ(look(p, "face")->currentFrame(), c.faceFrame);
    }
}

// The draws sit on both sides of each third: 0.33 times 3 is 0.99, still the first variant, while
// 0.34 times 3 is 1.02 and gives the second.
TEST_F(PersonTest, TheDefaultDeathIsOneOfThreeByTheDraw) {
    const std::pair<double, int> draws[] = {{0, 1}, {0.33, 1}, {0.34, 2}, {0.66, 2}, {0.67, 3}, {0.999, 3}};
    start();
    for (auto [draw, frame] : draws) {
        SCOPED_TRACE(draw);
        auto& p = place("idle1", "none", "default");
        host->tick(1);
        // Forced only after the placement and the tick, so that neither can use up the value meant
        // for the death.
        random().force(draw);
        scenes::killTarget(*holder(), "T1");
        EXPECT_EQ(p.currentFrameLabel(), "idledeath");
        EXPECT_EQ(p.stateClip()->currentFrame(), frame);
    }
}

// All three are placed with slipDeath. The two crouching reactions replace it with a crouching
// death, while the sideways one keeps it, which shows that reacting alone doesn't change the pose.
TEST_F(PersonTest, CrouchingReactionsChangeTheDeathPose) {
    struct Case {
        const char* react;
        const char* death;
    } cases[] = {{"reactShootCrouchSide", "guardDeathCrouching"},
                 {"reactShootCrouchAtPlayer", "guardDeathCrouchingFront"},
                 {"reactShootSideways", "slipDeath"}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.react);
        auto& p = place("guardIdle", "helmet", "default", "slipDeath", c.react, "ak47");
        host->tick(1);
        p.gotoAndStop("react");
        scenes::killTarget(*holder(), "T1");
        EXPECT_EQ(p.stateClip()->currentFrameLabel(), c.death);
    }
}

// The second person is given an ar15 in a pose without a holder: the id must be accepted without
// adding a weapon clip.
TEST_F(PersonTest, ArmedPosesShowTheWeaponAndUnarmedOnesIgnoreIt) {
    start();
    auto& guard = place("guardIdle", "none", "default", "default", "reactDefault", "ak47");
    host->tick(1);
    ASSERT_TRUE(guard.movieClipChecker("weapon_holder"));
    EXPECT_EQ(look(guard, "weapon_holder")->currentFrameLabel(), "ak47");
    auto& walker = place("idle1", "none", "default", "default", "reactDefault", "ar15");
    host->tick(1);
    EXPECT_FALSE(walker.movieClipChecker("weapon_holder"));
    EXPECT_FALSE(walker.movieClipChecker("object"));
}

}  // namespace
}  // namespace mission::testing
