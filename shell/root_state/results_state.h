// The results screen: the counts of the reward and the score on their way up, their timers and
// tweens, and the bonus drawn for this screen.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_RESULTS_FIELDS(X)               \
    X(score_ui, Int)                          \
    X(countTimeoutMoney, Uint)                \
    X(countTimeoutXP, Uint)                   \
    X(uiTimeout, Uint)                        \
    X(scoreUI_mc_array, ObjectList<rt::Clip>) \
    X(moneyToShow, Int)                       \
    X(xpToShow, Int)                          \
    X(moneyToGive, Int)                       \
    X(xpToGive, Int)                          \
    X(tapToSkipTimeout, Uint)                 \
    X(playThemeMucisTimeout, Uint)            \
    X(tl, Object<rt::TimelineRef>)            \
    X(rewardTween, Object<rt::TweenRef>)      \
    X(btnTween, Object<rt::TweenRef>)         \
    X(scoreTypeTween, Object<rt::TweenRef>)   \
    X(bonusPending, Int)                      \
    X(tripleReward_goldCost, Int)

namespace shell {

struct ResultsState {
    SHELL_RESULTS_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
