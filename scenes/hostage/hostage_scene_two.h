// The second hostage scene, "hostage_mission2": a hostage-taker holds a hostage on a night street;
// the taker must die and the hostage live.
#pragma once

namespace scenes {
class MissionHolder;
}

namespace scenes::hostage {

inline constexpr const char* kSceneTwo = "hostage_mission2";

void playHostageSceneTwo(MissionHolder& holder);
void registerHostageSceneTwo();
void unregisterHostageSceneTwo();

}  // namespace scenes::hostage
