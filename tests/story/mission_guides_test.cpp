// The in-mission guides on the real mission flow: which guide a contract shows and the press on which
// control takes each of its steps (on the desktop a mouse press, on a phone a touch), the free fill of
// the power-up guide, and what is left when a mission ends in the middle of a guide.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenes/dealer0/dealer0_scenes.h"
#include "scenes/scene_steps.h"
#include "scenes/scene_table.h"
#include "shell/ui/popup_widgets.h"
#include "shell/ui/text_box.h"
#include "story/mission_guides.h"
#include "story/story.h"
#include "tests/mission/mission_fixture.h"

namespace story::testing {
namespace {

using Flag = std::optional<bool>;
constexpr Flag kDue = std::nullopt;
constexpr Flag kDone = true;
using K = rt::PointerInput::Kind;

struct Flags {
    Flag mission, distance, wind, powerUps;
};

shell::TutorialGuidesRecord guideFlags(const Flags& f) {
    shell::TutorialGuidesRecord r;
    r.firstMission = f.mission;
    r.firstDistance = f.distance;
    r.firstWind = f.wind;
    r.powerUps = f.powerUps;
    return r;
}

// A contract as the board starts it, with the guide flags it finds.
struct Contract {
    const char* label;
    Flags flags;
    int distance, wind;
    const char* platform;
};

// One step: the guide plays to a frame (0: until it stops), shows an instruction, and a press on the
// control either moves it to a label or (after "") leaves it where it was.
struct Step {
    int frame;
    const char* box;
    const char* control;
    const char* after;     // the guide's label after the press; "" when it must not move on
    const char* boxAfter;  // the instruction left after the press ("" for none)
};

bool phone(const std::string& platform) { return platform == "iOS" || platform == "Android"; }

class MissionGuidesTest : public mission::testing::MissionTest {
protected:
    MissionGuidesTest() {
        services = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
        registerStoryClasses();
        scenes::registerSceneRows(scenes::dealer0::dealer0Scenes());  // the bar, the first contract
    }
    ~MissionGuidesTest() override {
        for (const scenes::SceneRow& row : scenes::dealer0::dealer0Scenes()) scenes::removeSceneStep(row.label);
        unregisterStoryClasses();
    }

    // The contract entered as the board enters it, on to the moment its guide shows (2.4 s in).
    void begin(const Contract& c) {
        start();
        root().platform = c.platform;
        root().tutorialGuides = guideFlags(c.flags);
        root().missionDistance = c.distance;
        root().missionWind = c.wind;
        enter(c.label);
        ms(2420);
    }
    rt::Clip* holderClip() { return dynamic_cast<rt::Clip*>(root().getChildByName("tutorial_guide_mission")); }
    std::string shown() {
        rt::Clip* h = holderClip();
        return !h ? "<no holder>" : h->currentFrame() == 1 ? "" : h->currentFrameLabel();
    }
    MissionGuide* guide() {
        rt::Clip* h = holderClip();
        return h ? dynamic_cast<MissionGuide*>(h->getChildByName("t")) : nullptr;
    }
    // Plays the guide to the frame, or with 0 until it stops.
    void playTo(int frame) {
        for (int i = 0; i < 1000; ++i) {
            if (frame ? guide()->currentFrame() >= frame : !guide()->isPlaying()) return;
            host->tick();
        }
        FAIL() << "the guide never reached frame " << frame;
    }
    // The instructions on the screen, oldest first.
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (int i = 0; i < root().numChildren(); ++i) {
            auto* box = dynamic_cast<rt::Container*>(root().getChildAt(i));
            if (box && box->name() == shell::textbox::kInstance) out.push_back(shell::widgets::textIn(box, "txt")->text());
        }
        return out;
    }
    std::vector<std::string> boxOf(const char* key) {
        if (!*key) return {};
        return {root().getString(key)};
    }
    rt::DisplayObject* control(const std::string& name) {
        return name == "stage" ? static_cast<rt::DisplayObject*>(root().stage()) : root().getChildByName(name);
    }
    // A press and release on the control, as the platform's pointer makes them (the stage: on the
    // scope's view).
    void press(const std::string& name) {
        rt::DisplayObject* target = control(name);
        ASSERT_TRUE(target) << name;
        double x = 568, y = 320;
        if (name != "stage") {
            const rt::Rect b = target->bounds();
            x = b.x + b.width / 2;
            y = b.y + b.height / 2;
        }
        if (phone(root().platform.value_or(""))) {
            host->pointer({K::TouchBegin, x, y, 1});
            host->pointer({K::TouchEnd, x, y, 1});
        } else {
            host->pointer({K::Press, x, y});
            host->pointer({K::Release, x, y});
        }
        host->tick();
    }
    // The other platform's press, sent straight to the control.
    void pressTheOtherWay(const std::string& name) {
        rt::Event e;
        e.type = phone(root().platform.value_or("")) ? rt::events::kMouseDown : rt::events::kTouchBegin;
        control(name)->dispatchEvent(e);
    }
    void playSteps(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(::testing::Message() << "frame " << s.frame << ", " << s.control);
            playTo(s.frame);
            if (HasFatalFailure()) return;
            EXPECT_EQ(boxes(), boxOf(s.box));
            const std::string before = guide()->currentLabel();
            pressTheOtherWay(s.control);
            EXPECT_EQ(guide()->currentLabel(), before) << "the other platform's press";
            press(s.control);
            EXPECT_EQ(guide()->currentLabel(), *s.after ? s.after : before);
            EXPECT_EQ(boxes(), boxOf(s.boxAfter));
        }
    }
};

