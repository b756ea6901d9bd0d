// The test scene "test_mission": a stand-in for the contract scenes that uses every part of the
// protocol (generic people placed, walking and escaping; a character placed by code and one drawn;
// the winning condition, roles and sequence). No contract names it.
#pragma once

namespace scenes {

class MissionHolder;

void testMissionScene(MissionHolder& holder);
// "test_characters": the band on its stage (guitarist T1, drummer T2, bass T3) with the stage fire and
// the flame pillar, and the drinker placed first by class name as T4; won when all three burn.
void testCharactersScene(MissionHolder& holder);
// "test_gallery": every kind of character once, in its idle state, in a grid.
void testGalleryScene(MissionHolder& holder);
// "test_guards": two armed guards who shoot back, a standing one and a crouching one; the player
// has 10 health and every volley hits. Lost at no health left, won when both guards are dead.
void testGuardsScene(MissionHolder& holder);
// Registers the test scenes' steps.
void registerTestScenes();

}  // namespace scenes
