// The start-up steps and root operations that other concerns of the shell fill. Each is a call that
// does nothing yet, so the chain runs in full today; the concern named above a group replaces the
// bodies of that group and nothing else in the chain changes.
#include "shell/game_root.h"

namespace shell {

// The save store that never loses a game.
bool GameRoot::getSaveStatus() { return false; }
void GameRoot::setLocalLoadDefaults() {}
void GameRoot::loadLocal() {}
void GameRoot::adjustSaveForAddedObjects() {}

// Popup holder, XP levels, version check and player id.
void GameRoot::askForFirstLanguage() {}
void GameRoot::checkUUID() {}
void GameRoot::updateCheck() {}

// Game values, server time and weekday; the 1-second clock; activation and time away.
void GameRoot::setServerAddresses() {}
void GameRoot::setHostageDefaults() {}
void GameRoot::createClock() {}
void GameRoot::loadTimeStamp() {}
void GameRoot::loadGameValues() {}
void GameRoot::checkWeekDay() {}
void GameRoot::startTimers() {}
void GameRoot::ActivateApp() {}
void GameRoot::DeactivateApp() {}

// In-app products and purchases.
void GameRoot::initNativeExtensions() {}
void GameRoot::setInAppDefaults() {}
void GameRoot::setBillingKey() {}

// Player bar, currency animations, safehouse buttons and the daily bonus.
void GameRoot::setDailyBonusAndChestDefaults() {}
void GameRoot::setSupporterDefaults() {}
void GameRoot::refreshPlayerBar() {}

// Device, orientation, terms prompt and safe deep links.
void GameRoot::setDeviceDefaults() {}
void GameRoot::resetClicked() {}
void GameRoot::setDeepLinkDefaults() {}
void GameRoot::getDeviceDetails() {}
void GameRoot::promptTOFPP() {}
void GameRoot::deepLinkHandler(const std::vector<std::string>&) {}

}  // namespace shell
