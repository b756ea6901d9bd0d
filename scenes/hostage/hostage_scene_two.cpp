// Both looks are drawn before the two are placed, so the draws come in the scene's own order; the
// street and the police car are the frame's, at indexes 0 and 1, so the pair stand at 2 and 3.
#include "scenes/hostage/hostage_scene_two.h"

#include <memory>

#include "mission/target_records.h"
#include "runtime/stage/runtime.h"
#include "scenes/characters/character_container.h"
#include "scenes/mission_holder.h"
#include "scenes/on_holder.h"
#include "scenes/scene_steps.h"
#include "shell/game_root.h"
#include "shell/sound/looks.h"

namespace scenes::hostage {

namespace {

constexpr double kScale = 0.3;

// The looks come as numbers, but the clip's ids are strings, so both are turned into decimal text
// before the one appearanceUpdate call shows them. A name that found no character, as when
// placeNoGenTarget could not place one, changes nothing.
void dress(MissionHolder& holder, const char* name, const shell::LookRecord& look) {
    auto* person = dynamic_cast<CharacterContainer*>(holder.getChildByName(name));
    if (!person) return;
    person->hatID = std::to_string(look.hat);
    person->faceID = std::to_string(look.face);
    person->appearanceUpdate();
}

}  // namespace

// Needs a holder whose enterMission has already set the root.
void playHostageSceneTwo(MissionHolder& holder) {
    shell::GameRoot& root = *holder.root();
    root.missionObjectiveInfoID = "hostage_mission";
    rt::Random& random = rt::Runtime::current().random();
    const shell::LookRecord perp = shell::getRandomLooks(root, random);
    const shell::LookRecord hostage = shell::getRandomLooks(root, random);
    root.playSound("police_sirens");
    holder.placeNoGenTarget("T1", "target_captor_all", 30, 134, kScale, 2);
    holder.placeNoGenTarget("T2", "target_hostage_all", 38, 133, kScale, 3);
    dress(holder, "T1", perp);
    dress(holder, "T2", hostage);

    // With the taker dead and the hostage alive the result is success, even if the taker also
    // counts as escaped. Both dead is a fail, and so is a taker who escapes alive. While both live
    // and the taker is still there, missionResult keeps its value, so the test can be repeated.
    holder.checkWinningConditionFn = onHolder(holder, [](MissionHolder& h) {
        shell::GameRoot& r = *h.root();
        const auto taker = mission::findTarget(r, "T1", kSceneTwo);
        const auto held = mission::findTarget(r, "T2", kSceneTwo);
        if (!taker || !held) return;
        if (taker->isDead && !held->isDead) r.missionResult = "success";
        else if (taker->isEscaped || held->isDead) r.missionResult = "fail";
    });
    // The roles are edited into existing records, so this is handed over as a function for
    // setGenericTargetStates to call later.
    holder.setGenericTargetStatesFn = onHolder(holder, [](MissionHolder& h) {
        shell::GameRoot& r = *h.root();
        mission::editTarget(r, "T1", kSceneTwo, [](mission::TargetRecord& rec) { rec.targetType = "target"; });
        mission::editTarget(r, "T2", kSceneTwo, [](mission::TargetRecord& rec) { rec.targetType = "innocent"; });
    });
    // Nothing is timed in this scene; the empty function replaces the entry's default, which would
    // log.
    holder.startSequenceFn = [] {};
    holder.missionIgniteHandler();
}

void registerHostageSceneTwo() { addSceneStep(kSceneTwo, [](MissionHolder& holder) { playHostageSceneTwo(holder); }); }
void unregisterHostageSceneTwo() { removeSceneStep(kSceneTwo); }

}  // namespace scenes::hostage
