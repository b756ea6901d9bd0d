// The mission holder with the test scene: records and roles, the order people register in, depth and
// facing, the flight point, a scene timer that finds the records, lookups that find nothing, and a
// replay that makes everything anew.
#include <gtest/gtest.h>

#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Enters either the standard test scene or a small scene registered for one test, then reads the
// holder's children, the target records, the diagnostic lines and the mission result. A temporary
// scene places its people and sets its winning condition before it calls missionIgniteHandler, and
// its step is removed once the entry is done. Tests that depend on timers run the clock on with
// ms().
class HolderTest : public MissionTest {};

TEST_F(HolderTest, BuildsOneWitnessRecordPerPersonThenTheSceneGivesTheRoles) {
    start();
    enter("test_mission");
    EXPECT_EQ(names(), (std::vector<std::string>{"T1", "T2", "T3", "T4", "T5"}));
    ASSERT_TRUE(root().ObjectTargets);
    EXPECT_EQ(root().ObjectTargets->size(), 5u);
    const std::pair<const char*, const char*> roles[] = {
        {"T1", "target"}, {"T2", "witness"}, {"T3", "ally"}, {"T4", "witness"}, {"T5", "witness"}};
    for (auto& [name, role] : roles) EXPECT_EQ(record(name).targetType, role) << name;
    EXPECT_EQ(record("T1").runDirection, "left");
    EXPECT_TRUE(record("T1").isGeneric);
    EXPECT_FALSE(record("T4").isGeneric);
}

// Looks at the records in the middle of the entry by wrapping the scene's role marking: the
// wrapper copies the records first and only then lets the real marking run.
TEST_F(HolderTest, RecordsStartAsWitnessesBeforeTheRoleMarking) {
    start();
    std::optional<rt::Record> seen;
    scenes::addSceneStep("test_setup", [&seen](scenes::MissionHolder& h) {
        // Has to run before the wrapping, because it supplies the marking function that is saved
        // on the next line.
        scenes::testMissionScene(h);
        auto marking = h.setGenericTargetStatesFn;
        // The original is captured by value. A wrapper that called the holder's field instead
        // would call itself without end.
        h.setGenericTargetStatesFn = [&seen, &h, marking] {
            seen = h.root()->ObjectTargets;
            marking();
        };
    });
    enter("test_setup");
    scenes::removeSceneStep("test_setup");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->size(), 4u);  // T5 is drawn on the test scene's frame only
    // The generic flag is still false for everybody here, though T1's is true after a full entry,
    // so it comes from the marking and not from the placement.
    for (auto& [name, value] : *seen) {
        EXPECT_EQ(TargetRecord::fromValue(value).targetType, "witness") << name;
        EXPECT_FALSE(TargetRecord::fromValue(value).isGeneric) << name;
    }
}

TEST_F(HolderTest, PlacesByDepthWithMinusOneInFrontOfEarlierPlacements) {
    start();
    enter("test_mission");
    std::vector<std::string> order;
    for (int i = 0; i < holder()->numChildren(); ++i) order.push_back(holder()->getChildAt(i)->name());
    // Drawn first (street, T5), then T1-T3 in front in placement order, T4 moved to index 2.
    EXPECT_EQ(order, (std::vector<std::string>{"street", "T5", "T4", "T1", "T2", "T3"}));
}

// Depth 99 ends as the last index and -7 as index 0, with one diagnostic line for each. T2 going
// in at the bottom pushes T1 up, so T1's place is compared with the child count and not with a
// fixed number.
TEST_F(HolderTest, ClampsABadDepthAndSaysSo) {
    start();
    scenes::addSceneStep("test_setup", [](scenes::MissionHolder& h) {
        h.placeTarget("T1", 0, 0, 1, 99, "idle1", "none", "default", "default", "reactDefault", "walkDefault");
        h.placeTarget("T2", 0, 0, 1, -7, "idle1", "none", "default", "default", "reactDefault", "walkDefault");
        h.checkWinningConditionFn = [] {};
        h.missionIgniteHandler();
    });
    enter("test_setup");
    scenes::removeSceneStep("test_setup");
    EXPECT_EQ(holder()->getChildIndex(*person("T2")), 0);
    EXPECT_EQ(holder()->getChildIndex(*person("T1")), holder()->numChildren() - 1);
    EXPECT_EQ(diag.countContaining("clamped"), 2u);
}

TEST_F(HolderTest, OnlyLeftMirrorsAndAZeroFlightPointStaysUnset) {
    start();
    scenes::addSceneStep("test_setup", [](scenes::MissionHolder& h) {
        const char* directions[] = {"left", "right", "", "Left"};
        // Only the first person gets a flight point, (300, 0); the others pass zeros and must keep
        // zeros.
        for (int i = 0; i < 4; ++i)
            h.placeTarget("T" + std::to_string(i + 1), 0, 0, 0.5, -1, "idle1", "none", "default", "default",
                          "reactDefault", "walkDefault", i == 0 ? 300 : 0, 0, directions[i]);
        h.checkWinningConditionFn = [] {};
        h.missionIgniteHandler();
    });
    enter("test_setup");
    scenes::removeSceneStep("test_setup");
    EXPECT_DOUBLE_EQ(person("T1")->scaleX(), -0.5);
    for (const char* n : {"T2", "T3", "T4"}) EXPECT_DOUBLE_EQ(person(n)->scaleX(), 0.5) << n;
    EXPECT_EQ(person("T1")->reactX, 300);
    EXPECT_EQ(person("T2")->reactX, 0);
    EXPECT_EQ(person("T2")->reactY, 0);
}

