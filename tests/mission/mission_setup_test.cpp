// The contract's set-up: its order with the scene inside it, what the scene writes surviving the
// resets, the per-mission adjustments, the tutorial timer, the controls by platform, the special
// mission's entry and a scene that cannot start.
#include <gtest/gtest.h>

#include <algorithm>

#include "mission/mission_setup.h"
#include "shell/records/weapon_handler.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// Puts a scene of its own under "test_setup", so tests can see where the set-up runs it and what
// survives of its writes. The set-up is shared by all the roots a test starts, so its trace and
// counts carry over from one start() to the next until cleared.
class SetupTest : public MissionTest {
protected:
    SetupTest() {
        // A fixture scene: it writes what a guarded scene writes, and marks where it ran.
        scenes::addSceneStep("test_setup", [this](scenes::MissionHolder& h) {
            // Goes into the same trace as the numbered steps, so the scene's place among them
            // shows.
            setup->trace.push_back("scene");
            h.root()->health = 10;
            h.root()->guardAccuracy = 70;
            // A scene must both set a winning condition and ignite. Without either one the mission
            // is abandoned, as the test of scenes that cannot start shows.
            h.checkWinningConditionFn = [] {};
            h.missionIgniteHandler();
        });
    }
    // The step captures this fixture, so it must be gone before the fixture is.
    ~SetupTest() override { scenes::removeSceneStep("test_setup"); }
};

TEST_F(SetupTest, RunsTheTwentyFiveStepsOnceInOrderWithTheSceneBetweenSevenAndNine) {
    start();
    enter("test_setup");
    std::vector<std::string> want;
    // The scene's line comes after step 8 and before step 9. setUI comes after step 18 and still
    // sees 10 and 70, so no reset in between wiped the scene's values. Comparing the whole list
    // also catches a step run twice.
    for (int n = 1; n <= 25; ++n) {
        want.push_back("step " + std::to_string(n));
        if (n == 8) want.push_back("scene");
        if (n == 18) want.push_back("setUI health 10 accuracy 70");
    }
    EXPECT_EQ(setup->trace, want);
    EXPECT_EQ(root().errorTag, "test_setup");
    EXPECT_EQ(root().health, 10);
    EXPECT_EQ(root().guardAccuracy, 70);
}

TEST_F(SetupTest, FillsTheMagazineOfTheRifleAsComputedNowInANewGameToo) {
    for (bool returning : {true, false}) {
        SCOPED_TRACE(returning ? "returning player" : "new game");
        start({.returningPlayer = returning});
        // The reference belongs to the root just started; the next round's start() replaces that
        // root, so it is fetched anew.
        auto& rifle = *(*root().wpnObjectArray)[static_cast<size_t>(root().wpnInArrayEquippedID)];
        rifle.mag_lvl = 3;
        // The entry must overwrite this 1 with the size for level 3, and fill the magazine from
        // the new size, not the old one.
        root().wpn_magSize = 1;  // stale: what a screen computed before the upgrade
        enter("test_setup");
        EXPECT_EQ(root().wpn_magSize, rifle.wpn_magSizeArray[3]);
        EXPECT_EQ(root().currentAmmo, rifle.wpn_magSizeArray[3]);
    }
}

