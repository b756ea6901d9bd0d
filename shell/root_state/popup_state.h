// The popup requested last, the player bar's pending count-up, and the rest of the shell's screen
// state: the log tag, the timer sweep's mark and the flying currency icons.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_POPUP_FIELDS(X)                                          \
    X(popupContent, Text)                                              \
    X(genericPopupValue, Int)                                          \
    X(presentLevelUpPending, Flag)                                     \
    X(playerBarOnScreen, Flag)                                         \
    X(moneyBeforeMission, Int)                                         \
    X(xpBeforeMission, Int)                                            \
    X(startupScreen, Flag)                                             \
    X(startUpFinished, Flag)                                           \
    X(errorTag, Text)                                                  \
    X(lastSweptTimerId, Uint)                                          \
    X(textBoxesMCArray, ObjectList<rt::Clip>)                          \
    X(_4thOfJulyOfferShown, Flag)                                      \
    /* no list at all once a flight is cleaned up, not an empty one */ \
    X(buckContainer, ObjectList<rt::Clip>)                             \
    X(goldContainer, ObjectList<rt::Clip>)                             \
    X(icMoneyTween, Object<rt::TweenRef>)                              \
    X(icGoldTween, Object<rt::TweenRef>)                               \
    X(icMoneyTweenTimeout, Uint)                                       \
    X(icGoldTweenTimeout, Uint)                                        \
    X(clicked, Flag)                                                   \
    X(localLoadComplete, Flag)

namespace shell {

struct PopupState {
    SHELL_POPUP_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
