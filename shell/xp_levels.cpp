// XP levels, the level-up check after a paid mission, its reward and its notice.
#include "shell/xp_levels.h"

#include <string>

#include "shell/game_root.h"
#include "shell/economy/economy.h"

namespace shell {

namespace {
// A threshold as a number; an entry of another kind counts as out of reach.
bool reached(const rt::Value& threshold, int32_t xp) {
    return threshold.isNumeric() && static_cast<double>(xp) >= threshold.asNumber();
}
}  // namespace

int32_t levelFromXP(const rt::List& thresholds, int32_t xp) {
    int32_t level = 0;
    for (size_t i = 0; i < thresholds.size() && reached(thresholds[i], xp); ++i) level = static_cast<int32_t>(i);
    return level;
}

double xpBarFill(const rt::List& thresholds, int32_t xp) {
    const auto level = static_cast<size_t>(levelFromXP(thresholds, xp));
    if (level + 1 >= thresholds.size() || !thresholds[level].isNumeric() || !thresholds[level + 1].isNumeric())
        return 0;
    const double from = thresholds[level].asNumber();
    const double to = thresholds[level + 1].asNumber();
    // Below the first threshold (XP under 0) and a table that does not rise show an empty bar.
    if (to <= from || xp < from) return 0;
    return (static_cast<double>(xp) - from) / (to - from);
}

int32_t GameRoot::getLevelfromXP(int32_t xpValue) const {
    return xpPerLevelArray ? levelFromXP(*xpPerLevelArray, xpValue) : 0;
}

double GameRoot::getXPBarValue(int32_t xpValue) const {
    return xpPerLevelArray ? xpBarFill(*xpPerLevelArray, xpValue) : 0;
}

void GameRoot::checkIfLevelUp() {
    const int32_t before = getLevelfromXP(xpBeforeMission);
    const int32_t after = getLevelfromXP(xp);
    // One reward however many levels the mission gained.
    if (after <= before) return;
    giveLevelUpRewards();
    GATracking_event("progress", "level_up", std::to_string(after));
}

void GameRoot::giveLevelUpRewards() {
    presentLevelUpPending = true;
    economy::earn(*this, economy::Currency::Gold, 2, "level up");
    economy::fillEnergy(*this, "level up");
}

void GameRoot::presentLevelUpScreen() {
    if (!presentLevelUpPending) return;
    presentLevelUpPending = false;
    genericPopup("levelUp", 0);
}

}  // namespace shell
