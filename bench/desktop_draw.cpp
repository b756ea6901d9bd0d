// What a busy frame costs the desktop renderer in software: 300 shapes (turned, scaled, tinted,
// translucent) and 50 text runs on the 1136 x 640 stage. "frame_pct" is the frame's time as a
// percentage of one 20 ms tick (below 100 the game keeps up without a graphics card); "ours_over_sdl"
// compares it with the same frame through SDL's own triangles, drawn in the same run. On this
// renderer the shapes are cut into rows of pixels the renderer fills itself (ShapeFill::Pixels).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "backends/desktop/font_set.h"
#include "backends/desktop/stage_renderer.h"

namespace {

using namespace rt;
using namespace rt::desktop;

std::vector<ShapeDef> makeShapes() {
    std::vector<ShapeDef> shapes;
    const uint32_t colours[] = {0xe03030, 0x30c040, 0x3060e0, 0xf0d020, 0xe040e0, 0x20c0c0};
    for (int i = 0; i < 300; ++i) {
        ShapeDef s;
        s.kind = static_cast<ShapeKind>(i % 5);
        s.box = {-30, -20, 60.0 + i % 40, 40.0 + i % 30};
        s.radius = 10;
        if (s.kind == ShapeKind::Poly) s.points = {{0, -30}, {9, -9}, {30, -9}, {13, 4}, {19, 26}, {0, 13}, {-19, 26}, {-13, 4}, {-30, -9}, {-9, -9}};
        if (s.kind == ShapeKind::Polyline) s.points = {{-40, 10}, {-20, -10}, {0, 10}, {20, -10}, {40, 10}};
        if (s.kind != ShapeKind::Polyline) s.fill = colours[i % 6];
        if (i % 3 == 0 || s.kind == ShapeKind::Polyline) {
            s.line = 0xffffff;
            s.lineWidth = 1 + i % 4;
        }
        s.fillAlpha = i % 4 == 0 ? 0.5 : 1;
        shapes.push_back(std::move(s));
    }
    return shapes;
}

DrawList makeList(const std::vector<ShapeDef>& shapes) {
    DrawList list;
    for (size_t i = 0; i < shapes.size(); ++i) {
        DrawItem item;
        item.shape = &shapes[i];
        item.matrix = Matrix::compose(40 + (i * 37) % 1060, 30 + (i * 53) % 580, 0.6 + (i % 7) * 0.2, 0.6 + (i % 5) * 0.25,
                                      (i * 23) % 360);
        if (i % 5 == 0) {
            item.color.redMultiplier = 0.5, item.color.greenOffset = 60;  // tinted
        }
        if (i % 7 == 0) item.color.alphaMultiplier = 0.4;  // translucent
        list.items.push_back(item);
    }
    const char* texts[] = {"Target acquired", "Élan, déjà vu", "Прицел наведён", "照準を合わせて撃て", "조준하고 쏘세요"};
    const char* fonts[] = {"Arial", "Arial", "Arial", "Noto Sans JP Regular", "Noto Sans KR Bold"};
    for (int i = 0; i < 50; ++i) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        TextStyle style;
        style.font = fonts[i % 5];
        style.size = 14 + (i % 4) * 6;
        style.color = i % 2 ? 0xffffff : 0x202020;
        style.bold = i % 3 == 0;
        item.runs.push_back({style, std::string(texts[i % 5]) + " " + std::to_string(i % 10), {2, 2}});
        item.clip = {0, 0, 400, 60};
        item.matrix = Matrix::compose(30 + (i * 97) % 900, 20 + (i * 61) % 600, 1, 1, i % 10 == 0 ? -12 : 0);
        if (i % 4 == 0) item.color.alphaMultiplier = 0.6;
        list.items.push_back(std::move(item));
    }
    return list;
}

// One frame drawn and rasterised, in seconds.
double drawFrame(StageRenderer& stage, SDL_Renderer* renderer, const DrawList& list) {
    auto start = std::chrono::steady_clock::now();
    stage.draw(list);
    SDL_RenderPresent(renderer);  // the software renderer rasterises its queued commands here
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Our fill and SDL's own geometry path (SDL_RenderGeometry, ShapeFill::Triangles) take turns frame
// by frame, so both see the same load and "ours_over_sdl" stays meaningful on a busy machine. The
// time column is our frame alone.
void BM_DrawBusyFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::string error;
    auto fonts = FontSet::load(std::string(HALVANE_SOURCE_DIR) + "/assets/fonts", error);
    if (!renderer || !fonts) {
        state.SkipWithError((std::string(SDL_GetError()) + " " + error).c_str());
        return;
    }
    const std::vector<ShapeDef> shapes = makeShapes();
    const DrawList list = makeList(shapes);
    {
        StageRenderer stage(renderer, *fonts);
        const StageRenderer::ShapeFill ours = stage.shapeFill();
        double oursSeconds = 0, sdlSeconds = 0;
        for (auto _ : state) {
            stage.setShapeFill(ours);
            const double frame = drawFrame(stage, renderer, list);
            oursSeconds += frame;
            state.SetIterationTime(frame);
            stage.setShapeFill(StageRenderer::ShapeFill::Triangles);
            sdlSeconds += drawFrame(stage, renderer, list);
        }
        stage.setShapeFill(ours);
        drawFrame(stage, renderer, list);
        const double frames = static_cast<double>(state.iterations());
        state.counters["frame_pct"] = 100 * oursSeconds / frames / 0.020;
        state.counters["sdl_frame_pct"] = 100 * sdlSeconds / frames / 0.020;
        state.counters["ours_over_sdl"] = sdlSeconds > 0 ? oursSeconds / sdlSeconds : 0;
        state.counters["shape_calls"] = static_cast<double>(stage.lastFrame().geometryCalls);
        state.counters["rows"] = static_cast<double>(stage.lastFrame().rows);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
