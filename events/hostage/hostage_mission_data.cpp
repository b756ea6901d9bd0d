// Every computed value is stored as a whole number cut toward zero, and the pay is reckoned from the
// stored distance, so the board shows what the mission will pay.
#include "events/hostage/hostage_mission_data.h"

#include <string>

#include "shell/game_root.h"

namespace events::hostage {

int32_t boundedReward(int32_t value, int32_t low, int32_t high) {
    if (value <= low) return low;
    if (value >= high) return high;
    return value;
}

void setupHostageMissionData(shell::GameRoot& root) {
    root.setCrashTags("setupHostageMissionData");
    const double progress = root.totalProgress;
    const double cut = root.randomPercentageCut;
    root.missionLabel = "hostage_mission" + std::to_string(root.hostageMissionID);
    root.missionTitle = root.getString("l157");        // HOSTAGE SITUATION
    root.missionDescription = root.getString("l158");
    root.missionEnergy = kEnergy;
    root.dealerID = kHostageDealer;
    root.missionID = root.hostageMissionID;
    root.missionDistance = rt::toInt32(progress * kDistancePerWin * cut);
    root.missionWind = rt::toInt32(progress * kWindPerWin * cut);
    root.hardMission = false;
    root.coinsReward = rt::toInt32(root.missionDistance * kCoinsPerMetre * cut);
    root.XPReward = rt::toInt32(root.missionDistance * kXPPerMetre * cut);
    root.coinsReward = boundedReward(root.coinsReward, kCoinsLow, kCoinsHigh);
    root.XPReward = boundedReward(root.XPReward, kXPLow, kXPHigh);
}

}  // namespace events::hostage
