// The cost of the airfield's tick through the scope while its firefight runs: nine people, both
// sides in their sideways fire, the walks done, the four scripted kills on their timers and the
// result check under way. The mission is entered again (untimed) whenever the firefight has played
// out. "frame_pct" is a tick's time as a percentage of the 20 ms frame (goal: under 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "bench/bench_support.h"
#include "mission/scene_side.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "scenes/mission_holder.h"
#include "shell/classes/game_classes.h"
#include "shell/game_root.h"

namespace {

// From the firefight's start to the last scripted kill, in ticks after the ignition.
constexpr int kFirefightFrom = 10020 / 20, kFirefightTo = 25000 / 20;

// The airfield entered and run to the firefight; false when the scene did not start.
bool enterFirefight(rt::HeadlessHost& host, shell::GameRoot& root) {
    if (root.currentLabel() == "loadMission") root.gotoAndPlay(1, "Results");
    root.missionLabel = "airfield_mission";
    root.gotoAndPlay("loadMission", "Missions");
    auto* holder = dynamic_cast<scenes::MissionHolder*>(mission::findSceneSide(root));
    if (!holder) return false;
    host.tick(kFirefightFrom);
    // Both sides have taken up their fire.
    for (const char* name : {"T1", "T6"}) {
        auto* guard = dynamic_cast<rt::Clip*>(holder->getChildByName(name));
        if (!guard || guard->currentFrameLabel() != "react") return false;
    }
    return true;
}

void BM_TickOfTheAirfieldFirefight(benchmark::State& state) {
    shell::registerGameClasses();
    {
        auto loaded = rt::Library::loadDirectory(HALVANE_SOURCE_DIR "/assets/clips");
        rt::HeadlessHost host(rt::HeadlessOptions{}, loaded.library);
        auto& root = dynamic_cast<shell::GameRoot&>(host.start(shell::GameRoot::kSymbol));
        host.tick(66);
        if (!enterFirefight(host, root)) {
            state.SkipWithError("no airfield firefight");
        } else {
            int tick = kFirefightFrom;
            std::chrono::steady_clock::duration spent{};
            for (auto _ : state) {
                const auto t0 = std::chrono::steady_clock::now();
                host.tick();
                spent += std::chrono::steady_clock::now() - t0;
                if (++tick < kFirefightTo) continue;
                state.PauseTiming();
                enterFirefight(host, root);
                tick = kFirefightFrom;
                state.ResumeTiming();
            }
            halvane_bench::frameShare(state, spent);
        }
    }
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    shell::unregisterGameClasses();
}
BENCHMARK(BM_TickOfTheAirfieldFirefight);

}  // namespace

HALVANE_BENCHMARK_MAIN();
