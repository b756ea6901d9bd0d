// The haptic feedback, local notifications and social-analytics events of the device. The game
// calls them at their places and they do nothing: no platform of ours offers them yet. The root's
// own cancelAllNotifications, sendNotifications and fbEvent_application_deactivated are the same.
#pragma once

#include <string_view>

namespace shell::hooks {

inline void prepareImpactFeedback() {}  // a shot fired, before the bullet leaves
inline void performImpactFeedback() {}  // each killing hit
inline void zoomClick() {}              // a notch of the zoom slider passes its marker
inline void prepareVibGenerator() {}
inline void performVibFeedback() {}
inline void askForNotificationPermission() {}  // notices switched on
inline void checkAndRegisterAuthorisation() {}
inline void fullEnergyNotification() {}
inline void oneMinuteNotification() {}
inline void oneDayNotification() {}
inline void oneWeekNotification() {}
inline void threeWeekNotification() {}
inline void spawnHostageNotification() {}
inline void sendNotification(std::string_view id, std::string_view alert, std::string_view title,
                             std::string_view body, std::string_view soundPath, double delay) {
    (void)id, (void)alert, (void)title, (void)body, (void)soundPath, (void)delay;
}
// Once per purchase granted: the product id, its English name and its price in dollars.
inline void fbEvent_purchasediAP(std::string_view contentID, std::string_view title, double value,
                                 std::string_view Currency = "USD") {
    (void)contentID, (void)title, (void)value, (void)Currency;
}
inline void fbEvent_level_achieved() {}  // after every won mission
inline void fbEvent_application_activated() {}

}  // namespace shell::hooks
