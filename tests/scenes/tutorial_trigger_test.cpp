// The in-mission guides' triggers: the table of flags, distance, wind and the power-up switch to the
// guide shown, and the set-up's one-shot that reaches them (or, with the mission gone, does not).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scenes/tutorial_trigger.h"
#include "story/story.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

using Flag = std::optional<bool>;
constexpr Flag kDue = std::nullopt;
constexpr Flag kDone = true;

struct Case {
    Flag mission, distance, wind, powerUps;
    int missionDistance, missionWind;
    bool powerUpsON;
    const char* shown;  // "" for the empty first frame
};
// The last trigger that holds wins, in the order mission, distance, wind, power-ups.
constexpr Case kCases[] = {
    {kDue, kDue, kDue, kDue, 0, 0, false, "mission1"},         // the first contract, not won yet
    {kDone, kDue, kDue, kDue, 2, 0, false, "distance1"},       // the first with a distance
    {kDone, kDue, kDue, kDue, 2, 3, false, "wind1"},           // distance and wind: wind; distance stays due
    {kDone, kDone, kDue, kDue, 2, 3, true, "powerUps"},        // the power-ups before the wind
    {kDone, kDone, kDue, kDue, 2, 3, false, "wind1"},          // power-ups not switched on yet
    {kDone, kDue, kDue, kDue, 2, 0, true, "distance1"},        // power-ups wait for the distance guide
    {kDone, kDone, kDone, kDue, 0, 0, true, "powerUps"},
    {kDone, kDone, kDone, kDone, 2, 3, true, ""},              // all done
    {kDone, kDue, kDue, kDue, 0, 0, false, ""},                // nothing in this contract needs one
    {kDue, kDue, kDue, kDue, 2, 3, false, "wind1"},            // a lost first contract with wind
};

class TutorialTriggerTest : public MissionTest {
protected:
    // The real set-up, whose one-shot reaches the holder's triggers.
    TutorialTriggerTest() {
        services = std::make_shared<MissionServices>(scenes::sceneCatalogue());
        story::registerStoryClasses();  // the guide holder and its guides
    }
    ~TutorialTriggerTest() override { story::unregisterStoryClasses(); }

    rt::Clip* guide() { return dynamic_cast<rt::Clip*>(root().getChildByName("tutorial_guide_mission")); }
    std::string shown() {
        rt::Clip* g = guide();
        if (!g) return "<no holder>";
        return g->currentFrame() == 1 ? "" : g->currentFrameLabel();
    }
    void setFlags(const Case& c) {
        shell::TutorialGuidesRecord r;
        r.firstMission = c.mission;
        r.firstDistance = c.distance;
        r.firstWind = c.wind;
        r.powerUps = c.powerUps;
        root().tutorialGuides = r;
    }
};

TEST_F(TutorialTriggerTest, TheLastTriggerThatHoldsChoosesTheGuide) {
    start();
    enter("test_mission");
    ASSERT_NE(guide(), nullptr);
    for (const Case& c : kCases) {
        guide()->gotoAndStop(1);
        setFlags(c);
        const auto before = root().tutorialGuides;
        root().missionDistance = c.missionDistance;
        root().missionWind = c.missionWind;
        root().powerUpsON = c.powerUpsON;
        scenes::tutorialTrigger(root());
        EXPECT_EQ(shown(), c.shown) << "distance " << c.missionDistance << ", wind " << c.missionWind << ", power-ups "
                                    << c.powerUpsON;
        EXPECT_EQ(root().tutorialGuides, before);  // a guide shown or passed over sets nothing
    }
}

TEST_F(TutorialTriggerTest, TheSetUpsOneShotShowsTheGuide2400MsAfterTheIgnition) {
    play("test_mission", 0, 0);
    ms(2380);
    EXPECT_EQ(shown(), "");
    ms(40);
    EXPECT_EQ(shown(), "mission1");
    // Leaving the stage stops the guide.
    auto shownGuide = guide()->getChildByName("t")->shared_from_this();
    ASSERT_TRUE(shownGuide->asClip()->isPlaying());
    root().gotoAndStop(1, "Cutscenes");
    EXPECT_FALSE(shownGuide->asClip()->isPlaying());
}

TEST_F(TutorialTriggerTest, NoGuideWithoutTheHolderWithTheSwitchOrAfterTheMissionEnded) {
    // The mission is over at 2 s: its scope took the one-shot along.
    play("test_mission", 3, 2);
    ms(2000);
    services->cleanUpMission_total(root());
    ms(1000);
    EXPECT_EQ(shown(), "");

    // The tutorials switched off.
    play("test_mission", 3, 2, [](ProbeRoot& r) { r.skipTutorialsAndCutscenes = true; });
    ms(2500);
    EXPECT_EQ(shown(), "");

    // A mission frame without the holder: nothing shows and nothing is logged.
    play("test_mission", 3, 2);
    guide()->parent()->removeChild(*guide());
    ms(2500);
    EXPECT_EQ(shown(), "<no holder>");
    EXPECT_EQ(diag.countContaining("tutorial"), 0u);
}

}  // namespace
}  // namespace mission::testing