TEST(MissionDataAdjustments, SetsTheWindTheMarkersTheBonusAndThePowerUps) {
    // The wind turns for a draw below 50: 49 does, 50 does not. The power-ups need both the
    // finished distance guide and a distance, so only the last row turns them on.
    struct Case {
        const char* what;
        double windDraw;
        int32_t wind;
        double distance;
        bool hard;
        bool distanceDone;
        bool negativeWind, windMarkers, distanceMarkers;
        int32_t bonus;
        bool powerUps;
    } cases[] = {
        {"draw 49 turns the wind", 49, 3, 20, false, false, true, true, true, 0, false},
        {"draw 50 keeps it", 50, 3, 20, false, false, false, true, true, 0, false},
        {"no wind, no wind markers", 80, 0, 20, false, false, false, false, true, 0, false},
        {"no distance, no distance markers", 80, 3, 0, false, false, false, true, false, 0, false},
        {"hard mission bonus", 80, 3, 20, true, false, false, true, true, 1, false},
        {"distance guide done and a distance", 80, 3, 20, false, true, false, true, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell::RootState root;
        root.randomNrForWindDirection = c.windDraw;
        root.missionWind = c.wind;
        root.missionDistance = static_cast<int32_t>(c.distance);
        root.hardMission = c.hard;
        root.tutorialGuides = shell::TutorialGuidesRecord{};
        if (c.distanceDone) root.tutorialGuides->firstDistance = true;
        // The inputs are written before the reset and must outlast it, because the adjustments
        // read them afterwards.
        resetMissionState(root);
        missionDataAdjustments(root);
        EXPECT_EQ(root.negativeWind, c.negativeWind);
        EXPECT_EQ(root.windMarkersOn, c.windMarkers);
        EXPECT_EQ(root.distanceMarkersOn, c.distanceMarkers);
        EXPECT_EQ(root.hardMissionBonus, c.bonus);
        EXPECT_EQ(root.powerUpsON, c.powerUps);
    }
}

TEST(MissionDataAdjustments, KeepsThePowerUpsOnForALaterMissionWithoutDistance) {
    shell::RootState root;
    root.tutorialGuides = shell::TutorialGuidesRecord{};
    root.tutorialGuides->firstDistance = true;
    root.missionDistance = 30;
    resetMissionState(root);
    missionDataAdjustments(root);
    // The second pass has no distance to turn the power-ups on, so they are on only because
    // neither the reset nor the adjustments clear them.
    root.missionDistance = 0;
    resetMissionState(root);
    missionDataAdjustments(root);
    EXPECT_TRUE(root.powerUpsON);
}

TEST_F(SetupTest, TriggersTheTutorial2400MsAfterIgnitionAndNotAfterACleanUp) {
    start();
    // Taken before entering, because ignition happens within enter() and the 2400 ms run from
    // there.
    const int entered = static_cast<int>(host->runtime().nowMs());
    enter("test_setup");
    ms(2380);
    EXPECT_EQ(std::count(setup->trace.begin(), setup->trace.end(), "tutorialTrigger at " + std::to_string(entered + 2400)), 0);
    // Goes a little past 2400 ms; the traced text holds the time of the call, so the exact moment
    // is still checked.
    ms(40);
    EXPECT_EQ(setup->trace.back(), "tutorialTrigger at " + std::to_string(entered + 2400));

    // The first trigger's line must go, or the search below would find it.
    setup->trace.clear();
    replay();
    // Cleans up before the new timer is due; the 3000 ms that follow would have let it fire.
    services->cleanUpMission_total(root());
    ms(3000);
    for (auto& line : setup->trace) EXPECT_EQ(line.find("tutorialTrigger"), std::string::npos) << line;
}

TEST_F(SetupTest, BindsTheControlsToTouchesOnPhonesAndToMousePressesElsewhere) {
    struct Case {
        const char* platform;
        int byTouch, byMouse;
    } cases[] = {{"iOS", 1, 0}, {"Android", 1, 0}, {"Linux", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        start();
        // Must be set before entering, because the controls are bound during the set-up.
        root().platform = c.platform;
        enter("test_setup");
        auto* fire = root().getChildByName("fire_btn");
        ASSERT_TRUE(fire);
        // Both events go straight to the button. On a phone the count is 1 after the touch and
        // still 1 after the press; on Linux it is 0, then 1.
        rt::Event touch{rt::events::kTouchBegin};
        fire->dispatchEvent(touch);
        EXPECT_EQ(setup->fired, c.byTouch);
        rt::Event press{rt::events::kMouseDown};
        fire->dispatchEvent(press);
        EXPECT_EQ(setup->fired, c.byTouch + c.byMouse);
        // The count outlives the root, so the next platform would start from it.
        setup->fired = 0;
    }
}

TEST_F(SetupTest, OnAPhoneOneTouchFiresOnce) {
    start();
    root().platform = "Android";
    enter("test_setup");
    auto* fire = root().getChildByName("fire_btn");
    ASSERT_TRUE(fire);
    const rt::Rect b = fire->bounds();
    // Posted to the runtime at the button's centre, so the touch takes the whole input path,
    // unlike the direct dispatch above. If a touch also arrived as a press and both were bound,
    // the count would be 2.
    host->runtime().post({rt::PointerInput::Kind::TouchBegin, b.x + b.width / 2, b.y + b.height / 2, 1});
    host->runtime().post({rt::PointerInput::Kind::TouchEnd, b.x + b.width / 2, b.y + b.height / 2, 1});
    host->tick(2);
    EXPECT_EQ(setup->fired, 1);
}

TEST_F(SetupTest, SpecialMissionKeepsWindAndDistanceAndGoesToItsLabelAfterASecond) {
    start();
    root().missionLabel = "infiltration_mission";
    root().health = 7;
    root().windValue = 4;
    root().distance = 12;
    root().gotoAndPlay(1, "SpecMissions");
    // The entry clears the health at once but keeps the wind and the distance.
    EXPECT_EQ(root().health, 0);
    EXPECT_EQ(root().windValue, 4);
    EXPECT_EQ(root().distance, 12);
    ms(980);
    // At 980 ms the label is not reached yet; the next 20 ms complete the second.
    EXPECT_EQ(root().currentLabel(), "");
    ms(20);
    EXPECT_EQ(root().currentLabel(), "infiltration_mission");
    EXPECT_FALSE(root().isPlaying());
}

TEST_F(SetupTest, ASceneThatCannotStartLeavesForTheHubWithNothingOfItLeft) {
    struct Case {
        const char* what;
        scenes::SceneStep step;
    } cases[] = {
        {"unknown label", nullptr},
        {"no ignition", [](scenes::MissionHolder& h) { h.checkWinningConditionFn = [] {}; }},
        {"no winning condition",
         [](scenes::MissionHolder& h) {
             // Fails the test if it fires: the timer is the scope's, so leaving the scene must
             // cancel it.
             h.scope()->setTimeout([] { ADD_FAILURE() << "a timer of the abandoned scene ran"; }, 10);
             h.missionIgniteHandler();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        if (c.step) scenes::addSceneStep("test_setup", c.step);
        else scenes::removeSceneStep("test_setup");
        setup->trace.clear();
        // With no step to add, the label itself is one that no scene has.
        enter(c.step ? "test_setup" : "no_such_mission");
        host->tick(3);
        EXPECT_EQ(root().currentScene().name, "Game");
        // The set-up must stop at the scene and not go on to the steps after it.
        EXPECT_EQ(std::count(setup->trace.begin(), setup->trace.end(), "step 9"), 0);
        EXPECT_EQ(diag.countContaining("back to scene Game"), 1u);
        EXPECT_EQ(setup->scope()->ownedCount(), 0u);
        // The messages pile up over the cases, and each case expects exactly one.
        diag.lines.clear();
    }
}

TEST_F(SetupTest, AsksTheScenesWhichLabelsTheyHave) {
    start();
    EXPECT_TRUE(services->hasMissionScene(root(), "test_mission"));
    // Known only because the fixture added it, so the answer comes from the scenes registered now
    // and not from a fixed list.
    EXPECT_TRUE(services->hasMissionScene(root(), "test_setup"));
    EXPECT_FALSE(services->hasMissionScene(root(), "bar_mission"));
}

}  // namespace
}  // namespace mission::testing
