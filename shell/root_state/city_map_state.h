// The city map's state: which dealer introductions have been shown, its animations and tick, and
// the board's last difficulty warnings.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_CITY_MAP_FIELDS(X)               \
    X(dealer2presentation, Flag)               \
    X(dealer3presentation, Flag)               \
    X(wantedPresentation, Flag)                \
    X(dealer4presentation, Flag)               \
    X(heliActive, Flag)                        \
    X(stadiumFlashesActive, Flag)              \
    X(myHeliTween, Object<rt::TweenRef>)       \
    X(dealer3_btnTween, Object<rt::TweenRef>)  \
    X(dealer3_btnTween2, Object<rt::TweenRef>) \
    X(map_ticker_interval, Uint)               \
    X(powerDifficultyPercent, Real)            \
    X(zoomDifficultyPercent, Real)             \
    X(stabilityDifficultyPercent, Real)

namespace shell {

struct CityMapState {
    SHELL_CITY_MAP_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
