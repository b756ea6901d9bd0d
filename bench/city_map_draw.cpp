// What the city map with its mission board open costs the desktop renderer in software: the game
// is played headless to the map, the first dealer's board slides open, and the stage's draw list is
// drawn on SDL's software renderer. "frame_pct" is the frame's time as a percentage of one 20 ms
// tick (goal: under 35).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "backends/desktop/font_set.h"
#include "backends/desktop/stage_renderer.h"
#include "backends/headless/host/headless_host.h"
#include "hub/hub.h"
#include "runtime/core/errors.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/runtime.h"
#include "shell/classes/register_classes.h"
#include "shell/game_root.h"

namespace {

// A returning player who goes straight to the safehouse.
class MapRoot : public shell::GameRoot {
public:
    void loadLocal() override {
        GameRoot::loadLocal();
        language = "en";
        languageChosen = true;
        termsAndppAccepted = true;
        skipTutorialsAndCutscenes = true;
    }
};

void BM_CityMapWithTheBoardOpen(benchmark::State& state) {
    rt::DiagLog::setSink([](std::string_view) {});
    auto lib = rt::Library::loadDirectory(std::string(HALVANE_SOURCE_DIR) + "/assets/clips");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::string error;
    auto fonts = rt::desktop::FontSet::load(std::string(HALVANE_SOURCE_DIR) + "/assets/fonts", error);
    if (!lib.ok() || !renderer || !fonts) {
        state.SkipWithError((std::string(SDL_GetError()) + " " + error).c_str());
        return;
    }
    hub::registerHubClasses();
    shell::Neighbours neighbours;
    neighbours.hub = std::make_shared<hub::Hub>();
    shell::registerClasses(neighbours);
    rt::ClassRegistry::add(shell::GameRoot::kSymbol, [] { return std::make_shared<MapRoot>(); });
    {
        rt::HeadlessHost host({}, lib.library);
        auto& root = dynamic_cast<shell::GameRoot&>(host.start(shell::GameRoot::kSymbol));
        host.tick(70);
        root.totalProgress = 16;
        root.goCity();
        root.hub().goDealer(root, 0);
        host.tick(40);  // the slide is over; the map's own animations run on
        rt::DrawList list;
        host.runtime().draw(list);
        rt::desktop::StageRenderer stage(renderer, *fonts);
        double seconds = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            stage.draw(list);
            SDL_RenderPresent(renderer);
            const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += frame;
            state.SetIterationTime(frame);
        }
        state.counters["frame_pct"] = 100 * seconds / static_cast<double>(state.iterations()) / 0.020;
        state.counters["items"] = static_cast<double>(list.items.size());
    }
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_CityMapWithTheBoardOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
