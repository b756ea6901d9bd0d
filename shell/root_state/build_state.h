// The app's build, the device it runs on and the platform it was built for: the version texts,
// developer switches, the tall-screen layout and the store links.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_BUILD_FIELDS(X)                                \
    X(thisVersionNumber, Text)                               \
    X(minimumVersionNumber, Text)                            \
    X(devMode, Flag)                                         \
    X(skipTutorialsAndCutscenes, Flag)                       \
    X(getDevJsonFromOne, Flag)                               \
    /* the app's descriptor, read once for the version */    \
    X(appXML, Object<XmlDocument>)                           \
    X(ns, Object<XmlNamespace>)                              \
    X(platform, Text)                                        \
    X(device, Text)                                          \
    X(iPhoneX_backBtn_x, Int)                                \
    X(stageOrientation, Text)                                \
    X(frameRateValue, Int)                                   \
    X(appActive, Flag)                                       \
    X(gameSaved, Flag)                                       \
    /* where the last read of the save found it: none, main, backup or defaults */ \
    X(saveRecovery, Text)                                    \
    X(appStoreLink, Text)                                    \
    /* the two Android links were declared without a type */ \
    X(googlePlayStoreLink, Untyped)                          \
    X(appStoreReviewLink, Text)                              \
    X(googlePlayReviewLink, Untyped)

namespace shell {

struct BuildState {
    SHELL_BUILD_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
