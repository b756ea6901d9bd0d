// Binds the scenes' clip classes (the mission holder, the generic person, the characters) and
// registers the scene steps; the app calls it once before the root is made.
#pragma once

namespace scenes {

void registerSceneClasses();
// Unbinds them again (tests that want the holder as plain art).
void unregisterSceneClasses();

}  // namespace scenes
