// The infiltration mission's two costs. The film's load through the animation loader, from the
// request to the loaded library in the tick that answers it (the file read and the clip reader's
// checks), with the holder's check of film, track and cues, against the mission's goal of a film
// ready within 10 frames (200 ms) of the holder's first frame ("goal_pct"). And a tick of holder
// and film with the cue table, the opening played from its first prompt round and round, as a share
// of the 20 ms frame ("frame_pct", goal under 2%).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "bench/bench_support.h"
#include "events/infiltration/infiltration_holder.h"
#include "events/infiltration/load_check.h"
#include "events/infiltration/mission_files.h"
#include "mission/mission_services.h"
#include "mission/scope.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "scenes/scene_steps.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"

namespace {

using namespace events::infiltration;

void BM_InfiltrationFilmLoad(benchmark::State& state) {
    const ControlTrack track = parseControlTrack(builtInTrackText()).track;
    const SoundCues cues = parseSoundCues(builtInCuesText()).cues;
    auto game = rt::Library::loadText(R"({"symbols": [{"name": "Root"}]})", "bench.clips.json");
    rt::HeadlessHost host({}, game.library);
    int frames = 0;
    halvane_bench::GoalClock clock;
    for (auto _ : state) {
        std::shared_ptr<const rt::Library> film;
        host.animations().load(kFilmPath, [&](const rt::AnimationLoad& r) { film = r.library; });
        host.tick();
        const rt::SymbolDef* def = film ? film->find(kFilmSymbol) : nullptr;
        const std::string fault = def ? checkMission(*def, track, cues, soundStems()) : "the film did not load";
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
        frames = def->frames;
    }
    // One load and check per iteration, as a share of the 10 frames the mission gives it.
    clock.report(state, "goal_pct", 10 * 0.020);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_InfiltrationFilmLoad)->Unit(benchmark::kMillisecond);

holder_spec_mission_infiltration* holderOf(shell::GameRoot& root) {
    for (const auto& c : root.children())
        if (auto* h = dynamic_cast<holder_spec_mission_infiltration*>(c.get())) return h;
    return nullptr;
}

void BM_InfiltrationTick(benchmark::State& state) {
    mission::registerScopeClasses();
    registerInfiltrationHolder();
    shell::Neighbours n;
    n.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    shell::registerClasses(n);
    auto loaded = rt::Library::loadDirectory(HALVANE_SOURCE_DIR "/assets/clips");
    {
        rt::HeadlessHost host(rt::HeadlessOptions{}, loaded.library);
        auto& root = dynamic_cast<shell::GameRoot&>(host.start(shell::GameRoot::kSymbol));
        host.tick(66);
        root.missionLabel = "infiltration_mission";
        root.gotoAndStop(1, "SpecMissions");
        host.tick(52);  // the title card's second, then the film's answer
        holder_spec_mission_infiltration* holder = holderOf(root);
        if (!holder || !holder->movie) {
            state.SkipWithError("no infiltration film shown");
        } else {
            std::chrono::steady_clock::duration busy{};
            long tick = 0;
            for (auto _ : state) {
                if (tick++ % 100 == 0) {
                    // Back into the opening's first stretch, past its prompt: 100 frames of cues.
                    state.PauseTiming();
                    holder->movie->gotoAndStop(168);
                    holder->gotoAndPlay(169);
                    holder->playMovie();
                    state.ResumeTiming();
                }
                const auto t0 = std::chrono::steady_clock::now();
                host.tick();
                busy += std::chrono::steady_clock::now() - t0;
            }
            halvane_bench::frameShare(state, busy);
        }
    }
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    unregisterInfiltrationHolder();
    mission::unregisterScopeClasses();
}
BENCHMARK(BM_InfiltrationTick)->Iterations(2000);

}  // namespace

HALVANE_BENCHMARK_MAIN();
