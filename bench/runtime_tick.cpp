// One tick of a busy stage: 500 playing clips with eased keys, 500 tweens and 200 intervals. The
// goal is a tick under 5% of the 20 ms frame (1 ms); the "budget_pct" counter reports that share.
#include <benchmark/benchmark.h>

#include <string>

#include "backends/headless/host/headless_host.h"
#include "bench/bench_support.h"
#include "runtime/library/library.h"
#include "runtime/stage/stage.h"

namespace {

// Times host.tick() on a stage built from a small inline library. Each of the 500 Walkers places
// the Dot symbol twice with its own keys, so every tick has 1,000 keyed children to pose on top of
// the tweens and intervals. All set-up and three warm-up ticks run before the clock is made.
const char* kLibrary = R"({"symbols": [
  {"name": "Dot", "placements": [{"shape": {"kind": "ellipse", "x": -4, "y": -4, "width": 8, "height": 8, "fill": "#ffffff"}}]},
  {"name": "Walker", "frames": 60, "placements": [
    {"name": "body", "symbol": "Dot", "keys": [{"frame": 1, "x": 0, "ease": "quadInOut"}, {"frame": 30, "x": 40, "rotation": 90, "ease": "sineOut"},
                                               {"frame": 60, "x": 0, "alpha": 0.5}]},
    {"name": "head", "symbol": "Dot", "keys": [{"frame": 1, "y": -10, "ease": "bounceOut"}, {"frame": 60, "y": -20}]}]}
]})";

void BM_RuntimeTick(benchmark::State& state) {
    auto lib = rt::Library::loadText(kLibrary, "bench.clips.json");
    rt::HeadlessHost host({}, lib.library);
    rt::Runtime& runtime = host.runtime();
    std::vector<std::shared_ptr<rt::Clip>> clips;
    for (int i = 0; i < 500; ++i) {
        auto c = runtime.instantiate("Walker");
        // Lays the clips out 50 to a row: clip 123 lands at x = 23 * 20 = 460, y = 2 * 60 = 120.
        c->setX(i % 50 * 20);
        c->setY(i / 50 * 60);
        host.stage().addChild(c);
        clips.push_back(c);
    }
    int counter = 0;
    // Periods run from 20 to 80 ms by i % 7, so the intervals don't all fall due on the same tick.
    for (int i = 0; i < 200; ++i) runtime.scheduler().setInterval([&counter] { ++counter; }, 20 + i % 7 * 10);
    auto restartTweens = [&] {
        for (int i = 0; i < 500; ++i)
            runtime.tweens().to(clips[i], 100, {{"alpha", 0.1 + (i % 10) * 0.05}, {"scaleX", 2}}, {});
    };
    restartTweens();
    host.tick(3);
    halvane_bench::GoalClock clock;
    for (auto _ : state) {
        host.tick();
    }
    benchmark::DoNotOptimize(counter);
    // The budget is the whole frame in seconds, so the 5% goal reads as 5 here, not 100.
    clock.report(state, "budget_pct", rt::Runtime::kTickMs / 1000.0);
}
BENCHMARK(BM_RuntimeTick)->Unit(benchmark::kMicrosecond);

}  // namespace

HALVANE_BENCHMARK_MAIN();
