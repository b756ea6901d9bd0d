// The cost of shooting in a full scene: one tick of the test street with 18 generic people (the most
// a scene places), 9 of them walking, the camera dragged by the mouse, three bullets in flight and
// one arriving (its hit test over all 18 and the reactions' walk), as a share of the 20 ms frame.
// Goal: under 5%.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"
#include "bench/bench_support.h"
#include "mission/mission_services.h"
#include "mission/scope.h"
#include "mission/target_records.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "scenes/mission_holder.h"
#include "scenes/people_moves.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"

namespace {

constexpr const char* kLabel = "test_setup";  // the holder's spare frame, with the street
constexpr int kPeople = 18;
constexpr int kWalkers = 9;
// A bullet a tick, each flying four ticks: three in flight while the fourth arrives.
constexpr double kFlightSeconds = 0.08;

std::string nameOf(int i) { return "T" + std::to_string(i + 1); }

void eighteenPeople(scenes::MissionHolder& h) {
    for (int i = 0; i < kPeople; ++i)
        h.placeTarget(nameOf(i), -600 + 66 * i, 5 * (i % 9), 0.5, -1, "idle1", std::to_string(2 + i % 40),
                      std::to_string(2 + i % 30), "default", "reactDefault", "walkDefault", 0, 0, "right", false);
    h.checkWinningConditionFn = [] {};
    h.missionIgniteHandler();
}

void clickButton(rt::HeadlessHost& host, shell::GameRoot& root, const char* name) {
    auto* popup = root.child<rt::Container>("genericPopup1");
    auto* content = popup ? popup->child<rt::Container>("genericPopupContent") : nullptr;
    rt::DisplayObject* button = content ? content->getChildByName(name) : nullptr;
    if (!button) return;
    const rt::Rect b = button->bounds();
    host.pointer({rt::PointerInput::Kind::Press, b.x + b.width / 2, b.y + b.height / 2, 0});
    host.pointer({rt::PointerInput::Kind::Release, b.x + b.width / 2, b.y + b.height / 2, 0});
    host.tick();
}

void BM_TickWhileFiring(benchmark::State& state) {
    scenes::registerSceneClasses();
    mission::registerScopeClasses();
    scenes::addSceneStep(kLabel, eighteenPeople);
    auto services = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    shell::Neighbours n;
    n.sniping = services;
    shell::registerClasses(n);
    auto loaded = rt::Library::loadDirectory(HALVANE_SOURCE_DIR "/assets/clips");
    rt::HeadlessHost host(rt::HeadlessOptions{}, loaded.library);
    auto& root = dynamic_cast<shell::GameRoot&>(host.start(shell::GameRoot::kSymbol));
    // A first start: the language and the terms are answered, so no popup covers the view.
    host.tick(60);
    for (const char* button : {"done_btn", "confirm_btn"}) {
        clickButton(host, root, button);
        host.tick(20);
    }
    root.missionLabel = kLabel;
    root.gotoAndPlay("loadMission", "Missions");
    host.tick();  // the frame's drawn controls run their first frames and start listening
    auto* holder = dynamic_cast<scenes::MissionHolder*>(mission::findSceneSide(root));
    rt::DisplayObject* cam = mission::findVcam(root);
    auto* view = cam ? dynamic_cast<mission::SceneHolder*>(cam->parent()) : nullptr;
    if (!holder || !view) {
        state.SkipWithError("no mission holder or camera");
        return;
    }
    // Everyone has reacted already, so each arrival walks the people without starting new runs:
    // the steady state of a scene under fire.
    for (int i = 0; i < kPeople; ++i)
        mission::editTarget(root, nameOf(i), "bench", [](mission::TargetRecord& r) { r.isReacting = true; });
    auto walk = [&](int i) {
        auto* p = holder->getChildByName(nameOf(i));
        scenes::moveTarget(*holder, nameOf(i), p->x() < 0 ? 600 : -600, 5 * i, "walk", "idle1");
    };
    for (int i = 0; i < kWalkers; ++i) walk(i);
    // The aim stays over the heads, so the bullets miss and the people stay as they are.
    cam->setY(-300);
    host.tick();  // the view follows the camera, so the camera lies under the stage centre again
    root.bulletTravelTime = kFlightSeconds;
    const double cx = host.stage().stageWidth() / 2, cy = host.stage().stageHeight() / 2;
    host.pointer({rt::PointerInput::Kind::Press, cx, cy, 0});
    host.tick();
    mission::Firing& firing = services->setup().firing();
    for (int i = 0; i < 3; ++i) {
        firing.shootBullet(root);
        host.tick();
    }

    std::chrono::steady_clock::duration spent{};
    bool right = true;
    for (auto _ : state) {
        state.PauseTiming();
        firing.shootBullet(root);
        host.pointer({rt::PointerInput::Kind::Move, cx + (right ? 120 : -120), cy, 0});
        right = !right;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        host.tick();
        spent += std::chrono::steady_clock::now() - t0;
        state.PauseTiming();
        // Arrived bullets stay hidden in the scene until the mission ends; here they go, or the
        // scene would grow with every iteration.
        std::vector<std::shared_ptr<rt::DisplayObject>> arrived;
        int flying = 0;
        for (auto& child : holder->children())
            if (child->name().rfind("bullet", 0) == 0) {
                if (child->visible()) ++flying;
                else arrived.push_back(child);
            }
        if (flying != 3 || arrived.size() != 1) state.SkipWithError("not three bullets in flight and one arrived");
        for (auto& b : arrived) holder->removeChild(*b);
        for (int i = 0; i < kWalkers; ++i)
            if (auto* p = dynamic_cast<rt::Clip*>(holder->getChildByName(nameOf(i))); p && p->currentFrameLabel() == "idle")
                walk(i);
        state.ResumeTiming();
    }
    if (!view->dragging()) state.SkipWithError("the camera was not dragged");
    halvane_bench::frameShare(state, spent);
    host.pointer({rt::PointerInput::Kind::Release, cx, cy, 0});
    host.tick();
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    scenes::removeSceneStep(kLabel);
    mission::unregisterScopeClasses();
    scenes::unregisterSceneClasses();
}
BENCHMARK(BM_TickWhileFiring);

}  // namespace

HALVANE_BENCHMARK_MAIN();
