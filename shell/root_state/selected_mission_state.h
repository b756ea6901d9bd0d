// The mission chosen on the board (or drawn for a wanted, hostage or first mission): the copy the
// mission is set up and paid from, and the board's own place in the dealer's list.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_SELECTED_MISSION_FIELDS(X)                                \
    X(missionID, Int)                                                   \
    X(totalMissions, Int)                                               \
    X(missionLabel, Text)                                               \
    X(missionTitle, Text)                                               \
    X(missionDescription, Text)                                         \
    X(coinsReward, Int)                                                 \
    X(XPReward, Int)                                                    \
    X(missionEnergy, Int)                                               \
    X(missionDistance, Int)                                             \
    X(missionWind, Int)                                                 \
    X(hardMission, Flag)                                                \
    X(randomNrForWindDirection, Real)                                   \
    /* the dealer's own record, whose rewards the copy above may cut */ \
    X(missionObject, Object<Mission>)                                   \
    X(viewID, Int)                                                      \
    X(dealerID, Int)                                                    \
    X(selectedProgress, Int)                                            \
    X(missionCompletedBefore, Flag)                                     \
    X(missionNumberForGA, Text)                                         \
    X(negativeWind, Flag)

namespace shell {

struct SelectedMissionState {
    SHELL_SELECTED_MISSION_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