struct GuideCase {
    const char* what;
    Contract contract;
    const char* shown;
    std::vector<Step> steps;
    Flags done;  // the flags once the guide has run
};

// The classes set their scripts on frame numbers (before their symbols are bound): the clip data's
// labels must stand on those frames, and each guide must end on its last.
TEST(MissionGuideClips, TheLabelsStandOnTheFramesTheScriptsUse) {
    struct Case {
        const char* symbol;
        const char* label;
        int frame;
    } cases[] = {{FirstMissionGuide::kClass, "replay1", FirstMissionGuide::kReplay1},
                 {FirstMissionGuide::kClass, "part2", FirstMissionGuide::kPart2},
                 {FirstMissionGuide::kClass, "replay2", FirstMissionGuide::kReplay2},
                 {FirstMissionGuide::kClass, "part3", FirstMissionGuide::kPart3},
                 {FirstMissionGuide::kClass, "finished", FirstMissionGuide::kFinished},
                 {DistanceGuide::kClass, "finished", DistanceGuide::kFinished},
                 {WindGuide::kClass, "finished", WindGuide::kFinished}};
    auto library = shell::testing::gameLibrary();
    for (const Case& c : cases) {
        const rt::SymbolDef* def = library->findByClass(c.symbol);
        ASSERT_TRUE(def) << c.symbol;
        auto at = def->labels.find(c.label);
        ASSERT_NE(at, def->labels.end()) << c.symbol << " " << c.label;
        EXPECT_EQ(at->second, c.frame) << c.symbol << " " << c.label;
    }
    EXPECT_EQ(library->findByClass(FirstMissionGuide::kClass)->frames, FirstMissionGuide::kFinished);
    EXPECT_EQ(library->findByClass(DistanceGuide::kClass)->frames, DistanceGuide::kFinished);
    EXPECT_EQ(library->findByClass(WindGuide::kClass)->frames, WindGuide::kFinished);
    EXPECT_EQ(library->findByClass(PowerUpGuide::kClass)->frames, 351);
}

const std::vector<Step> kFirstMissionSteps = {
    {100, "l178", "stage", "part2", ""},            // aim: a press anywhere
    {230, "l179", "fire_btn", "", "l179"},          // a shot in the zoom step fires and leaves it
    {230, "l179", "zoom_holder", "part3", ""},      // zoom: the slider
    {0, "l180", "fire_btn", "finished", ""},        // the shot
};

