// Every mission the game has, played headless to its end, and what its clean-up leaves: each dealer's
// contracts, the wanted scene and both hostage scenes end by a shot at their target or by their own
// time, with two bullets and three score popups still in flight as the results come; afterwards no
// timer, tween or listener of the mission is left and nothing of it runs on the results screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "events/events_services.h"
#include "mission/mission_services.h"
#include "scenes/dealer0/dealer0_scenes.h"
#include "scenes/dealer1/dealer1_scenes.h"
#include "scenes/dealer2/dealer2_scenes.h"
#include "scenes/hostage/hostage_scene_two.h"
#include "scenes/wanted/wanted_scene.h"
#include "tests/scenes/scene_fixture.h"

namespace events::testing {
namespace {

// The labels of every mission scene: the dealers' rows in dealer order, then the two data-built scenes.
std::vector<std::string> everyMission() {
    std::vector<std::string> out;
    for (const auto* rows : {&scenes::dealer0::dealer0Scenes(), &scenes::dealer1::dealer1Scenes(),
                             &scenes::dealer2::dealer2Scenes()})
        for (const scenes::SceneRow& row : *rows) out.push_back(row.label);
    out.push_back(scenes::hostage::kSceneTwo);
    out.push_back("wanted_mission");
    return out;
}

// The event types the mission binds on the stage and on its controls.
const char* const kTypes[] = {rt::events::kMouseDown, rt::events::kMouseUp,    rt::events::kMouseMove,
                              rt::events::kClick,     rt::events::kTouchBegin, rt::events::kTouchMove,
                              rt::events::kTouchEnd,  rt::events::kEnterFrame};
const char* const kControls[] = {"fire_btn", "reload_btn", "zoom_holder", "btn_powerup_spotter",
                                 "btn_powerup_breath", "btn_powerup_power"};

class MissionCleanUpTest : public scenes::testing::SceneTest, public ::testing::WithParamInterface<std::string> {
protected:
    MissionCleanUpTest() {
        // The plain set-up, so the fire button shoots as in the game.
        services = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue(), plainSetup);
        useRows(scenes::dealer0::dealer0Scenes());
        useRows(scenes::dealer1::dealer1Scenes());
        useRows(scenes::dealer2::dealer2Scenes());
        scenes::hostage::registerHostageSceneTwo();
        scenes::wanted::registerWantedScene();
    }
    ~MissionCleanUpTest() override {
        scenes::wanted::unregisterWantedScene();
        scenes::hostage::unregisterHostageSceneTwo();
    }

