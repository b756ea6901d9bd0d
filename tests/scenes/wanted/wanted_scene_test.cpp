// The wanted scene on the real clips, laid out from a draw made here: the people in drawing order
// with the target marked, the masks in front, the target's death alone winning, and escapes only
// by a flight or a walk past the edge.
#include <gtest/gtest.h>

#include <variant>

#include "events/wanted/wanted_draw.h"
#include "events/wanted/wanted_tables.h"
#include "scenes/generic_target.h"
#include "scenes/mission_holder.h"
#include "scenes/wanted/wanted_scene.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

class WantedSceneTest : public MissionTest {
protected:
    WantedSceneTest() { scenes::wanted::registerWantedScene(); }
    ~WantedSceneTest() override { scenes::wanted::unregisterWantedScene(); }

    // A returning player's root with scene `table` drawn, keeping `keep` (a forced draw) of its places.
    void drawAndEnter(double table, double keep = 0) {
        start();
        root().wantedScenesArray = events::wanted::buildWantedScenes();
        events::wanted::makeBackdrops(root().wantedScenesArray);
        root().MNR = table;
        random().force(keep);
        events::wanted::setupWantedTargets(root(), random());
        events::wanted::generateLooksWantedMissions(root(), random());
        enter(scenes::wanted::kLabel);
    }
    std::vector<std::shared_ptr<shell::WantedPlacement>> drawnPlaces() {
        std::vector<std::shared_ptr<shell::WantedPlacement>> out;
        for (const auto& e : *root().allObjectsSceneArray)
            if (const auto* p = std::get_if<std::shared_ptr<shell::WantedPlacement>>(&e)) out.push_back(*p);
        return out;
    }
    // A place's person, by where it was put.
    std::string nameOf(const shell::WantedPlacement& place) {
        const auto places = drawnPlaces();
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i].get() == &place) return "T" + std::to_string(i + 1);
        return "";
    }
};

TEST_F(WantedSceneTest, PeopleAreNamedInDrawingOrderAndTheMarkedOneIsTheTarget) {
    drawAndEnter(0);
    ASSERT_TRUE(holder());
    const auto places = drawnPlaces();
    ASSERT_EQ(places.size(), 9u);
    std::vector<std::string> expected;
    for (size_t i = 0; i < places.size(); ++i) {
        const std::string name = "T" + std::to_string(i + 1);
        expected.push_back(name);
        ASSERT_TRUE(person(name)) << name;
        EXPECT_EQ(person(name)->x(), places[i]->x) << name;
        EXPECT_EQ(person(name)->y(), places[i]->y) << name;
        EXPECT_EQ(person(name)->scaleX() < 0, places[i]->direction == "left") << name;
    }
    EXPECT_EQ(names(), expected);
    const std::string target = nameOf(*root().posArray->front());
    EXPECT_EQ(holder()->targetID, target);
    EXPECT_EQ(record(target).targetType, "target");
    EXPECT_TRUE(record(target).isGeneric);
    EXPECT_EQ(root().missionObjectiveInfoID, "generic");
    EXPECT_EQ((*root().target_looksIDObject)["hat"].toText(), std::to_string(*root().posArray->front()->hatID));
    // The eight masks front-most in their order; the backdrop inside the back holder.
    const int n = holder()->numChildren();
    const char* masks[] = {"blackSquare_top", "blackSquare_bottom", "blackSquare_right", "blackSquare_left",
                           "fadeFG_top", "fadeFG_bottom", "fadeFG_right", "fadeFG_left"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(holder()->getChildAt(n - 8 + i)->name(), masks[i]);
    auto* bg = dynamic_cast<rt::Container*>(holder()->getChildByName("bg0_holder"));
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->numChildren(), 1);
    EXPECT_EQ(holder()->getChildByName("olga_bench4")->asClip()->currentFrameLabel(), "olga_bench");
}

TEST_F(WantedSceneTest, OnlyTheTargetsDeathWins) {
    drawAndEnter(1);
    const std::string target = holder()->targetID;
    const std::string other = target == "T1" ? "T2" : "T1";
    holder()->killTarget(other);
    holder()->checkWinningCondition();
    EXPECT_FALSE(root().missionResult && !root().missionResult->empty()) << *root().missionResult;
    EXPECT_EQ(record(other).targetType, "witness");
    holder()->killTarget(target);
    holder()->checkWinningCondition();
    EXPECT_EQ(root().missionResult, "success");
}

TEST_F(WantedSceneTest, AWalkEscapesOnlyWhenItEndsPastTheEdge) {
    struct Case {
        double x, y;
        bool escaped;
    };
    for (const Case& c : {Case{700, -200, true}, Case{-700, 16, true}, Case{420, 227, false}, Case{-292, 2, false}}) {
        drawAndEnter(0);
        const std::string target = holder()->targetID;
        holder()->moveTarget(target, c.x, c.y, "walk", "idle1");
        ms(60000);
        EXPECT_EQ(record(target).isEscaped, c.escaped) << c.x << ", " << c.y;
        holder()->checkWinningCondition();
        EXPECT_EQ(root().missionResult.value_or("") == "fail", c.escaped);
    }
}

TEST_F(WantedSceneTest, NoWalkRunsAfterTheMissionEnds) {
    drawAndEnter(0, 0.99);  // 18 people, five of whom always walk
    ASSERT_FALSE(holder()->sceneTrace.empty());
    root().gotoAndPlay(1, "Results");
    ms(20000);
    EXPECT_EQ(diag.countContaining("moveTarget"), 0u);
}

}  // namespace
}  // namespace mission::testing

namespace mission::testing {
namespace {

// A startled person's flight ends in an escape even where it stops inside the scene.
TEST_F(WantedSceneTest, AFlightAfterAShotEscapes) {
    drawAndEnter(0);
    const std::string target = holder()->targetID;
    holder()->moveTarget(target, 420, 227, "run", "idle1");
    ms(60000);
    EXPECT_TRUE(record(target).isEscaped);
    holder()->checkWinningCondition();
    EXPECT_EQ(root().missionResult, "fail");
}

}  // namespace
}  // namespace mission::testing

namespace mission::testing {
namespace {

// A place or piece whose art is missing is left out and logged; the others stand.
TEST_F(WantedSceneTest, APersonOrPieceWithoutItsArtIsSkipped) {
    start();
    root().wantedScenesArray = events::wanted::buildWantedScenes();
    root().MNR = 2;
    random().force(0);
    events::wanted::setupWantedTargets(root(), random());
    // The draw keeps the table's own records, so breaking one kept place breaks its person.
    (*root().posArray)[1]->idleID = "noSuchIdle";
    (*root().wantedScenesArray)[2]->objectArray[0]->objectID = "noSuchPiece";
    enter(scenes::wanted::kLabel);
    EXPECT_EQ(names().size(), root().posArray->size() - 1);
    EXPECT_EQ(diag.countContaining("the person is skipped"), 1u);
    EXPECT_FALSE(holder()->getChildByName("pondPark_front"));
    EXPECT_EQ(diag.countContaining("no piece noSuchPiece"), 1u);
    EXPECT_TRUE(holder()->getChildByName("pondPark_trees"));
}

}  // namespace
}  // namespace mission::testing
