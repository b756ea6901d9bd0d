// The mission flow takes the scenes' catalogue, so it is made here, where both are known; the hub
// joins them as the root's hub neighbour.
#include "shell/classes/game_classes.h"

#include <memory>

#include "events/chests/chest_popup.h"
#include "hub/hub.h"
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
    hub::registerHubClasses();
    events::registerChestPopups();
    Neighbours neighbours;
    neighbours.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    neighbours.hub = std::make_shared<hub::Hub>();
    registerClasses(neighbours);
}

void unregisterGameClasses() {
    events::unregisterChestPopups();
    hub::unregisterHubClasses();
    mission::unregisterResultsClasses();
    mission::unregisterScopeClasses();
    scenes::unregisterSceneClasses();
}

}  // namespace shell
