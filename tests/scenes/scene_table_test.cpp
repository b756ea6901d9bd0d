// The scene table's interpreter on a row of its own: what the row places and marks, the timers it
// numbers, and a winning condition read in order (the first test that holds decides, its flag set).
#include <gtest/gtest.h>

#include "scenes/scene_steps.h"
#include "scenes/scene_table.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Plays one hand-made scene row through playScene and checks what comes of it. The constructor
// fills the row with three people, two winning tests and two timed steps, and registers a scene
// step that plays it; a test then calls start() and enter() with the row's label. The tests read
// back records and timers, or set flags by hand and ask for the winning condition.
class SceneTableTest : public MissionTest {
protected:
    SceneTableTest() {
        row.label = "test_setup";
        row.ambience = "Amb_Birds";
        row.people = {scenes::generic("T1", 0, 0, 0.5, "idle1", "tophat", "default").as("target"),
                      scenes::generic("T2", 200, 0, 0.5, "idle2", "none", "stubble").flees("right").facesLeft(),
                      scenes::container("T3", "test_character", -300, 0, 0.5)};
        // The tests are read from the top, so T1's death succeeds even if the failing test below
        // holds too.
        row.winning = {scenes::success({scenes::dead("T1")}, "firstMission"),
                       scenes::failIfAny({scenes::escaped("T1"), scenes::dead("T2")})};
        row.sequence = {scenes::walkAt(10, "T2", 300, 0, "idle1"),
                        scenes::callAt(500, "mark", [this](scenes::MissionHolder&) { ++marks; })};
        // The step refers to this fixture's own row, so the destructor has to remove it before the
        // row is gone.
        scenes::addSceneStep(row.label, [this](scenes::MissionHolder& h) { scenes::playScene(h, row); });
    }
    ~SceneTableTest() override { scenes::removeSceneStep(row.label); }

    // Writes the flag straight into the record, so no death or escape is played and the test must
    // ask for the winning condition itself.
    void mark(const char* name, bool TargetRecord::*flag) {
        editTarget(root(), name, "test", [flag](TargetRecord& r) { r.*flag = true; });
    }

    scenes::SceneRow row;
    int marks = 0;
};

TEST_F(SceneTableTest, PlacesMarksAndNumbersTheTimersInTableOrder) {
    start();
    enter(row.label);
    EXPECT_EQ(root().missionObjectiveInfoID, "test_setup");  // no objective id: the label itself
    EXPECT_EQ(names(), (std::vector<std::string>{"T1", "T2", "T3"}));
    EXPECT_EQ(record("T1").targetType, "target");
    EXPECT_EQ(record("T2").targetType, "witness");
    EXPECT_EQ(record("T2").runDirection, "right");
    EXPECT_TRUE(record("T1").isGeneric);
    EXPECT_FALSE(record("T3").isGeneric);
    EXPECT_LT(person("T2")->scaleX(), 0);
    EXPECT_EQ(holder()->sceneTrace,
              (std::vector<std::string>{"myTimeout1 10 ms walk T2 (300, 0) idle1", "myTimeout2 500 ms mark"}));
    EXPECT_TRUE(root().myTimeout1.isNumeric());
    EXPECT_TRUE(root().myTimeout2.isNumeric());
    // The call is due at 500 ms: nothing at 480, once by 520.
    ms(480);
    EXPECT_EQ(marks, 0);
    ms(40);
    EXPECT_EQ(marks, 1);
}

TEST_F(SceneTableTest, TheFirstTestThatHoldsDecidesAndSetsItsFlag) {
    struct Case {
        std::vector<const char*> dead, escaped;
        std::optional<std::string> result;
        bool flag;
    };
    const Case cases[] = {
        {{}, {}, std::nullopt, false},
        {{"T1"}, {}, "success", true},
        {{}, {"T1"}, "fail", false},
        {{"T2"}, {}, "fail", false},
        {{"T1", "T2"}, {"T1"}, "success", true},  // the success is tested first
        {{"T3"}, {}, std::nullopt, false},         // a witness nobody tests
    };
    for (const Case& c : cases) {
        // Starting anew for each case keeps a result or flag set by the previous one from deciding
        // this one.
        start();
        enter(row.label);
        for (const char* n : c.dead) mark(n, &TargetRecord::isDead);
        for (const char* n : c.escaped) mark(n, &TargetRecord::isEscaped);
        holder()->checkWinningCondition();
        EXPECT_EQ(root().missionResult, c.result) << c.dead.size() << " dead, " << c.escaped.size() << " escaped";
        // A missing record and an unset flag both read as false.
        const bool flagged = root().tutorialGuides && root().tutorialGuides->firstMission.value_or(false);
        EXPECT_EQ(flagged, c.flag);
    }
}

}  // namespace
}  // namespace mission::testing
