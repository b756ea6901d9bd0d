// The cost of a scene full of characters: one tick of "test_gallery", every kind in its idle state
// with every head-following box running (their idles' animations, the handlers, the scene's scope),
// reported as a share of the 20 ms frame. Goal: under 3%.
#include <benchmark/benchmark.h>

#include <memory>

#include "backends/headless/host/headless_host.h"
#include "bench/started_game.h"
#include "mission/mission_services.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "scenes/mission_holder.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"

namespace {

void BM_TickOfTheGallery(benchmark::State& state) {
    scenes::registerSceneClasses();
    shell::Neighbours n;
    n.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    halvane_bench::StartedGame game(n);
    rt::HeadlessHost& host = game.host;
    shell::GameRoot& root = game.root;
    root.missionLabel = "test_gallery";
    root.gotoAndPlay("loadMission", "Missions");
    auto* holder = dynamic_cast<scenes::MissionHolder*>(mission::findSceneSide(root));
    if (!holder) {
        state.SkipWithError("no mission holder");
        return;
    }
    host.tick(2);
    for (auto _ : state) host.tick();
    state.counters["frame_share"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.020,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    scenes::unregisterSceneClasses();
}
BENCHMARK(BM_TickOfTheGallery);

}  // namespace

BENCHMARK_MAIN();
