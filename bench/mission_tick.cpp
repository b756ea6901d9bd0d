// The cost of a busy tick through the scope: nine generic people walking the test street, all 27
// markers, three bullets in flight, the sway running, the camera dragged and the zoom slider moved a
// step every tick (so the marks follow, rescale and fade each frame). Reported as a share of the
// 20 ms frame. Goal: under 5%.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "bench/started_game.h"
#include "bench/bench_support.h"
#include "mission/mission_services.h"
#include "mission/scope.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "bench/mission_street.h"
#include "scenes/mission_holder.h"
#include "scenes/people_moves.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"

namespace {

using halvane_bench::kStreetLabel;
using halvane_bench::nineWalkers;

void BM_BusyScopeTick(benchmark::State& state) {
    scenes::registerSceneClasses();
    mission::registerScopeClasses();
    scenes::addSceneStep(kStreetLabel, nineWalkers);
    shell::Neighbours n;
    auto services = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    n.sniping = services;
    halvane_bench::StartedGame game(n);
    rt::HeadlessHost& host = game.host;
    shell::GameRoot& root = game.root;
    root.missionLabel = kStreetLabel;
    root.missionWind = 40;
    root.missionDistance = 500;
    root.gotoAndPlay("loadMission", "Missions");
    auto* holder = dynamic_cast<scenes::MissionHolder*>(mission::findSceneSide(root));
    rt::DisplayObject* handle = mission::findZoomHandle(root);
    rt::DisplayObject* cam = mission::findVcam(root);
    if (!holder || !handle || !cam) {
        state.SkipWithError("no mission holder, camera or zoom handle");
        return;
    }
    if (root.container1Array->size() + root.container2Array->size() + root.container3Array->size() != 27) {
        state.SkipWithError("not 27 markers");
        return;
    }
    mission::MissionSetup& setup = services->setup();
    root.swayValue = 10;
    for (int i = 0; i < 9; ++i) halvane_bench::walkBack(*holder, i);
    // Three bullets in flight at any time: a shot every 20 ticks, each flying 60.
    root.bulletTravelTime = 1.2;
    root.fireRateValue = 0.01;
    root.recoilYPush = 0;
    long tick = 0;
    double busy = 0;  // seconds of the timed part, the paused bookkeeping left out
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The drag's move and the slider's step, as the player's hands give them every frame.
        cam->setX(200 * ((tick % 100) / 50.0 - 1));
        cam->setY(50 * ((tick % 60) / 30.0 - 1));
        handle->setY(-312 + (tick % 160));
        mission::syncIndicatorsWhenMovingScope(root);
        setup.zoomBGExecutor(root);
        host.tick();
        busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        if (tick % 20 == 0) {
            root.isFiring = false;
            root.currentAmmo = 5;
            setup.firing().fire_func(root);
        }
        halvane_bench::walkTheIdle(*holder);
        ++tick;
        state.ResumeTiming();
    }
    if (state.iterations() > 0) state.counters["frame_pct"] = 100 * busy / static_cast<double>(state.iterations()) / 0.020;
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    scenes::removeSceneStep(kStreetLabel);
    scenes::unregisterSceneClasses();
    mission::unregisterScopeClasses();
}
BENCHMARK(BM_BusyScopeTick);

}  // namespace

HALVANE_BENCHMARK_MAIN();
