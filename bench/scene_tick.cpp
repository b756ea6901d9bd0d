// The cost of a contract scene's tick through the scope, with everyone moving: the fair stall (the
// girl's and the shooter's idles with their head-following boxes, the cans) and the train station
// (its six travellers kept walking from end to end of the platform). "frame_pct" is a tick's time as
// a percentage of the 20 ms frame (goal: under 3 each).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "bench/bench_support.h"
#include "bench/returning_player.h"
#include "mission/scene_side.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "scenes/mission_holder.h"
#include "scenes/people_moves.h"
#include "shell/classes/game_classes.h"
#include "shell/game_root.h"

namespace {

// The game's classes and rows on the real clips, the root on the mission of `label`.
class Contract {
public:
    explicit Contract(const std::string& label)
        : loaded_(rt::Library::loadDirectory(HALVANE_SOURCE_DIR "/assets/clips")),
          host_(rt::HeadlessOptions{}, loaded_.library) {
        shell::registerGameClasses();
        halvane_bench::bindReturningPlayer(halvane_bench::missionNeighbours());
        auto& root = dynamic_cast<shell::GameRoot&>(host_.start(shell::GameRoot::kSymbol));
        host_.tick(120);
        root.missionLabel = label;
        root.gotoAndPlay("loadMission", "Missions");
        holder_ = dynamic_cast<scenes::MissionHolder*>(mission::findSceneSide(root));
        host_.tick(130);  // the title card (118 frames) has gone
    }
    ~Contract() {
        rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
        shell::unregisterGameClasses();
    }
    rt::HeadlessHost& host() { return host_; }
    scenes::MissionHolder* holder() { return holder_; }

private:
    rt::LoadResult loaded_;
    rt::HeadlessHost host_;
    scenes::MissionHolder* holder_ = nullptr;
};

// The people standing idle, each sent walking to the platform's other end (inside the scene, so
// nobody leaves it); how many walk after it.
int keepWalking(scenes::MissionHolder& holder) {
    int walking = 0;
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "T" + std::to_string(i);
        auto* p = dynamic_cast<rt::Clip*>(holder.getChildByName(name));
        if (!p) continue;
        if (p->currentFrameLabel() == "idle")
            scenes::moveTarget(holder, name, p->x() < 0 ? 500 : -500, p->y(), "walk", "idle1");
        walking += p->currentFrameLabel() == "walk";
    }
    return walking;
}

void BM_TickOfTheTrainStation(benchmark::State& state) {
    Contract contract("trainstation_mission");
    scenes::MissionHolder* holder = contract.holder();
    if (!holder) {
        state.SkipWithError("no train station");
        return;
    }
    if (keepWalking(*holder) != 6) {
        state.SkipWithError("not everyone walks");
        return;
    }
    int walking = 6;
    halvane_bench::GoalClock clock;
    for (auto _ : state) {
        contract.host().tick();
        walking = std::min(walking, keepWalking(*holder));
    }
    clock.report(state, "frame_pct", 0.020);
    if (walking != 6) state.SkipWithError("someone stopped walking");
}
BENCHMARK(BM_TickOfTheTrainStation);

void BM_TickOfTheFairStall(benchmark::State& state) {
    Contract contract("tivoli_mission");
    scenes::MissionHolder* holder = contract.holder();
    if (!holder || !holder->getChildByName("T1") || !holder->getChildByName("T5")) {
        state.SkipWithError("no fair stall");
        return;
    }
    auto idleOf = [holder](const char* name) {
        auto* p = dynamic_cast<rt::Clip*>(holder->getChildByName(name));
        auto* s = p ? dynamic_cast<rt::Clip*>(p->getChildByName("s")) : nullptr;
        return s;
    };
    halvane_bench::GoalClock clock;
    for (auto _ : state) contract.host().tick();
    clock.report(state, "frame_pct", 0.020);
    // The pair's idles loop on: still playing, not stopped on a frame.
    for (const char* name : {"T1", "T2"})
        if (auto* s = idleOf(name); !s || !s->isPlaying()) state.SkipWithError("the stall's pair stopped");
}
BENCHMARK(BM_TickOfTheFairStall);

}  // namespace

HALVANE_BENCHMARK_MAIN();
