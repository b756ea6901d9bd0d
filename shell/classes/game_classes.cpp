// The mission flow takes the scenes' catalogue, so it is made here, where both are known.
#include "shell/classes/game_classes.h"

#include <memory>

#include "mission/mission_services.h"
#include "mission/results_clips.h"
#include "mission/scope.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "shell/classes/register_classes.h"

namespace shell {

void registerGameClasses() {
    scenes::registerSceneClasses();
    mission::registerScopeClasses();
    mission::registerResultsClasses();
    Neighbours neighbours;
    neighbours.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    registerClasses(neighbours);
}

void unregisterGameClasses() {
    mission::unregisterResultsClasses();
    mission::unregisterScopeClasses();
    scenes::unregisterSceneClasses();
}

}  // namespace shell
