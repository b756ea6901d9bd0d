// The mission flow takes the scenes' catalogue, so it is made here, where both are known; the hub
// joins them as the root's hub neighbour.
#include "shell/classes/game_classes.h"

#include <memory>
#include <vector>

#include "events/events_services.h"
#include "events/chests/chest_popup.h"
#include "events/infiltration/infiltration_holder.h"
#include "hub/hub.h"
#include "mission/mission_services.h"
#include "mission/results_clips.h"
#include "mission/scope.h"
#include "scenes/dealer0/dealer0_scenes.h"
#include "scenes/dealer1/dealer1_scenes.h"
#include "scenes/dealer2/dealer2_scenes.h"
#include "scenes/hostage/hostage_scene_two.h"
#include "scenes/scene_classes.h"
#include "scenes/scene_steps.h"
#include "scenes/scene_table.h"
#include "scenes/wanted/wanted_scene.h"
#include "shell/classes/register_classes.h"
#include "story/story.h"

namespace shell {

namespace {

// Every dealer's contract scenes, in dealer order.
const std::vector<const std::vector<scenes::SceneRow>*>& dealerScenes() {
    // Built on the first call and kept. It holds pointers, so the rows stay in each dealer's own
    // list, and registering and unregistering walk the same set.
    static const std::vector<const std::vector<scenes::SceneRow>*> all = {
        &scenes::dealer0::dealer0Scenes(), &scenes::dealer1::dealer1Scenes(), &scenes::dealer2::dealer2Scenes()};
    return all;
}

}  // namespace

// Binds scenes, mission, hub and events first, then passes the filled neighbours to
// registerClasses, which binds the shell's classes and the root.
void registerGameClasses() {
    scenes::registerSceneClasses();
    for (const auto* rows : dealerScenes()) scenes::registerSceneRows(*rows);
    scenes::hostage::registerHostageSceneTwo();
    scenes::wanted::registerWantedScene();
    mission::registerScopeClasses();
    mission::registerResultsClasses();
    hub::registerHubClasses();
    events::registerChestPopups();
    events::infiltration::registerInfiltrationHolder();
    // The root's factory keeps its own copy of these, so all must be set before registerClasses is
    // called; a slot filled later would not reach the root. The store is left empty here, and
    // registerClasses fills it with its own.
    Neighbours neighbours;
    neighbours.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    neighbours.hub = std::make_shared<hub::Hub>();
    neighbours.story = std::make_shared<story::Story>();
    neighbours.events = std::make_shared<events::Events>();
    registerClasses(neighbours);
}

void unregisterGameClasses() {
    events::infiltration::unregisterInfiltrationHolder();
    events::unregisterChestPopups();
    hub::unregisterHubClasses();
    mission::unregisterResultsClasses();
    mission::unregisterScopeClasses();
    // Rows were added a list at a time but are removed one by one, by label. A label changed
    // between the two calls would leave its step behind.
    for (const auto* rows : dealerScenes()) {
        for (const scenes::SceneRow& row : *rows) scenes::removeSceneStep(row.label);
    }
    // The wanted and hostage steps stand outside the dealers' lists, so the loop above does not
    // reach them and each needs its own call.
    scenes::wanted::unregisterWantedScene();
    scenes::hostage::unregisterHostageSceneTwo();
    scenes::unregisterSceneClasses();
}

}  // namespace shell