TEST_F(MissionGuidesTest, EachContractShowsItsGuideAndEachStepTakesThePressOnItsControl) {
    const Flags none{kDue, kDue, kDue, kDue};
    const Flags won{kDone, kDue, kDue, kDue};
    const std::vector<GuideCase> cases = {
        {"the first contract on the desktop", {"bar_mission", none, 0, 0, "Windows"}, "mission1", kFirstMissionSteps, none},
        {"the first contract on a phone", {"bar_mission", none, 0, 0, "iOS"}, "mission1", kFirstMissionSteps, none},
        {"the first with a distance",
         {"test_mission", won, 2, 0, "Android"},
         "distance1",
         {{300, "l185", "fire_btn", "", "l185"}, {0, "l186", "fire_btn", "finished", ""}},
         {kDone, kDone, kDue, kDue}},
        {"wind over distance",
         {"test_mission", won, 2, 3, "Windows"},
         "wind1",
         {{600, "l183", "fire_btn", "", "l183"}, {0, "l183", "fire_btn", "finished", ""}},
         {kDone, kDue, kDone, kDue}},
        {"power-ups over wind",
         {"test_mission", {kDone, kDone, kDue, kDue}, 2, 3, "iOS"},
         "powerUps",
         {{0, "l189", "btn_powerup_breath", "", ""}},
         {kDone, kDone, kDue, kDone}},
    };
    for (const GuideCase& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.contract);
        ASSERT_EQ(shown(), c.shown);
        ASSERT_TRUE(guide());
        playSteps(c.steps);
        EXPECT_EQ(root().tutorialGuides, guideFlags(c.done));
        host->tick(100);
        EXPECT_TRUE(boxes().empty()) << "a finished guide leaves no instruction";
    }
}

TEST_F(MissionGuidesTest, TheFirstContractsArrowShowsWhileTheShotIsAwaited) {
    begin({"bar_mission", {kDue, kDue, kDue, kDue}, 0, 0, "Windows"});
    rt::DisplayObject* arrow = holder()->getChildByName("anim_targetIndicator1");
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->visible());
    playTo(100);
    press("stage");
    playTo(230);
    press("zoom_holder");
    playTo(0);
    EXPECT_TRUE(arrow->visible());
    press("fire_btn");
    EXPECT_FALSE(arrow->visible());
}

TEST_F(MissionGuidesTest, TheBullseyeComesOnWithTheThirdInstruction) {
    struct Case {
        Contract contract;
        int before, on;  // the last frame without the marker, and the first with it
    } cases[] = {{{"test_mission", {kDone, kDue, kDue, kDue}, 2, 0, "Windows"}, 496, 497},
                 {{"test_mission", {kDone, kDue, kDue, kDue}, 2, 3, "Windows"}, 491, 492}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contract.wind ? "wind" : "distance");
        begin(c.contract);
        rt::DisplayObject* eye = root().child<rt::Container>("scene_holder")->getChildByName("indicator_bullseye");
        ASSERT_TRUE(eye);
        playTo(c.before);
        EXPECT_FALSE(root().aimBullseyeAssist);
        EXPECT_FALSE(eye->visible());
        playTo(c.on);
        EXPECT_TRUE(root().aimBullseyeAssist);
        EXPECT_TRUE(eye->visible());
    }
}

