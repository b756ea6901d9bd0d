// The first hostage scene's row and the looks of its pair.
#include "scenes/dealer2/hostage1_scene.h"

#include <memory>
#include <optional>
#include <string>

#include "runtime/stage/runtime.h"
#include "scenes/characters/character_container.h"
#include "scenes/mission_holder.h"
#include "shell/game_root.h"
#include "shell/sound/looks.h"

namespace scenes::dealer2 {

namespace {

// One draw for one of the pair; the look numbers address the hat and face pictures' frames.
std::optional<shell::LookRecord> dress(MissionHolder& holder, const char* name, std::weak_ptr<rt::DisplayObject>& mc) {
    auto* person = dynamic_cast<CharacterContainer*>(holder.getChildByName(name));
    if (!person) return std::nullopt;
    mc = person->weak_from_this();
    const shell::LookRecord look = shell::getRandomLooks(*holder.root(), rt::Runtime::current().random());
    person->hatID = std::to_string(look.hat);
    person->faceID = std::to_string(look.face);
    person->appearanceUpdate();
    return look;
}

}  // namespace

void dressHostagePair(MissionHolder& holder) {
    // Nothing of an earlier entry is kept: each entry shows new faces.
    holder.perpMC.reset();
    holder.hostageMC.reset();
    holder.perpLooks = dress(holder, "T1", holder.perpMC);
    holder.hostageLooks = dress(holder, "T2", holder.hostageMC);
}

SceneRow hostageSceneOne() {
    SceneRow r;
    r.label = "hostage_mission1";
    r.objective = "hostage_mission";
    r.ambience = "police_sirens";
    // The hostage kneels in front of his captor: the captor at child index 2, the hostage at 3,
    // both behind the foreground line.
    r.people = {container("T1", "target_captor_all", -8, 154, 0.4).at(2).as("target"),
                container("T2", "target_hostage_all", 2, 153, 0.4).at(3).as("innocent")};
    // The hostage's death is tested first: the captor dead with the hostage counts as a loss, and the
    // captor's escape, which nothing in this scene brings about, loses as well.
    r.winning = {failIfAny({escaped("T1"), dead("T2")}), success({dead("T1")})};
    r.ready = dressHostagePair;
    return r;
}

}  // namespace scenes::dealer2
