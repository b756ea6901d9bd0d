// What a busy frame costs the desktop renderer in software: 300 shapes (turned, scaled, tinted,
// translucent) and 50 text runs on the 1136 x 640 stage. The counter is the frame's time as a share
// of one 20 ms tick; below 1 the game keeps up even without a graphics card. On this renderer the
// shapes are cut into rows of pixels the renderer fills itself (StageRenderer::ShapeFill::Pixels).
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
        double seconds = 0;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            stage.draw(list);
            SDL_RenderPresent(renderer);  // the software renderer rasterises its queued commands here
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.counters["share_of_20ms"] = seconds / static_cast<double>(state.iterations()) / 0.020;
        state.counters["shape_calls"] = static_cast<double>(stage.lastFrame().geometryCalls);
        state.counters["rows"] = static_cast<double>(stage.lastFrame().rows);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
