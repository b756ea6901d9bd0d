// What a contract's scene costs the desktop renderer in software: the metal concert played headless,
// the slider drawn to the rifle's full zoom and the scope on the band, then the stage's draw list
// (the stage, the band, the crowd, the scope's surround, the HUD) drawn on SDL's software renderer.
// "frame_pct" is the frame's time as a percentage of one 20 ms tick (goal: under 40).
#include <benchmark/benchmark.h>

#include <memory>

#include "backends/headless/host/headless_host.h"
#include "bench/software_draw.h"
#include "mission/scene_side.h"
#include "mission/scope.h"
#include "runtime/stage/class_registry.h"
#include "shell/classes/game_classes.h"
#include "shell/game_root.h"

namespace {

// The title card has gone (118 frames) and the scene shows through the scope.
constexpr int kTitleCardTicks = 130;
// The slider's handle at the bottom of its run: the rifle's deepest zoom.
constexpr double kHandleAtFullZoom = -156;

void BM_MetalConcertAtFullZoom(benchmark::State& state) {
    halvane_bench::SoftwareStage software;
    if (!software.ready(state)) return;
    shell::registerGameClasses();
    halvane_bench::bindReturningPlayer(halvane_bench::missionNeighbours());
    {
        rt::HeadlessHost host({}, software.lib.library);
        auto& root = dynamic_cast<shell::GameRoot&>(host.start(shell::GameRoot::kSymbol));
        host.tick(120);
        root.missionLabel = "metalConcert_mission";
        root.gotoAndPlay("loadMission", "Missions");
        rt::DisplayObject* handle = mission::findZoomHandle(root);
        rt::DisplayObject* cam = mission::findVcam(root);
        auto* holder = mission::findMissionHolder(root);
        rt::DisplayObject* guitarist = holder ? holder->getChildByName("T1") : nullptr;
        if (!handle || !cam || !guitarist || !cam->parent()) {
            state.SkipWithError("no concert through the scope");
        } else {
            handle->setY(kHandleAtFullZoom);
            mission::zoomBGExecutor(root);
            const rt::Rect band = guitarist->bounds();
            const rt::Point aim =
                cam->parent()->globalToLocal({band.x + band.width / 2, band.y + band.height / 2});
            cam->setX(aim.x + 140);  // on the bass player, between the guitarist and the drummer
            cam->setY(aim.y);
            host.tick(kTitleCardTicks);
            rt::DrawList list;
            host.runtime().draw(list);
            software.drawTimed(state, list);
            state.counters["zoom"] = root.scaleValue;
        }
    }
    rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    shell::unregisterGameClasses();
}
BENCHMARK(BM_MetalConcertAtFullZoom)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
