// The cost of a contract's end: the tick that leaves the test mission and enters "Results" (the
// mission's clean-up, the pay, the score and its rows, the bonus draw and the save on the headless
// disk), and a tick of the results' counts, each as a share of the 20 ms frame. Goals: under 25% and
// under 2%.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "backends/headless/host/headless_host.h"
#include "bench/bench_support.h"
#include "mission/mission_services.h"
#include "mission/results_clips.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "scenes/mission_holder.h"
#include "scenes/people_moves.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game on the test mission, with the mission flow in its slot.
struct Game {
    Game() {
        scenes::registerSceneClasses();
        mission::registerResultsClasses();
        shell::Neighbours n;
        n.sniping = services;
        shell::registerClasses(n);
        loaded = rt::Library::loadDirectory(HALVANE_SOURCE_DIR "/assets/clips");
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, loaded.library);
        root = &dynamic_cast<shell::GameRoot&>(host->start(shell::GameRoot::kSymbol));
        host->tick(66);
    }
    ~Game() {
        host.reset();
        rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
        mission::unregisterResultsClasses();
        scenes::unregisterSceneClasses();
    }
    // A won contract whose leave timer is due on the next tick.
    bool wonAndFading() {
        if (services->results().open()) services->results().cleanUpResultScreen(*root);
        root->missionLabel = "test_mission";
        root->coinsReward = 100;
        root->XPReward = 50;
        root->gotoAndPlay("loadMission", "Missions");
        auto* holder = dynamic_cast<scenes::MissionHolder*>(mission::findSceneSide(*root));
        if (!holder) return false;
        scenes::killTarget(*holder, "T1");
        services->setup().end().checkResults(*root);
        host->tick(24);
        return root->currentScene().name == "Missions";
    }

    std::shared_ptr<mission::MissionServices> services =
        std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    rt::LoadResult loaded;
    std::unique_ptr<rt::HeadlessHost> host;
    shell::GameRoot* root = nullptr;
};

void BM_TickThatEntersResults(benchmark::State& state) {
    Game game;
    Clock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        if (!game.wonAndFading()) {
            state.SkipWithError("the contract did not end");
            break;
        }
        state.ResumeTiming();
        const auto t0 = Clock::now();
        game.host->tick();
        spent += Clock::now() - t0;
        state.PauseTiming();
        if (game.root->currentScene().name != "Results") state.SkipWithError("no results");
        state.ResumeTiming();
    }
    halvane_bench::frameShare(state, spent);
}
BENCHMARK(BM_TickThatEntersResults);

void BM_CountingTick(benchmark::State& state) {
    Game game;
    if (!game.wonAndFading()) {
        state.SkipWithError("the contract did not end");
        return;
    }
    game.root->coinsReward = 1 << 30;  // a count that outlasts the run
    game.host->tick(21);
    Clock::duration spent{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.host->tick();
        spent += Clock::now() - t0;
    }
    halvane_bench::frameShare(state, spent);
}
BENCHMARK(BM_CountingTick);

}  // namespace

HALVANE_BENCHMARK_MAIN();
