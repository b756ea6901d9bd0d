// The start-up steps and root operations that other concerns of the shell fill. Each is a call that
// does nothing yet, so the chain runs in full today; the concern named above a group replaces the
// bodies of that group and nothing else in the chain changes.
#include "shell/game_root.h"

namespace shell {

// Player bar, currency animations, safehouse buttons and the daily bonus.
void GameRoot::setDailyBonusAndChestDefaults() {}
void GameRoot::setSupporterDefaults() {}
void GameRoot::refreshPlayerBar() {}
void GameRoot::showEnergyAfterTimeAway() {}
// Until the streak step exists, the server's weekday is at least kept as the last day played.
void GameRoot::checkDailyBonus(int32_t currentDay) { _lastDayPlaying = currentDay; }

// Device, orientation, terms prompt and safe deep links.
void GameRoot::setDeviceDefaults() {}
void GameRoot::resetClicked() {}
void GameRoot::setDeepLinkDefaults() {}
void GameRoot::getDeviceDetails() {}
void GameRoot::promptTOFPP() {}
void GameRoot::deepLinkHandler(const std::vector<std::string>&) {}

}  // namespace shell
