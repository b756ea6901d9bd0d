// Finding the mission holder on the root's mission frame.
#include "mission/scene_side.h"

#include "runtime/stage/clip.h"
#include "shell/game_root.h"

namespace mission {

rt::Container* findMissionHolder(shell::GameRoot& root) {
    auto* sceneHolder = root.child<rt::Container>("scene_holder");
    return sceneHolder ? dynamic_cast<rt::Container*>(sceneHolder->getChildByName("mission_holder")) : nullptr;
}

SceneSide* findSceneSide(shell::GameRoot& root) { return dynamic_cast<SceneSide*>(findMissionHolder(root)); }

}  // namespace mission
