// What the benchmarks that draw a game screen on SDL's software renderer share: the stage-sized
// surface, its renderer, the shipped fonts and clips, and the timed loop that draws one draw list
// again and again ("frame_pct": a frame's time as a percentage of one 20 ms tick).
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "backends/desktop/font_set.h"
#include "backends/desktop/stage_renderer.h"
#include "bench/returning_player.h"
#include "runtime/core/errors.h"
#include "runtime/library/library.h"
#include "runtime/stage/runtime.h"

namespace halvane_bench {

class SoftwareStage {
public:
    SoftwareStage()
        : lib(quietLoad()),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr),
          fonts_(rt::desktop::FontSet::load(std::string(HALVANE_SOURCE_DIR) + "/assets/fonts", error_)) {}
    ~SoftwareStage() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareStage(const SoftwareStage&) = delete;
    SoftwareStage& operator=(const SoftwareStage&) = delete;

    // False, with the reason given to the benchmark, when the clips, the renderer or the fonts failed.
    bool ready(benchmark::State& state) const {
        if (lib.ok() && renderer_ && fonts_) return true;
        state.SkipWithError((std::string(SDL_GetError()) + " " + error_).c_str());
        return false;
    }

    // Draws the list once per iteration, timing only the draw and its present.
    void drawTimed(benchmark::State& state, const rt::DrawList& list) {
        rt::desktop::StageRenderer stage(renderer_, *fonts_);
        double seconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            stage.draw(list);
            SDL_RenderPresent(renderer_);
            const double frame =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += frame;
            state.SetIterationTime(frame);
        }
        state.counters["frame_pct"] = 100 * seconds / static_cast<double>(state.iterations()) / 0.020;
        state.counters["items"] = static_cast<double>(list.items.size());
    }

    rt::LoadResult lib;

private:
    // The game's trace silenced first: its lines would sit among the results.
    static rt::LoadResult quietLoad() {
        rt::DiagLog::setSink([](std::string_view) {});
        return rt::Library::loadDirectory(std::string(HALVANE_SOURCE_DIR) + "/assets/clips");
    }

    std::string error_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<rt::desktop::FontSet> fonts_;
};

}  // namespace halvane_bench
