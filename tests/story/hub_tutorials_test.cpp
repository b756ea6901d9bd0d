// The hub's tutorial dispatch through the hub's real entry step: a new game's intro and then its
// first contract, the contract again until it is won, the two hub guides by the flags, and none
// with the tutorials switched off.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/hub.h"
#include "mission/mission_services.h"
#include "scenes/scene_steps.h"
#include "shell/classes/game_classes.h"
#include "runtime/stage/class_registry.h"
#include "shell/classes/shell_screens.h"
#include "shell/records/dealer_handler.h"
#include "shell/root_state/tutorial_guides_record.h"
#include "story/story.h"
#include "tests/shell/game_root_fixture.h"

namespace story::testing {
namespace {

using shell::GameRoot;
using shell::TutorialGuidesRecord;

// A record with these flags done and the others unset.
using Flag = std::optional<bool> TutorialGuidesRecord::*;
constexpr Flag kMission1 = &TutorialGuidesRecord::firstMission, kMapGuide = &TutorialGuidesRecord::firstCityMapVisit,
               kMission2 = &TutorialGuidesRecord::secondMissionCompleted,
               kShopGuide = &TutorialGuidesRecord::secondCityMapVisit, kWind = &TutorialGuidesRecord::firstWind,
               kDistance = &TutorialGuidesRecord::firstDistance, kPowerUps = &TutorialGuidesRecord::powerUps;
TutorialGuidesRecord done(std::initializer_list<Flag> flags) {
    TutorialGuidesRecord guides;
    for (Flag flag : flags) guides.*flag = true;
    return guides;
}

// The mission flow as far as the dispatch reaches it: which contract's frame was entered.
struct MissionDouble : shell::SnipingServices {
    void loadMission(GameRoot& root) override { started.push_back(root.missionLabel.value_or("")); }
    bool hasMissionScene(GameRoot&, const std::string& label) override { return label != "no_scene_mission"; }
    std::vector<std::string> started;
};

class HubTutorialsTest : public ::testing::Test {
protected:
    HubTutorialsTest() {
        shell::unregisterShellScreens();
        hub::registerHubClasses();
        registerStoryClasses();
    }
    ~HubTutorialsTest() override {
        host.reset();
        unregisterStoryClasses();
        hub::unregisterHubClasses();
        rt::ClassRegistry::remove(GameRoot::kSymbol);
    }

