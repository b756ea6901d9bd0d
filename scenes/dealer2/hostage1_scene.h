// The first hostage event's scene, "hostage_mission1": a captor holds a kneeling hostage in front of
// a police car; both wear looks drawn afresh on every entry, and a shot that startles the captor
// gives the player 0.54 s to kill him before he executes the hostage.
#pragma once

#include "scenes/scene_table.h"

namespace scenes::dealer2 {

SceneRow hostageSceneOne();

// The scene's readying: the captor T1 and the hostage T2 found by name, each dressed in a look of
// its own draw; a name that is not found draws nothing for it.
void dressHostagePair(MissionHolder& holder);

}  // namespace scenes::dealer2
