// Finding the mission holder on the root's mission frame.
#include "mission/scene_side.h"

#include "runtime/stage/clip.h"
#include "shell/game_root.h"

namespace mission {

SceneSide* findSceneSide(shell::GameRoot& root) {
    auto* sceneHolder = root.child<rt::Container>("scene_holder");
    if (!sceneHolder) return nullptr;
    return dynamic_cast<SceneSide*>(sceneHolder->getChildByName("mission_holder"));
}

}  // namespace mission
