// A game root on the real clips with the hub's screens in its hub slot, doubles of the mission flow
// (which labels have a scene, what reaches its frames), the events and the story, and the root's
// analytics events recorded: started to just before scene "Game", or on to the safehouse.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "hub/hub.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/classes/shell_screens.h"
#include "shell/economy/economy.h"
#include "tests/shell/game_root_fixture.h"

namespace hub::testing {

using shell::GameRoot;
using shell::testing::ProbeOptions;
using shell::testing::Recorder;

// The probe root, its analytics events recorded as "event CATEGORY ACTION LABEL".
class HubRoot : public shell::testing::ProbeRoot {
public:
    using ProbeRoot::ProbeRoot;
    void GATracking_event(std::string_view category, std::string_view action, std::string_view label, double) override {
        events.push_back("event " + std::string(category) + " " + std::string(action) + " " + std::string(label));
    }
    void GATracking_screen(std::string_view screen) override { events.push_back("screen " + std::string(screen)); }
    void playSound(const std::string& id) override {
        sounds.push_back(id);
        ProbeRoot::playSound(id);
    }
    std::vector<std::string> events, sounds;
};

// The mission flow as far as the board meets it.
struct SnipingDouble : shell::SnipingServices {
    explicit SnipingDouble(Recorder& r) : rec(r) {}
    void loadMission(GameRoot& root) override { rec.add("loadMission " + root.missionLabel.value_or("")); }
    void titleCard(GameRoot&) override { rec.add("titleCard"); }
    bool hasMissionScene(GameRoot&, const std::string& label) override { return scenes.count(label) > 0; }
    Recorder& rec;
    std::set<std::string> scenes{"bar_mission", "artstudio_mission", "test_mission"};
};

struct EventsDouble : shell::EventServices {
    explicit EventsDouble(Recorder& r) : rec(r) {}
    void setupWantedTargets(GameRoot&) override { rec.add("setupWantedTargets"); }
    void generateLooksWantedMissions(GameRoot&) override { rec.add("generateLooksWantedMissions"); }
    void generateWantedDescription(GameRoot&) override { rec.add("generateWantedDescription"); }
    void randomizeRewards(GameRoot& root) override {
        rec.add("randomizeRewards");
        root.randomizerForRewardsCoins = ++draws * 100;
        root.randomizerForRewardsXP = draws;
    }
    void updateHostageUI(GameRoot&) override { rec.add("updateHostageUI"); }
    void goHostageMission(GameRoot&) override { rec.add("goHostageMission"); }
    void goRange(GameRoot&) override { rec.add("goRange"); }
    Recorder& rec;
    int draws = 0;
};

struct StoryDouble : shell::StoryServices {
    explicit StoryDouble(Recorder& r) : rec(r) {}
    void initiateCutscene(GameRoot&) override { rec.add("initiateCutscene"); }
    void checkTutorialGuides(GameRoot& root) override {
        rec.add("checkTutorialGuides");
        if (firstContract) root.gotoAndStop("loadMission", "Missions");
    }
    Recorder& rec;
    bool firstContract = false;  // asks for the first contract, as a new game's dispatch does
};

class HubTest : public ::testing::Test {
protected:
    HubTest() {
        shell::unregisterShellScreens();
        registerHubClasses();
    }
    ~HubTest() override {
        host.reset();
        rt::ClassRegistry::remove(GameRoot::kSymbol);
        unregisterHubClasses();
    }

