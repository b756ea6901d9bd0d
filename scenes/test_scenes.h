// The test scene "test_mission": a stand-in for the contract scenes that uses every part of the
// protocol (generic people placed, walking and escaping; a character placed by code and one drawn;
// the winning condition, roles and sequence). No contract names it.
#pragma once

namespace scenes {

class MissionHolder;

void testMissionScene(MissionHolder& holder);
// Registers the test scenes' steps.
void registerTestScenes();

}  // namespace scenes
