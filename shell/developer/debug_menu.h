// The debug menu of developer builds: the popup kind "debug", whose panel edits the progress, bucks
// and energy while a button is held, resets the game or the rifles, and fires test actions. Only a
// developer build compiles this folder and loads the panel's clips (assets/clips-developer).
#pragma once

#include <cstdint>

namespace shell {

class GameRoot;

namespace debug_menu {

// The panel's symbol in the developer clips, and its instance name on the content's "debug" frame.
inline constexpr const char* kPanelSymbol = "debugMenu";
inline constexpr const char* kPanelName = "debugMenu_mc";
// The bucks editor stops raising at this many (the test is made before each step of 100).
inline constexpr int32_t kMoneyCap = 9'999'999;
inline constexpr int32_t kMoneyStep = 100;
inline constexpr int32_t kGoldGift = 1000;

}  // namespace debug_menu

// Binds the kind's open step; the app calls it once at start in a developer build.
void registerDebugMenu();
void unregisterDebugMenu();

// The game as a new player starts it, but for what the menu leaves alone (dealer levels, the
// supporter flag, the daily-bonus streak, the offers, the hostage event, the language). No save.
void resetGameState(GameRoot& root);
// The eleven rifles as a new game has them: only the first owned and equipped, every part at
// level 1. The records stay the same objects, so every holder of the list sees the reset. No save.
void resetWeaponState(GameRoot& root);

}  // namespace shell
