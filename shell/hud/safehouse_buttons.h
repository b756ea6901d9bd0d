// The safehouse's buttons (city view, rifle shop, rankings, settings and, in developer builds, the
// debug menu), wired at each arrival and cleaned up when the player leaves. The handlers are the
// root's navigation (shell/navigation.h); this header holds what the buttons are laid out with.
#pragma once

#include "shell/navigation.h"

namespace shell {

class GameRoot;

namespace safehouse {
// How far the buttons move right in the tall layout, whose background is wider.
inline constexpr double kTallShiftX = 52;
}  // namespace safehouse

// The safehouse's buttons as its arrival wires them (their clicks and captions), and their clean-up.
void setSafehouseButtons(GameRoot& root);
// The arrival's later layout steps, in its order: the tall phone's background, wider button row
// and hidden letterbox; no rankings button on Android; the debug button in a developer build with
// `devMode` on (its listener goes with the buttons' clean-up).
void setSafehouseTallLayout(GameRoot& root);
void hideRankingsOnAndroid(GameRoot& root);
void setSafehouseDebugButton(GameRoot& root);
void cleanUpSafehouse(GameRoot& root);

}  // namespace shell
