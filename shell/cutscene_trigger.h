// The story's cutscene trigger, run at every entry to scene "Game": each cutscene due by the wins
// with the first two dealers is marked played, and the last of them shows.
#pragma once

namespace shell {

class GameRoot;

// Each cutscene due by the first two dealers' progress is marked played; the last one shows.
void checkAndPlayCutscenes(GameRoot& root);

}  // namespace shell
