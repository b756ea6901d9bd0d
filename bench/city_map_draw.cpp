// What the city map with its mission board open costs the desktop renderer in software: the game
// is played headless to the map, the first dealer's board slides open, and the stage's draw list is
// drawn on SDL's software renderer. "frame_pct" is the frame's time as a percentage of one 20 ms
// tick (goal: under 35).
#include <benchmark/benchmark.h>

#include <memory>

#include "backends/headless/host/headless_host.h"
#include "bench/software_draw.h"
#include "hub/hub.h"
#include "runtime/stage/class_registry.h"
#include "shell/classes/register_classes.h"

namespace {

void BM_CityMapWithTheBoardOpen(benchmark::State& state) {
    halvane_bench::SoftwareStage software;
    if (!software.ready(state)) return;
    hub::registerHubClasses();
    shell::Neighbours neighbours;
    neighbours.hub = std::make_shared<hub::Hub>();
    shell::registerClasses(neighbours);
    halvane_bench::bindReturningPlayer(neighbours);
    {
        rt::HeadlessHost host({}, software.lib.library);
        auto& root = dynamic_cast<shell::GameRoot&>(host.start(shell::GameRoot::kSymbol));
        host.tick(70);
        root.totalProgress = 16;
        root.goCity();
        root.hub().goDealer(root, 0);
        host.tick(40);  // the slide is over; the map's own animations run on
        rt::DrawList list;
        host.runtime().draw(list);
        software.drawTimed(state, list);
    }
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
}
BENCHMARK(BM_CityMapWithTheBoardOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
