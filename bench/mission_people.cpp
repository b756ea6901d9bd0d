// The cost of a mission's people: one tick of the runtime with nine generic people walking across the
// test street (their two tweens each, their pose animations, the scene's timers), reported as a share
// of the 20 ms frame. Goal: under 3%.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "bench/started_game.h"
#include "mission/mission_services.h"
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

void BM_TickWithNineWalkers(benchmark::State& state) {
    scenes::registerSceneClasses();
    scenes::addSceneStep(kStreetLabel, nineWalkers);
    shell::Neighbours n;
    n.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    halvane_bench::StartedGame game(n);
    rt::HeadlessHost& host = game.host;
    shell::GameRoot& root = game.root;
    root.missionLabel = kStreetLabel;
    root.gotoAndPlay("loadMission", "Missions");
    auto* holder = dynamic_cast<scenes::MissionHolder*>(mission::findSceneSide(root));
    if (!holder) {
        state.SkipWithError("no mission holder");
        return;
    }
    // Back and forth along the street, a new walk whenever one ends.
    for (int i = 0; i < 9; ++i) halvane_bench::walkBack(*holder, i);
    for (auto _ : state) {
        host.tick();
        state.PauseTiming();
        halvane_bench::walkTheIdle(*holder);
        state.ResumeTiming();
    }
    state.counters["frame_share"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.020,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    scenes::removeSceneStep(kStreetLabel);
    scenes::unregisterSceneClasses();
}
BENCHMARK(BM_TickWithNineWalkers);

}  // namespace

BENCHMARK_MAIN();
