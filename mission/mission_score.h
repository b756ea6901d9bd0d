// The contract's score: the end-of-mission tally of the people killed, the eight weighted
// categories and their rows on the results screen, and the count of the total up to the score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/root_state/root_state.h"

namespace rt {
class Owner;
}
namespace shell {
class GameRoot;
}

namespace mission {

// Over targetArray in order: killed targets and witnesses, and whether any death was an accident.
void calcExtraScoreStats(shell::RootState& root);

// One row of the score list: the title's key, the count shown, the score, whether a ratio.
struct ScoreRow {
    const char* key;
    double amount;
    int32_t score;
    bool ratio = false;
};

// The eight scores and missionScore of the finished contract (0 for a lost one), and the rows it
// lists: rows 0 to 6 always, the health row only when it scores above 0.
std::vector<ScoreRow> scoreMission(shell::RootState& root);
// The label the contract's score is kept under: the dealer's level is added above level 1.
std::string scoreLabel(const shell::RootState& root);
// What a row shows as its count: "x3", or "67%" for a ratio (capped at 100%).
std::string amountText(double amount, bool ratio);
// One step of the total's count for what is left: 1000, 100, 10, 5, 1, or 0 to stop.
int32_t scoreStep(int32_t left);

// Scores the contract, lists its rows, keeps the score and adds it to the total.
void calcMissionScore(shell::GameRoot& root, rt::Owner& scope);
// One row faded in at y 197 + 30 × row within scoreTypes_holder.
void placeScoreType(shell::GameRoot& root, rt::Owner& scope, const std::string& title, double amount, int32_t score,
                    int row, bool percentileScore);
// Counts score_ui up to missionScore, one step now and one every 10 ms.
void scoreCounter_ui(shell::GameRoot& root, rt::Owner& scope);

}  // namespace mission
