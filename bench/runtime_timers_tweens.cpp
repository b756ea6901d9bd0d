// The cost of one 20 ms tick's timer and tween phases under a busy screen: 500 tweens kept running
// (each starts another when it completes) and 200 intervals of mixed periods.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "bench/bench_support.h"
#include "runtime/time/scheduler.h"
#include "runtime/tween/tweens.h"

namespace {

struct Dot : rt::Tweenable {
    double x = 0, y = 0;
    double tweenGet(std::string_view p) const override { return p == "x" ? x : y; }
    void tweenSet(std::string_view p, double v) override { (p == "x" ? x : y) = v; }
};

void BM_TimersAndTweensStep(benchmark::State& state) {
    rt::Scheduler scheduler;
    rt::Tweens tweens;
    std::vector<std::shared_ptr<Dot>> dots;
    long fired = 0;
    for (int i = 0; i < 200; ++i) scheduler.setInterval([&fired] { ++fired; }, 20 + (i % 50) * 4);

    // Each dot swings between two places for ever; a completion starts the way back.
    std::function<void(size_t, bool)> swing = [&](size_t i, bool out) {
        double seconds = 0.5 + static_cast<double>(i % 7) * 0.25;
        tweens.to(dots[i], seconds, {{"x", out ? 300.0 : 0.0}, {"y", out ? 200.0 : 0.0}},
                  {.ease = i % 2 ? rt::Ease::QuadOut : rt::Ease::ElasticOut,
                   .onComplete = [&swing, i, out] { swing(i, !out); }});
    };
    for (size_t i = 0; i < 500; ++i) {
        dots.push_back(std::make_shared<Dot>());
        swing(i, true);
    }

    double now = 0;
    halvane_bench::GoalClock clock;
    for (auto _ : state) {
        now += 20;
        scheduler.advanceTo(now);
        tweens.advance(0.02);
    }
    benchmark::DoNotOptimize(fired);
    // One step per iteration, as a share of the 20 ms frame it stands for.
    clock.report(state, "frame_pct", 0.020);
    state.counters["tweens"] = static_cast<double>(tweens.activeCount());
    state.counters["timers"] = static_cast<double>(scheduler.pendingCount());
}
BENCHMARK(BM_TimersAndTweensStep);

}  // namespace

HALVANE_BENCHMARK_MAIN();
