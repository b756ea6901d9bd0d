// The wanted contract's scene, "wanted_mission": no people of its own, it lays itself out from the
// wanted draw and the drawn scene table.
#pragma once

namespace scenes {
class MissionHolder;
}

namespace scenes::wanted {

inline constexpr const char* kLabel = "wanted_mission";

// The scene's step, in its order: watches, board, the draw copied in, backdrop, pieces and people,
// ambience, masks, the winning test on `targetID`, roles, ignition.
void playWantedScene(MissionHolder& holder);
void registerWantedScene();
void unregisterWantedScene();

}  // namespace scenes::wanted
