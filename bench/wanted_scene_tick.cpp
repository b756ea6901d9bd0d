// The cost of a tick of the wanted square at its fullest: 18 people walking to and fro among its
// 27 pieces, its backdrop and its masks, through the scope. Reported as a share of the 20 ms frame
// ("frame_pct"). Goal: under 3%.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "events/events_services.h"
#include "events/wanted/wanted_draw.h"
#include "mission/mission_services.h"
#include "mission/scope.h"
#include "runtime/core/errors.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "scenes/mission_holder.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "scenes/wanted/wanted_scene.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"
#include "shell/root_state/wanted_records.h"

namespace {

// Host, classes and library are set up once. The loop then times only the ticks, and what was
// registered is taken off again at the end.
void BM_WantedSquareTick(benchmark::State& state) {
    rt::DiagLog::setSink([](std::string_view) {});
    scenes::registerSceneClasses();
    mission::registerScopeClasses();
    scenes::wanted::registerWantedScene();
    shell::Neighbours n;
    // The services and the scene, scope and wanted classes are in place before the root's classes
    // are bound with these neighbours and the host starts.
    n.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    n.events = std::make_shared<events::Events>();
    shell::registerClasses(n);
    auto loaded = rt::Library::loadDirectory(HALVANE_SOURCE_DIR "/assets/clips");
    {
        rt::HeadlessHost host(rt::HeadlessOptions{}, loaded.library);
        auto& root = dynamic_cast<shell::GameRoot&>(host.start(shell::GameRoot::kSymbol));
        host.tick(66);
        root.MNR = 0;
        // The random source is forced before both calls below draw from it, so each run builds the
        // same crowd.
        host.runtime().random().force(0.99);  // 18 of the square's 19 places
        events::wanted::setupWantedTargets(root, host.runtime().random());
        events::wanted::generateLooksWantedMissions(root, host.runtime().random());
        root.missionLabel = scenes::wanted::kLabel;
        root.missionWind = 0;
        root.missionDistance = 0;
        root.gotoAndPlay("loadMission", "Missions");
        auto* holder = dynamic_cast<scenes::MissionHolder*>(mission::findSceneSide(root));
        // The walks below index posArray from 0 to 17 unchecked, so a missing array or another
        // size ends here.
        if (!holder || !root.posArray || root.posArray->size() != 18) {
            state.SkipWithError("no wanted square of 18 people");
        } else {
            // Everyone walks from the first tick; each walk turns back when it ends.
            auto walk = [&](int i, bool out) {
                // The place in posArray stays the fixed point of both directions: a person at x
                // 200 walks to 320, then back to 200.
                const auto& p = *(*root.posArray)[static_cast<size_t>(i)];
                // Places count from 0 and clip names from 1, so place 0 belongs to T1 and place 17
                // to T18.
                holder->moveTarget("T" + std::to_string(i + 1), out ? p.x + 120 : p.x, p.y, "walk", "idle1");
            };
            for (int i = 0; i < 18; ++i) walk(i, true);
            long tick = 0;
            double busy = 0;
            for (auto _ : state) {
                const auto t0 = std::chrono::steady_clock::now();
                host.tick();
                // Only the tick is added to busy; sending people off again stays outside it and
                // outside the paused benchmark clock.
                busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                state.PauseTiming();
                // Tick 100 sends everyone back, tick 200 out again, and so on.
                if (++tick % 100 == 0)
                    for (int i = 0; i < 18; ++i) walk(i, (tick / 100) % 2 == 0);
                state.ResumeTiming();
            }
            if (state.iterations() > 0)
                state.counters["frame_pct"] = 100 * busy / static_cast<double>(state.iterations()) / 0.020;
        }
    }
    // The block above has ended, so the host is destroyed before its classes are removed.
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    scenes::wanted::unregisterWantedScene();
    scenes::unregisterSceneClasses();
    mission::unregisterScopeClasses();
}
// A fixed count gives every run the same 20 turns.
BENCHMARK(BM_WantedSquareTick)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
