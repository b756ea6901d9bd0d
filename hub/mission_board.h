// The mission board: the panel that slides in from the right of the city map with one contract of
// a dealer at a time, the browse arrows, the three difficulty warnings, the level-up page and the
// start button that takes the energy and moves play to the mission.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "runtime/stage/owner.h"

namespace shell {
class GameRoot;
}

namespace hub {

namespace board {
inline constexpr const char* kName = "missionInfo";
inline constexpr double kSlideSeconds = 0.5;
// Open at the stage's right edge (the board is drawn left of its origin), or the tall phone's two
// edges; closed one board's width further right.
inline constexpr double kOpenX = 1136, kOpenXTall = 1252, kOpenXTallFlipped = 1208, kClosedX = 1667;
// The warning thresholds, in percent of what the rifle can take.
inline constexpr double kMediumFrom = 50, kHardFrom = 80;
// Dealer ids beyond the three dealers' lists.
inline constexpr int32_t kWantedDealer = 3, kSpecOpsDealer = 4, kHostageDealer = 5;
}  // namespace board

// "easy", "medium" or "hard" for a warning's percent.
std::string_view warningState(double percent);
// A dealer id of the city map's buttons: 0-2 and 4 have lists.
bool hasContractList(int32_t dealerID);

class MissionBoard {
public:
    // What the start button runs once the energy is taken, before the jump: the map's clean-up.
    explicit MissionBoard(std::function<void(shell::GameRoot&)> leaveMap) : leaveMap_(std::move(leaveMap)) {}

    // The arrows' presses and the start button's click, wired by the map's entry (again after a
    // page change, under the same keys, so each stays one listener).
    void wire(shell::GameRoot& root);
    // Every handler, the level-up button and the slide end; the board stays where it is.
    void cleanUp(shell::GameRoot& root);

    // A dealer's button: the board opens on the contract at that progress.
    void goDealer_func(shell::GameRoot& root, int32_t dealerID, int32_t progress);
    void viewMission(shell::GameRoot& root, int32_t dealerID, int32_t viewID);
    // Copies `missionObject` into the selected mission, a fifth of the pay for a replay.
    static void setupMissionData(shell::GameRoot& root);
    void updateMissionUI(shell::GameRoot& root, int32_t viewID, int32_t totalMissions);
    static void calcAndShowWarnings(shell::GameRoot& root);
    void switchMissionLeft(shell::GameRoot& root);
    void switchMissionRight(shell::GameRoot& root);
    void startMission(shell::GameRoot& root);
    void animateInfoBoard(shell::GameRoot& root);
    void closeInfoBoard_func(shell::GameRoot& root);
    void nextDealerLevel(shell::GameRoot& root, int32_t dealerID);

    // The seven map buttons back on their first frame; each dealer's level on its button.
    static void resetAllBtns(shell::GameRoot& root);
    static void updateDealerLevelUI(shell::GameRoot& root);

private:
    void showPage(shell::GameRoot& root, std::string_view page);
    std::function<void(shell::GameRoot&)> leaveMap_;
    rt::Owner handlers_;  // arrows, start, level-up button, click area
    rt::Owner slide_;     // the board's one slide at a time
};

}  // namespace hub