// The three waits add up to 40 + 8000 + 23000 = 31040 ms. T1 leaves at 20 s and walks 800 / 0.5 /
// 150, about 10.67 s, so it arrives near 30.67 s, just inside the last wait. A slower walk or a
// later start needs a longer wait here.
TEST_F(HolderTest, ATenMsWalkFindsTheRecordsAndThePlayEndsWhereTheSceneSays) {
    start();
    enter("test_mission");
    ms(40);
    EXPECT_EQ(person("T2")->currentFrameLabel(), "walk");
    ms(8000);
    EXPECT_EQ(person("T2")->currentFrameLabel(), "idle");
    EXPECT_DOUBLE_EQ(person("T2")->x(), 400);
    EXPECT_DOUBLE_EQ(person("T2")->y(), 50);
    EXPECT_TRUE(record("T2").isEscaped);  // the escape flag counts any completed move
    ms(23000);  // T1 sets off at 20 s and takes 800 / 0.5 / 150 s
    EXPECT_GE(person("T1")->x(), 700);
    EXPECT_TRUE(record("T1").isEscaped);
    EXPECT_EQ(setup->end().calls, (std::vector<std::string>{"startResultCheck"}));
    // T1 is the target and has escaped alive, so the verdict is a fail.
    holder()->checkWinningCondition();
    EXPECT_EQ(root().missionResult, "fail");
}

// The last case fixes the order: with target and ally both dead, the ally's loss wins and the
// result is a fail.
TEST_F(HolderTest, TheWinningConditionReadsAllyFirstThenTarget) {
    struct Case {
        bool t1Dead, t3Dead;
        std::optional<std::string> result;
    } cases[] = {{false, false, std::nullopt}, {true, false, "success"}, {false, true, "fail"}, {true, true, "fail"}};
    start();
    for (const Case& c : cases) {
        enter("test_mission");
        editTarget(root(), "T1", "test", [&](TargetRecord& r) { r.isDead = c.t1Dead; });
        // The ally's death is written to isDead2, the target's to isDead, so the condition has to
        // take notice of both fields.
        editTarget(root(), "T3", "test", [&](TargetRecord& r) { r.isDead2 = c.t3Dead; });
        holder()->checkWinningCondition();
        EXPECT_EQ(root().missionResult, c.result);
    }
}

// Pushing T1 again must neither add a second entry nor reset its role to witness. T6 is new and
// gets the starting role.
TEST_F(HolderTest, ALateNameGetsAWitnessRecordAndANameRegistersOnce) {
    start();
    enter("test_mission");
    holder()->pushToTargetArray("T1");
    holder()->pushToTargetArray("T6");
    EXPECT_EQ(names(), (std::vector<std::string>{"T1", "T2", "T3", "T4", "T5", "T6"}));
    EXPECT_EQ(record("T6").targetType, "witness");
    EXPECT_EQ(record("T1").targetType, "target");
}

// None of the three failures stops the run: the scene still ignites after the unknown class, and
// the move and the kill each return after one diagnostic line.
TEST_F(HolderTest, LookupsThatFindNothingSkipTheirStepWithOneLine) {
    start();
    scenes::addSceneStep("test_setup", [](scenes::MissionHolder& h) {
        h.placeNoGenTarget("T1", "no_such_character", 0, 0, 1, 0);
        h.checkWinningConditionFn = [] {};
        h.missionIgniteHandler();
    });
    enter("test_setup");
    scenes::removeSceneStep("test_setup");
    EXPECT_EQ(diag.countContaining("no character class no_such_character"), 1u);
    scenes::moveTarget(*holder(), "T9", 100, 0, "walk", "idle1");
    // Counted before the kill on purpose of order: killTarget's message contains this same text,
    // so a count taken after it would be 2.
    EXPECT_EQ(diag.countContaining("no target record T9"), 1u);
    scenes::killTarget(*holder(), "T9");
    EXPECT_EQ(diag.countContaining("killTarget: no target record T9"), 1u);
}

TEST_F(HolderTest, AReplayMakesANewHolderNewPeopleNewRecordsAndTheTimersAgain) {
    start();
    enter("test_mission");
    auto* first = holder();
    // Holding the old person keeps its memory in use, so the new T1 cannot get the same address
    // and the comparison further down means something.
    auto firstT1 = person("T1")->shared_from_this();
    editTarget(root(), "T1", "test", [](TargetRecord& r) { r.isDead = true; });
    // Long enough for T2's 10 ms walk timer to have fired before the replay. T2 walking again 40
    // ms after it therefore shows that the timer was set anew.
    ms(100);
    replay();
    EXPECT_NE(holder(), first);
    EXPECT_NE(person("T1")->shared_from_this(), firstT1);
    EXPECT_FALSE(record("T1").isDead);
    EXPECT_EQ(names().size(), 5u);
    ms(40);
    EXPECT_EQ(person("T2")->currentFrameLabel(), "walk");
}

TEST_F(HolderTest, LeavingTheStageEndsEverythingTheMissionMade) {
    start();
    enter("test_mission");
    ms(100);
    // Shows that the mission did own something, without which the zero after leaving would prove
    // nothing.
    EXPECT_GT(setup->scope()->ownedCount(), 0u);
    root().gotoAndPlay(1, "Results");
    EXPECT_EQ(setup->scope()->ownedCount(), 0u);
}

}  // namespace
}  // namespace mission::testing
