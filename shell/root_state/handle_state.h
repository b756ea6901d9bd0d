// The long-lived objects the start-up makes (handlers, the hub of stop-watches, the 1-second
// clock), the web requests in flight with their time-outs, the service addresses and the last deep link.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_HANDLE_FIELDS(X)                                            \
    X(performanceHub, Object<PerformanceHub>)                             \
    X(dealersObject, Object<DealerHandler>)                               \
    X(weaponHandlerObject, Object<WeaponHandler>)                         \
    /* declared without a type, but it only ever holds the ads handler */ \
    X(adsHandler, Object<AdsHandler>)                                     \
    X(myTimer, Object<rt::Timer>)                                         \
    X(myGameDataLoader, Object<WebLoader>)                                \
    X(serverTimeStampLoader, Object<WebLoader>)                           \
    X(serverWeekDayLoader, Object<WebLoader>)                             \
    X(loadGameValues_interval_timeout, Uint)                              \
    X(timeStampTimeout, Untyped)                                          \
    X(weekdayTimeout, Untyped)                                            \
    X(serverDirectoryUrl, Text)                                           \
    X(gameDataUrl, Text)                                                  \
    X(bgServerDirectory, Text)                                            \
    X(serverTimeUrl, Text)                                                \
    X(serverWeekDayURL, Text)                                             \
    X(deepLinkArray, List)                                                \
    X(deepLink, Text)                                                     \
    X(strippedDeepLink, Text)

namespace shell {

struct HandleState {
    SHELL_HANDLE_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