    // A returning player past the intro and every guide, with a drawn wanted contract.
    void readyPlayer() {
        start();
        shell::TutorialGuidesRecord guides;
#define CLEANUP_GUIDE_DONE(name) guides.name = true;
        SHELL_TUTORIAL_GUIDE_FLAGS(CLEANUP_GUIDE_DONE)
#undef CLEANUP_GUIDE_DONE
        root().tutorialGuides = guides;
        if (root().cutscenes_mainStory && !root().cutscenes_mainStory->empty())
            (*root().cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
        root().missionDistance = 0;
        root().missionWind = 0;
        Events real;
        real.setWantedSceneTables(root());
        root().MNR = 0;
        root().randomPercentageCut = 1;
        real.setupWantedTargets(root());
        real.generateLooksWantedMissions(root());
        real.generateWantedDescription(root());
    }
    // The mission's people of role "target" with a head box, in registration order.
    std::vector<std::string> targets() {
        std::vector<std::string> out;
        for (const std::string& name : names())
            if (record(name).targetType == "target" && boxOf(name, "h")) out.push_back(name);
        return out;
    }
    // A bullet on the person's head box through the running mission's own hit test.
    void shootHead(const std::string& name) {
        rt::DisplayObject* box = boxOf(name, "h");
        ASSERT_TRUE(box) << name;
        rt::DisplayObject& bullet = bulletInside(box);
        plainSetup->hits().hitTestBullet(root(), bullet);
        plainSetup->hits().reactionsOnShot(root());
        holder()->removeChild(bullet);
    }
    bool onResults() { return root().currentScene().name == "Results"; }
    bool listening(const rt::DisplayObject& o) {
        for (const char* type : kTypes)
            if (o.hasEventListener(type)) return true;
        return false;
    }

    std::shared_ptr<mission::MissionSetup> plainSetup = std::make_shared<mission::MissionSetup>();
};

TEST_P(MissionCleanUpTest, NothingTheMissionMadeIsLeftOrRunsAfterItsEnd) {
    const std::string label = GetParam();
    readyPlayer();
    rt::Stage& stage = host->stage();
    std::vector<bool> stageListens;
    for (const char* type : kTypes) stageListens.push_back(stage.hasEventListener(type));
    const size_t pendingBefore = host->runtime().scheduler().pendingCount();

    enter(label);
    ASSERT_TRUE(holder()) << label;
    for (int i = 0; i < 50 && !holder()->ignited(); ++i) frames(1);
    ASSERT_TRUE(holder()->ignited()) << label;
    std::vector<std::shared_ptr<rt::DisplayObject>> controls;
    for (const char* name : kControls)
        if (rt::DisplayObject* c = root().getChildByName(name)) controls.push_back(c->shared_from_this());
    ASSERT_FALSE(controls.empty());

    // A shot at each target's head from a second in, half a second apart, then the contract's own time.
    mission::MissionEnd& end = plainSetup->end();
    ms(1000);
    for (const std::string& who : targets()) {
        if (end.ended()) break;
        if (!boxOf(who, "h")) continue;  // gone from view with an earlier shot's chain
        shootHead(who);
        ms(500);
    }
    for (int t = 0; t < 150'000 / 20 && !end.ended(); ++t) frames(1);
    ASSERT_TRUE(end.ended()) << label << " came to no end in 150 s";
    ASSERT_FALSE(onResults());

    // Late in the fade: two bullets leave the rifle and three popups start their fade.
    ms(440);
    ASSERT_FALSE(onResults()) << "the fade lasts 500 ms";
    std::vector<std::shared_ptr<rt::DisplayObject>> bullets, popups;
    for (int i = 0; i < 2; ++i) {
        root().isFiring = false;
        root().currentAmmo = std::max(root().currentAmmo, 1);
        plainSetup->firing().fire_func(root());
        ASSERT_TRUE(root().bullet) << "shot " << i;
        bullets.push_back(root().bullet);
    }
    for (int i = 0; i < 3; ++i) {
        plainSetup->hits().hitPopup(root(), "WITNESS KILLED", 500);
        ASSERT_TRUE(root().hitpopupQueue && !root().hitpopupQueue->empty());
        popups.push_back(root().hitpopupQueue->back());
    }
    std::vector<double> popupAlpha;
    for (const auto& p : popups) popupAlpha.push_back(p->alpha());
    const int32_t shotsHit = root().shotsHit;
    for (int t = 0; t < 10 && !onResults(); ++t) frames(1);
    ASSERT_TRUE(onResults());
    // The results screen's own timers are its own: ended here, what is left is what the mission left.
    services->cleanUpResultScreen(root());

    EXPECT_EQ(host->runtime().scheduler().pendingCount(), pendingBefore);
    EXPECT_EQ(plainSetup->scope()->ownedCount(), 0u);
    for (size_t i = 0; i < std::size(kTypes); ++i) EXPECT_EQ(stage.hasEventListener(kTypes[i]), stageListens[i]) << kTypes[i];
    for (const auto& c : controls) EXPECT_FALSE(listening(*c)) << c->name();
    EXPECT_FALSE(root().hitpopupQueue);
    for (const auto& p : popups) EXPECT_FALSE(p->parent()) << "a popup stayed on the results";

    ms(3000);
    for (const auto& b : bullets) EXPECT_TRUE(b->visible()) << b->name() << " arrived after the end";
    EXPECT_EQ(root().shotsHit, shotsHit);
    for (size_t i = 0; i < popups.size(); ++i) EXPECT_EQ(popups[i]->alpha(), popupAlpha[i]) << "a popup faded after the end";
    EXPECT_EQ(std::count(end.calls.begin(), end.calls.end(), "cleanUpMain"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryMission, MissionCleanUpTest, ::testing::ValuesIn(everyMission()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names take letters, digits and underscores only ("café_mission").
                             std::string name;
                             for (unsigned char c : info.param) name += std::isalnum(c) || c == '_' ? static_cast<char>(c) : '_';
                             return name;
                         });

TEST(MissionCleanUpTable, HoldsEveryContractOfTheDealersAndTheThreeSpecialScenes) {
    const std::vector<std::string> all = everyMission();
    EXPECT_EQ(all.size(), 23u + 18u + 5u + 3u);
    for (const char* label : {"hostage_mission1", "hostage_mission2", "wanted_mission"})
        EXPECT_EQ(std::count(all.begin(), all.end(), label), 1) << label;
}

}  // namespace
}  // namespace events::testing