    // Up to the last start-up frame; `setUp` then runs before scene "Game" is entered.
    HubRoot& startBeforeGame(ProbeOptions options = {}, rt::HeadlessOptions hostOptions = {}) {
        rt::ClassRegistry::add(GameRoot::kSymbol, [this, options] {
            auto root = std::make_shared<HubRoot>(rec, options);
            root->setNeighbours({sniping, hub, store, realEvents ? realEvents : std::shared_ptr<shell::EventServices>(events), story});
            return root;
        });
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(hostOptions, shell::testing::gameLibrary());
        root_ = &dynamic_cast<HubRoot&>(host->start(GameRoot::kSymbol));
        rec.frame = [r = root_] { return r->timelineFrame(); };
        host->tick(64);
        EXPECT_EQ(root_->timelineFrame(), 65);
        return *root_;
    }
    // A returning player past the intro and the tutorial guides, at the safehouse.
    HubRoot& atSafehouse(ProbeOptions options = {}, rt::HeadlessOptions hostOptions = {}) {
        HubRoot& root = startBeforeGame(options, hostOptions);
        introSeen(root);
        host->tick(2);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        return root;
    }
    // On the city map, with the total progress given, by the safehouse's button.
    HubRoot& onMap(int32_t totalProgress = 0, ProbeOptions options = {}) {
        HubRoot& root = atSafehouse(options);
        root.totalProgress = totalProgress;
        root.goCity();
        EXPECT_EQ(root.currentLabel(), "worldMap");
        return root;
    }
    // The intro played and every tutorial guide done, as a returning player past the story's opening.
    static void introSeen(GameRoot& root) {
        if (root.cutscenes_mainStory && !root.cutscenes_mainStory->empty())
            (*root.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
        root.setTutorialGuidesPlayed(true);
    }

    HubRoot& root() { return *root_; }
    rt::Random& random() { return host->runtime().random(); }
    rt::DisplayObject& child(const char* name) {
        rt::DisplayObject* o = root().getChildByName(name);
        EXPECT_TRUE(o) << name;
        static rt::Clip none;
        return o ? *o : none;
    }
    rt::Clip& clip(const rt::Container& parent, const char* name) {
        rt::DisplayObject* o = parent.getChildByName(name);
        EXPECT_TRUE(o && o->asClip()) << name;
        static rt::Clip none;
        return o && o->asClip() ? *o->asClip() : none;
    }
    rt::Clip& board() { return clip(root(), "missionInfo"); }
    std::string text(const rt::Container& parent, const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(parent.getChildByName(name));
        return t ? t->text() : "<no " + std::string(name) + ">";
    }
    std::string boardText(const char* name) { return text(board(), name); }
    // A press and a release at the middle of what the object draws.
    void tapOn(const rt::DisplayObject& o) {
        rt::Rect r = o.bounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tap(double x, double y) {
        host->runtime().post({rt::PointerInput::Kind::Press, x, y});
        host->runtime().post({rt::PointerInput::Kind::Release, x, y});
        host->tick();
    }
    void ms(double n) { host->tick(static_cast<int>(n / rt::Runtime::kTickMs)); }
    // The safehouse arrival's draws: the three buttons' bob delays.
    void forceArrivalDraws() { random().force({0, 0, 0}); }
    // The map entry's draws: six bob delays, the lights, the helicopter (and its height).
    void forceMapDraws(double lights, double heli, double height = 0) {
        random().force({0, 0, 0, 0, 0, 0, lights, heli, height});
    }

    shell::testing::DiagCapture diag;
    Recorder rec;
    std::shared_ptr<SnipingDouble> sniping = std::make_shared<SnipingDouble>(rec);
    std::shared_ptr<Hub> hub = std::make_shared<Hub>();
    std::shared_ptr<shell::testing::RecordingStore> store = std::make_shared<shell::testing::RecordingStore>(rec);
    std::shared_ptr<EventsDouble> events = std::make_shared<EventsDouble>(rec);
    // The real events in place of the double, for the events' own tests on the real map.
    std::shared_ptr<shell::EventServices> realEvents;
    std::shared_ptr<StoryDouble> story = std::make_shared<StoryDouble>(rec);
    std::unique_ptr<rt::HeadlessHost> host;

private:
    HubRoot* root_ = nullptr;
};

}  // namespace hub::testing
