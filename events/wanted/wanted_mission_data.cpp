// The wanted contract's selected-mission rows, in the order the board's tap writes them.
#include "events/wanted/wanted_mission_data.h"

#include <cmath>

#include "events/wanted/wanted_draw.h"
#include "shell/game_root.h"

namespace events::wanted {

// The bounds themselves count as outside: with low 50 and randomizer 7, a value of 50 gives 57 but
// 51 stays 51. The sums are made in double, so they cannot overflow an int32.
int32_t bounded(int32_t value, int32_t low, int32_t high, int32_t randomizer) {
    if (value <= low) return rt::toInt32(static_cast<double>(low) + randomizer);
    if (value >= high) return rt::toInt32(static_cast<double>(high) + randomizer);
    return value;
}

int32_t wantedCount(const shell::GameRoot& root) {
    if (!root.dprogressArray || root.dprogressArray->size() <= static_cast<size_t>(kWantedDealer)) return 0;
    return rt::toInt32((*root.dprogressArray)[kWantedDealer].toNumber());
}

void setupWantedMissionData(shell::GameRoot& root, rt::Random& random) {
    const double w = wantedCount(root);
    // A cut that is NaN counts as 1, leaving distance, wind and rewards unscaled.
    const double c = std::isnan(root.randomPercentageCut) ? 1.0 : root.randomPercentageCut;
    root.missionLabel = "wanted_mission";
    root.missionTitle = root.getString("l156");
    root.missionDescription = root.wantedDescription.value_or("");
    root.missionEnergy = 1;
    root.dealerID = kWantedDealer;
    root.missionID = rt::toInt32(w + 1);
    root.missionDistance = rt::toInt32(w * kDistancePerCount * c);
    root.missionWind = rt::toInt32(w * kWindPerCount * c);
    root.hardMission = false;
    // The distance already holds the cut, and the rewards multiply by it again. At count 40 and
    // cut 0.8 the distance is 40, so coins are 40 x 35 x 0.8 = 1120 and XP 40 x 3 x 0.8 = 96,
    // before the bounds.
    const int32_t coins = rt::toInt32(root.missionDistance * kCoinsPerMetre * c);
    const int32_t xp = rt::toInt32(root.missionDistance * kXPPerMetre * c);
    // The randomizers must have been drawn by randomizeRewards before this.
    root.coinsReward = bounded(coins, root.coins_cap_min, root.coins_cap_max, root.randomizerForRewardsCoins);
    root.XPReward = bounded(xp, root.XP_cap_min, root.XP_cap_max, root.randomizerForRewardsXP);
    root.randomNrForWindDirection = oneTo(kWindDirectionTop, random.next());
}

}  // namespace events::wanted
