// The entry of scene "Game", run at every entry of the scene from its first frame: the tutorial
// and cutscene checks, the wanted contracts' bounds and texts, and a new wanted draw when none is
// pending. Play then runs on into the safehouse unless a check asked for another frame.
#pragma once

namespace shell {
class GameRoot;
}

namespace hub {

namespace wanted {
inline constexpr int kCoinsCapMin = 300, kCoinsCapMax = 3000, kXPCapMin = 50, kXPCapMax = 200;
// The places ("l411" on) and crimes ("l448" on) of a wanted person.
inline constexpr int kFirstPlaceKey = 411, kLastPlaceKey = 447, kFirstCrimeKey = 448, kLastCrimeKey = 465;
// A drawn contract's factor: a draw plus 0.8, at most 1.2.
inline constexpr double kCutFrom = 0.8, kCutMax = 1.2;
}  // namespace wanted

// Runs inside frame 1's script of "Game", so of the checks' jumps only the last one's frame runs.
void gameEntry(shell::GameRoot& root);
// The wanted draw: scene, factor, then the events' places, looks, description and randomizers.
// Skipped (and logged) while there is no scene table to draw from.
void drawWantedContract(shell::GameRoot& root);

}  // namespace hub