    // A new game (nothing saved) on the start-up's last frame, just before scene "Game".
    GameRoot& newGame() {
        rt::ClassRegistry::add(GameRoot::kSymbol, [this] {
            auto root = std::make_shared<shell::testing::ProbeRoot>(rec, shell::testing::ProbeOptions{.returningPlayer = false});
            root->setNeighbours({sniping, std::make_shared<hub::Hub>(), nullptr, nullptr, std::make_shared<Story>()});
            return root;
        });
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, shell::testing::gameLibrary());
        root_ = &dynamic_cast<GameRoot&>(host->start(GameRoot::kSymbol));
        host->tick(64);
        EXPECT_EQ(root_->timelineFrame(), 65);
        return *root_;
    }
    // A game whose intro has played, with these flags, entered into scene "Game" and run on two frames.
    GameRoot& enterWith(const TutorialGuidesRecord& guides) {
        GameRoot& root = newGame();
        (*root.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
        root.tutorialGuides = guides;
        host->tick(3);
        return root;
    }
    // A contract's results, then their way home into scene "Game" (the hub's guide holder is made
    // afresh there), run on two frames.
    void backFromResults(GameRoot& root) {
        root.gotoAndStop(1, "Results");
        root.gotoAndPlay(1, "Game");
        host->tick(2);
    }
    std::string guideShown() {
        rt::DisplayObject* holder = root_->getChildByName("screen_tutorial");
        return holder && holder->asClip() ? holder->asClip()->currentFrameLabel() : "<no screen_tutorial>";
    }
    const shell::Mission& contract(int32_t dealer, int32_t index) { return *root_->dealersObject->getMission(dealer, index); }

    shell::testing::DiagCapture diag;
    shell::testing::Recorder rec;
    std::shared_ptr<MissionDouble> missions = std::make_shared<MissionDouble>();
    std::shared_ptr<shell::SnipingServices> sniping = missions;  // the mission flow the root is given
    std::unique_ptr<rt::HeadlessHost> host;
    GameRoot* root_ = nullptr;
};

TEST_F(HubTutorialsTest, ANewGamePlaysTheIntroThenGoesIntoTheFirstContractUntilItIsWon) {
    GameRoot& root = newGame();
    host->tick(1);
    // Both asked for a jump in the one entry step; the intro's came later.
    EXPECT_EQ(root.currentLabel(), "cutscene_intro");
    EXPECT_TRUE(missions->started.empty());

    root.story().skipCutscene(root);
    host->tick(5);
    EXPECT_EQ(root.currentLabel(), "loadMission");
    EXPECT_EQ(missions->started, std::vector<std::string>{"bar_mission"});
    // Straight in: no board, no energy, and the contract's full pay.
    EXPECT_EQ(root.energy, 10);
    EXPECT_EQ(root.missionID, 0);
    EXPECT_EQ(root.coinsReward, contract(0, 0).coinsReward);
    EXPECT_EQ(root.XPReward, contract(0, 0).XPReward);
    EXPECT_FALSE(root.missionCompletedBefore);

    // Lost (or left): the next entry of the hub sends the player in again.
    backFromResults(root);
    EXPECT_EQ(root.currentLabel(), "loadMission");
    EXPECT_EQ(missions->started, (std::vector<std::string>{"bar_mission", "bar_mission"}));
    EXPECT_EQ(root.energy, 10);

    // Won: the safehouse, with the city-map guide over it; the guide sets its own flag, so until
    // then it shows at every entry.
    root.tutorialGuides->firstMission = true;
    for (int entry = 0; entry < 2; ++entry) {
        backFromResults(root);
        host->tick(2);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        EXPECT_EQ(guideShown(), "firstCityMapVisit");
        EXPECT_FALSE(root.tutorialGuides->firstCityMapVisit.has_value());
    }
    EXPECT_EQ(missions->started.size(), 2u);
}

TEST_F(HubTutorialsTest, TheFlagsChooseTheGuide) {
    struct Case {
        const char* name;
        TutorialGuidesRecord guides;
        const char* screen;
        const char* guide;
        bool rifleShopMarked;
    };
    constexpr const char* kInMission = "<no screen_tutorial>";  // the hub's guide holder is not in a mission
    const Case cases[] = {
        {"none won", done({}), "loadMission", kInMission, false},
        {"first won", done({kMission1}), "safehouse", "firstCityMapVisit", false},
        {"both won, map guide not done", done({kMission1, kMission2}), "safehouse",
         "firstCityMapVisit", false},
        {"map guide done, second not won", done({kMission1, kMapGuide}), "safehouse", "", false},
        {"both won, map guide done",
         done({kMission1, kMapGuide, kMission2}),
         "safehouse",
         "secondCityMapVisit",
         true},
        {"the in-mission guides alone", done({kWind, kDistance, kPowerUps}), "loadMission", kInMission,
         false},
        {"all four", done({kMission1, kMapGuide, kMission2, kShopGuide}),
         "safehouse", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        missions->started.clear();
        GameRoot& root = enterWith(c.guides);
        EXPECT_EQ(root.currentLabel(), c.screen);
        EXPECT_EQ(missions->started.size(), std::string(c.screen) == "loadMission" ? 1u : 0u);
        EXPECT_EQ(guideShown(), c.guide);
        EXPECT_EQ(root.tutorialGuides->secondCityMapVisit.value_or(false), c.rifleShopMarked);
        EXPECT_EQ(root.tutorialGuides->firstCityMapVisit, c.guides.firstCityMapVisit);  // the map guide's own
        EXPECT_EQ(root.energy, 10);
    }
}

TEST_F(HubTutorialsTest, TheRifleShopGuideOpensOnce) {
    GameRoot& root = enterWith(done({kMission1, kMapGuide, kMission2}));
    EXPECT_EQ(guideShown(), "secondCityMapVisit");
    backFromResults(root);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(guideShown(), "");
}

TEST_F(HubTutorialsTest, WithTheTutorialsSwitchedOffNothingIsDispatched) {
    for (const TutorialGuidesRecord& guides : {TutorialGuidesRecord{}, done({kMission1}),
                                                done({kMission1, kMapGuide, kMission2})}) {
        GameRoot& root = newGame();
        root.skipTutorialsAndCutscenes = true;
        root.tutorialGuides = guides;
        host->tick(3);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        EXPECT_TRUE(missions->started.empty());
        EXPECT_EQ(guideShown(), "");
        EXPECT_EQ(root.tutorialGuides, guides);
    }
}

TEST_F(HubTutorialsTest, TheFirstContractIsTheSelectedDealersAtTheBoardsPlace) {
    // Progress past the dealer's list: the place before it, a replay at a fifth of the pay.
    GameRoot& root = newGame();
    (*root.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
    const int32_t total = root.dealersObject->getTotalMissions(0);
    root.viewID = total;
    root.selectedProgress = total;
    host->tick(3);
    EXPECT_EQ(root.currentLabel(), "loadMission");
    EXPECT_EQ(root.missionID, total - 1);
    EXPECT_EQ(root.missionLabel, contract(0, total - 1).missionLabel);
    EXPECT_EQ(root.coinsReward, rt::toInt32(contract(0, total - 1).coinsReward * 0.2));
    EXPECT_TRUE(root.missionCompletedBefore);
    EXPECT_EQ(root.energy, 10);

    // A selection with no contract behind it (the wanted slot has no list) starts nothing.
    GameRoot& other = newGame();
    (*other.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
    other.dealerID = 3;
    missions->started.clear();
    host->tick(3);
    EXPECT_EQ(other.currentLabel(), "safehouse");
    EXPECT_TRUE(missions->started.empty());
    EXPECT_EQ(diag.countContaining("tutorial dispatch: dealer 3 has no contract -1"), 1u);
}

TEST_F(HubTutorialsTest, AFirstContractWithNoSceneLeavesThePlayerInTheHub) {
    // The real mission flow: a contract whose set-up failed would come back into this entry at once.
    shell::registerGameClasses();
    sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    GameRoot& root = newGame();
    (*root.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
    root.dealersObject->getMission(0, 0)->missionLabel = "no_scene_mission";
    host->tick(3);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(root.energy, 10);
    EXPECT_EQ(diag.countContaining("tutorial dispatch: no scene for the first contract \"no_scene_mission\""), 1u);
    host.reset();
    shell::unregisterGameClasses();
}

}  // namespace
}  // namespace story::testing
