// The cost of a tick of dealer 1's busiest scenes: the golf course (its 14 slot timers, the ball's
// flights, T1 walking the course) over its whole minute, and the DJ's club (the 48-frame crowd
// looping under the DJ), each reported as a share of the 20 ms frame. Goal: under 3% each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "bench/started_game.h"
#include "bench/bench_support.h"
#include "mission/mission_services.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "scenes/dealer1/dealer1_scenes.h"
#include "scenes/mission_holder.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"

namespace {

// Ticks of one scene; `spanTicks` on, the contract is entered afresh (not timed), so every
// tick measured is one of the scene's own first `spanTicks`.
void tickScene(benchmark::State& state, const std::string& label, int spanTicks) {
    scenes::registerSceneClasses();
    scenes::registerSceneRows(scenes::dealer1::dealer1Scenes());
    shell::Neighbours n;
    n.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    halvane_bench::StartedGame game(n);
    rt::HeadlessHost& host = game.host;
    shell::GameRoot& root = game.root;
    auto enter = [&] {
        root.missionLabel = label;
        if (root.currentLabel() == "loadMission") root.gotoAndPlay(1, "Results");
        root.missionDistance = 0;
        root.missionWind = 0;
        root.gotoAndPlay("loadMission", "Missions");
    };
    enter();
    if (!mission::findSceneSide(root)) {
        state.SkipWithError("no mission holder");
        return;
    }
    int ticks = 0;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        host.tick();
        spent += std::chrono::steady_clock::now() - start;
        if (++ticks == spanTicks) {
            enter();
            ticks = 0;
        }
    }
    halvane_bench::frameShare(state, spent);
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    for (const auto& row : scenes::dealer1::dealer1Scenes()) scenes::removeSceneStep(row.label);
    scenes::unregisterSceneClasses();
}

// The last stroke comes at 60.6 s; the minute holds every walk and flight of the course.
void BM_TickOfTheGolfCourse(benchmark::State& state) { tickScene(state, "golfCourse_mission", 61000 / 20); }
BENCHMARK(BM_TickOfTheGolfCourse);

// The crowd loops every 48 frames; the contract runs on undecided without a shot.
void BM_TickOfTheDjsClub(benchmark::State& state) { tickScene(state, "dj_mission", 48 * 20); }
BENCHMARK(BM_TickOfTheDjsClub);

}  // namespace

HALVANE_BENCHMARK_MAIN();
