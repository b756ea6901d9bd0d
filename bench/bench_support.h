// What the game's benchmarks share: a goal's share as a plain percentage (25 is a quarter of the
// goal; Google Benchmark would print a small ratio with an SI prefix that reads like a time), and a
// main that keeps the game's trace out of the results table.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

#include "runtime/core/errors.h"

namespace halvane_bench {

// Started just before a benchmark's loop; report() after it stores wall time per iteration as a
// percentage of the goal.
class GoalClock {
public:
    GoalClock() : start_(std::chrono::steady_clock::now()) {}

    void report(benchmark::State& state, const std::string& name, double goalSeconds) const {
        if (state.iterations() == 0) return;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        state.counters[name] = 100 * seconds / static_cast<double>(state.iterations()) / goalSeconds;
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// For loops that time only part of each iteration (the rest paused): the time measured, per
// iteration, as a percentage of the 20 ms frame.
inline void frameShare(benchmark::State& state, std::chrono::steady_clock::duration spent) {
    if (state.iterations() == 0) return;
    const double seconds = std::chrono::duration<double>(spent).count();
    state.counters["frame_pct"] = 100 * seconds / static_cast<double>(state.iterations()) / 0.020;
}

}  // namespace halvane_bench

// BENCHMARK_MAIN, with the diagnostic log silenced: a save's "no save yet" line between the rows of
// the table reads as a result.
#define HALVANE_BENCHMARK_MAIN()                                                      \
    int main(int argc, char** argv) {                                                 \
        rt::DiagLog::setSink([](std::string_view) {});                                \
        benchmark::Initialize(&argc, argv);                                           \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;             \
        benchmark::RunSpecifiedBenchmarks();                                          \
        benchmark::Shutdown();                                                        \
        return 0;                                                                     \
    }                                                                                 \
    static_assert(true, "")