TEST_F(MissionGuidesTest, OnlyTheFirstPowerUpPressedIsFilledFree) {
    struct Case {
        const char* first;
        const char* second;
        int spotter, breath, power;  // the stocks after both presses, from 3 each
    } cases[] = {{"btn_powerup_spotter", "btn_powerup_breath", 50, 2, 3},
                 {"btn_powerup_breath", "btn_powerup_power", 3, 50, 2},
                 {"btn_powerup_power", "btn_powerup_spotter", 2, 3, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        start();
        root().spotter_ammo = root().breath_ammo = root().power_ammo = 3;
        root().platform = "Windows";
        root().tutorialGuides = guideFlags({kDone, kDone, kDone, kDue});
        root().missionDistance = 2;
        enter("test_mission");
        ms(2420);
        ASSERT_EQ(shown(), "powerUps");
        playTo(0);
        EXPECT_EQ(guide()->currentFrame(), 351);
        press(c.first);
        press(c.second);
        EXPECT_EQ(root().spotter_ammo, c.spotter);
        EXPECT_EQ(root().breath_ammo, c.breath);
        EXPECT_EQ(root().power_ammo, c.power);
        // The filled button shows its full stock, switched on.
        auto* button = root().child<rt::Container>(c.first);
        EXPECT_EQ(shell::widgets::textIn(button, "txt")->text(), "50/50");
        EXPECT_EQ(button->asClip()->currentFrame(), 2);
        for (const char* hand : {"hand1", "hand2", "hand3"}) EXPECT_FALSE(guide()->getChildByName(hand)->visible());
        EXPECT_EQ(guide()->currentFrame(), 351);
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(MissionGuidesTest, AMissionEndedDuringAGuideLeavesNoInstructionAndNoListener) {
    const Flags none{kDue, kDue, kDue, kDue};
    const Flags won{kDone, kDue, kDue, kDue};
    struct Case {
        const char* what;
        Contract contract;
        std::vector<std::pair<int, const char*>> presses;  // the steps taken first: at which frame, on what
        int frame;                                          // where the guide is then (0: stopped on its step)
    };
    const std::vector<Case> cases = {
        {"aim", {"bar_mission", none, 0, 0, "Windows"}, {}, 100},
        {"zoom", {"bar_mission", none, 0, 0, "Android"}, {{100, "stage"}}, 230},
        {"fire", {"bar_mission", none, 0, 0, "Windows"}, {{100, "stage"}, {230, "zoom_holder"}}, 0},
        {"distance, talking", {"test_mission", won, 2, 0, "iOS"}, {}, 300},
        {"distance, waiting", {"test_mission", won, 2, 0, "Windows"}, {}, 0},
        {"wind, waiting", {"test_mission", won, 2, 3, "Android"}, {}, 0},
        {"power-ups, waiting", {"test_mission", {kDone, kDone, kDue, kDue}, 2, 3, "Windows"}, {}, 0},
    };
    const char* controls[] = {"zoom_holder", "fire_btn", "btn_powerup_spotter", "btn_powerup_breath",
                              "btn_powerup_power"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.contract);
        ASSERT_TRUE(guide());
        for (const auto& [frame, name] : c.presses) {
            playTo(frame);
            press(name);
        }
        playTo(c.frame);
        ASSERT_FALSE(boxes().empty());
        std::vector<std::shared_ptr<rt::DisplayObject>> kept;
        for (const char* name : controls) kept.push_back(root().getChildByName(name)->shared_from_this());
        auto keptGuide = std::static_pointer_cast<rt::Clip>(guide()->shared_from_this());

        // The end of a contract: its clean-up, then the results.
        root().missionResult = std::string("fail");
        services->cleanUpMission_total(root());
        root().gotoAndPlay(1, "Results");
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(keptGuide->isPlaying());
        for (const auto& o : kept) {
            EXPECT_FALSE(o->hasEventListener(rt::events::kMouseDown)) << o->name();
            EXPECT_FALSE(o->hasEventListener(rt::events::kTouchBegin)) << o->name();
        }
        // A press anywhere, and time, reach nothing of the guide.
        const int frame = keptGuide->currentFrame();
        press("stage");
        host->tick(400);
        EXPECT_EQ(keptGuide->currentFrame(), frame);
        EXPECT_TRUE(boxes().empty());
    }
}

}  // namespace
}  // namespace story::testing
