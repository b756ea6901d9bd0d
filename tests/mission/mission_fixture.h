// A game root on the real clips, started to the safehouse, with the mission flow in its sniping slot
// and the scenes' classes bound; the set-up's later-filled steps record what reaches them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mission/mission_services.h"
#include "mission/scope.h"
#include "mission/results_clips.h"
#include "mission/target_records.h"
#include "runtime/stage/runtime.h"
#include "scenes/generic_target.h"
#include "scenes/mission_holder.h"
#include "scenes/people_moves.h"
#include "scenes/test_scenes.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "tests/shell/game_root_fixture.h"

namespace mission::testing {

using shell::testing::ProbeOptions;
using shell::testing::ProbeRoot;

// What reaches the steps later parts fill.
struct TraceSetup : MissionSetup {
    std::vector<std::string> trace;
    int fired = 0;
    void step(shell::GameRoot&, int n) override { trace.push_back("step " + std::to_string(n)); }
    void setUI(shell::GameRoot& r) override {
        trace.push_back("setUI health " + std::to_string(r.health) + " accuracy " + std::to_string(r.guardAccuracy));
        MissionSetup::setUI(r);
    }
    void tutorialTrigger(shell::GameRoot&) override {
        trace.push_back("tutorialTrigger at " + std::to_string(static_cast<int>(rt::Runtime::current().nowMs())));
    }
    void fire(shell::GameRoot&) override { ++fired; }
};

// A probe root that counts its saves.
class MissionRoot : public ProbeRoot {
public:
    MissionRoot(shell::testing::Recorder& rec, ProbeOptions options, int& saves)
        : ProbeRoot(rec, options), saves_(saves) {}
    bool saveGame() override {
        ++saves_;
        return ProbeRoot::saveGame();
    }

private:
    int& saves_;
};

class MissionTest : public ::testing::Test {
protected:
    MissionTest() {
        shell::unregisterShellScreens();
        scenes::registerSceneClasses();
        registerScopeClasses();
        registerResultsClasses();
    }
    ~MissionTest() override {
        host.reset();
        rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
        scenes::unregisterSceneClasses();
        unregisterScopeClasses();
        unregisterResultsClasses();
    }

    // The root on the safehouse, a returning player's unless asked otherwise.
    ProbeRoot& start(ProbeOptions options = {}, rt::HeadlessOptions hostOptions = {}) {
        rt::ClassRegistry::add(shell::GameRoot::kSymbol, [this, options] {
            auto root = std::make_shared<MissionRoot>(rec, options, saves);
            root->setNeighbours({services, hub, store, events, story});
            return root;
        });
        host.reset();  // one runtime at a time
        host = std::make_unique<rt::HeadlessHost>(hostOptions, shell::testing::gameLibrary());
        root_ = &dynamic_cast<ProbeRoot&>(host->start(shell::GameRoot::kSymbol));
        host->tick(66);
        return *root_;
    }

    // Enters "loadMission" for the label, from outside any script, as the board does (by way of
    // the results when a mission shows, as a replay does).
    void enter(const std::string& label) {
        root().missionLabel = label;
        if (root().currentLabel() == "loadMission") root().gotoAndPlay(1, "Results");
        root().gotoAndPlay("loadMission", "Missions");
    }
    // A fresh root entering the label with the mission's wind and distance; `before` may set more
    // of the root first.
    void play(const std::string& label, int wind, int distance, const std::function<void(ProbeRoot&)>& before = {}) {
        start();
        root().missionWind = wind;
        root().missionDistance = distance;
        if (before) before(root());
        enter(label);
    }
    // Straight back into the mission frame from the results, as a replay does.
    void replay() {
        root().gotoAndPlay(1, "Results");
        root().gotoAndPlay("loadMission", "Missions");
    }

    ProbeRoot& root() { return *root_; }
    scenes::MissionHolder* holder() {
        return dynamic_cast<scenes::MissionHolder*>(findSceneSide(root()));
    }
    scenes::GenericTarget* person(const std::string& name) {
        return holder() ? dynamic_cast<scenes::GenericTarget*>(holder()->getChildByName(name)) : nullptr;
    }
    TargetRecord record(const std::string& name) {
        auto r = findTarget(root(), name, "test");
        EXPECT_TRUE(r) << name;
        return r.value_or(TargetRecord{});
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        if (root().targetArray)
            for (auto& v : *root().targetArray) out.push_back(v.toText());
        return out;
    }
    void ms(double n) { host->tick(static_cast<int>(n / rt::Runtime::kTickMs)); }
    rt::Random& random() { return host->runtime().random(); }

    int saves = 0;
    shell::testing::DiagCapture diag;
    shell::testing::Recorder rec;
    std::shared_ptr<TraceSetup> setup = std::make_shared<TraceSetup>();
    std::shared_ptr<MissionServices> services = std::make_shared<MissionServices>(scenes::sceneCatalogue(), setup);
    std::shared_ptr<shell::testing::RecordingHub> hub = std::make_shared<shell::testing::RecordingHub>(rec);
    std::shared_ptr<shell::testing::RecordingStore> store = std::make_shared<shell::testing::RecordingStore>(rec);
    std::shared_ptr<shell::testing::RecordingEvents> events = std::make_shared<shell::testing::RecordingEvents>(rec);
    std::shared_ptr<shell::testing::RecordingStory> story = std::make_shared<shell::testing::RecordingStory>(rec);
    std::unique_ptr<rt::HeadlessHost> host;

private:
    ProbeRoot* root_ = nullptr;
};

}  // namespace mission::testing
