// The infiltration mission's film: its load through the animation loader, from the request to the
// loaded library in the tick that answers it (the file read and the clip reader's checks), against
// the mission's goal of a film ready within 10 frames (200 ms) of the holder's first frame. The
// holder's own check of the loaded film against its track (events/infiltration) adds to this once
// it lands and belongs inside the same measure.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "bench/bench_support.h"
#include "runtime/library/library.h"

namespace {

constexpr const char* kFilm = "assets/HLX_Infiltration_mission_onlyAnim.clips.json";

void BM_InfiltrationFilmLoad(benchmark::State& state) {
    auto game = rt::Library::loadText(R"({"symbols": [{"name": "Root"}]})", "bench.clips.json");
    rt::HeadlessHost host({}, game.library);
    int frames = 0;
    halvane_bench::GoalClock clock;
    for (auto _ : state) {
        std::shared_ptr<const rt::Library> film;
        host.animations().load(kFilm, [&](const rt::AnimationLoad& r) { film = r.library; });
        host.tick();
        if (!film) {
            state.SkipWithError("the film did not load");
            break;
        }
        frames = film->find("HLX_Infiltration_mission_onlyAnim")->frames;
    }
    // One load per iteration, as a share of the 10 frames the mission gives it.
    clock.report(state, "goal_pct", 10 * 0.020);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_InfiltrationFilmLoad)->Unit(benchmark::kMillisecond);

}  // namespace

HALVANE_BENCHMARK_MAIN();
