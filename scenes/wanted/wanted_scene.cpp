// Only the target's death wins the wanted scene; its people escape by a flight after a shot or by
// a walk that ends past the scene's edge, not by any finished walk.
#include "scenes/wanted/wanted_scene.h"

#include <cmath>
#include <memory>

#include "mission/target_records.h"
#include "runtime/core/errors.h"
#include "scenes/mission_holder.h"
#include "scenes/on_holder.h"
#include "scenes/scene_steps.h"
#include "shell/game_root.h"
#include "shell/root_state/wanted_records.h"
#include "shell/services/performance_hub.h"

namespace scenes::wanted {

namespace {

// Runs the wanted contract as one scene step under kLabel. playWantedScene copies the draw from
// the root to the holder, lets placeAllObjects put people on stage and choose targetID, then hands
// the holder its callbacks and ignites the mission. The callbacks read targetID from the holder
// when they run, so they follow the person picked during placing.
constexpr const char* kLanding = "WANTED MISSION LANDING";
constexpr const char* kStart = "WANTED MISSION START";

// Missing table, NaN, negative or too large MNR all give null. NaN and negatives are turned away
// before the cast, since converting them to size_t is undefined; a fraction is cut, so 2.7 picks
// entry 2.
std::shared_ptr<shell::WantedScene> drawnScene(const shell::GameRoot& root) {
    if (!root.wantedScenesArray || std::isnan(root.MNR) || root.MNR < 0) return nullptr;
    const auto i = static_cast<size_t>(root.MNR);
    return i < root.wantedScenesArray->size() ? (*root.wantedScenesArray)[i] : nullptr;
}

}  // namespace

void playWantedScene(MissionHolder& holder) {
    shell::GameRoot& root = *holder.root();
    shell::PerformanceHub* watches = root.performanceHub.get();
    if (watches) {
        watches->startLatencyCheck(kLanding);
        watches->startLatencyCheck(kStart);
    }
    root.missionObjectiveInfoID = "generic";
    holder.allObjectsSceneArray = root.allObjectsSceneArray;
    holder.MNR = std::isnan(root.MNR) ? 0 : root.MNR;
    // The counters must be reset before placeAllObjects, which counts targetNr up from here:
    // starting at 0 makes the first person T1.
    holder.randomTime = 0;
    holder.randomTimeSpan = 15000;
    holder.randomMoveChanceNr = 0;
    holder.targetNr = 0;
    holder.targetID.clear();
    holder.flagEscapesOnWalks = false;
    const auto scene = drawnScene(root);
    if (scene && scene->bgBD) {
        if (auto* bg = dynamic_cast<rt::Container*>(holder.getChildByName("bg0_holder"))) bg->addChild(scene->bgBD);
    }
    holder.placeAllObjects();
    if (scene) root.playSound(scene->ambience);
    // Has to follow the placing, because each added piece lands above the masks.
    holder.setFGIndexTop();
    // The root names the target too, for whatever reads the mission from outside the holder.
    root.targetID = holder.targetID;
    if (holder.targetID.empty()) rt::DiagLog::write("wanted_mission: no target among the drawn places");

    holder.checkWinningConditionFn = onHolder(holder, [](MissionHolder& h) {
        shell::GameRoot& r = *h.root();
        if (h.targetID.empty()) return;
        const auto target = mission::findTarget(r, h.targetID, kLabel);
        if (!target) return;
        // Death is tested first, so a target marked both dead and escaped still counts as a
        // success.
        if (target->isDead) r.missionResult = "success";
        else if (target->isEscaped) r.missionResult = "fail";
    });
    holder.setGenericTargetStatesFn = onHolder(holder, [](MissionHolder& h) {
        shell::GameRoot& r = *h.root();
        const size_t people = r.targetArray ? r.targetArray->size() : 0;
        // Everyone is made generic first, by the names T1 up to the record count; the target's own
        // type is set afterwards.
        for (size_t i = 1; i <= people; ++i)
            mission::editTarget(r, "T" + std::to_string(i), kLabel, [](mission::TargetRecord& rec) { rec.isGeneric = true; });
        if (r.performanceHub) r.performanceHub->finishLatencyCheck(kStart);
        if (!h.targetID.empty())
            mission::editTarget(r, h.targetID, kLabel, [](mission::TargetRecord& rec) { rec.targetType = "target"; });
    });
    holder.startSequenceFn = [] {};
    holder.missionIgniteHandler();
    if (watches) watches->finishLatencyCheck(kLanding);
}

void registerWantedScene() { addSceneStep(kLabel, [](MissionHolder& holder) { playWantedScene(holder); }); }
void unregisterWantedScene() { removeSceneStep(kLabel); }

}  // namespace scenes::wanted
