// The wanted mission waiting on the city map: the scene tables it is drawn from, the drawn scene,
// places, description and cut, and the caps its rewards are held to.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

// Gathers what the draw of a wanted contract starts from and what it leaves behind, as one list
// that becomes both the members of WantedState and their rows in the named registry. Numbers,
// texts and plain lists can be stored by name, but the scenes and places are objects that code has
// to make: by name they can only be read as a short text, such as "[object WantedScene]", or
// cleared. Notes inside the list must use the block form, because a line comment would swallow the
// continued lines after it.
#define SHELL_WANTED_FIELDS(X)                                                               \
    X(randomPercentageCut, Real)                                                             \
    X(currentWantedEarnings_bucks, Int)                                                      \
    X(currentWantedEarnings_xp, Int)                                                         \
    X(currentWantedDistance, Int)                                                            \
    X(currentWantedWind, Int)                                                                \
    X(wantedDescription, Text)                                                               \
    /* the scene table's own places: the draw marks the target and writes looks into them */ \
    X(posArray, ObjectList<WantedPlacement>)                                                 \
    X(allObjectsSceneArray, SharedList<WantedSceneEntry>)                                    \
    X(MNR, Real)                                                                             \
    X(wantedSceneLoadedUp, Flag)                                                             \
    X(wantedScenesArray, ObjectList<WantedScene>)                                            \
    X(wantedScene1, Object<WantedScene>)                                                     \
    X(wantedScene2, Object<WantedScene>)                                                     \
    X(wantedScene3, Object<WantedScene>)                                                     \
    X(wantedScene5, Object<WantedScene>)                                                     \
    X(coins_cap_min, Int)                                                                    \
    X(coins_cap_max, Int)                                                                    \
    X(XP_cap_min, Int)                                                                       \
    X(XP_cap_max, Int)                                                                       \
    X(randomizerForRewardsCoins, Int)                                                        \
    X(randomizerForRewardsXP, Int)                                                           \
    X(wantedDescrArray_lastSeenAt, List)                                                     \
    X(wantedDescrArray_crimes, List)                                                         \
    X(crime1, Text)                                                                          \
    X(crime2, Text)

namespace shell {

// The scene fields run 1, 2, 3 and 5, so code that builds a field name from a counter gets an
// unknown name for 4.
struct WantedState {
    // Turns each list entry into a member of the same name, which the registry's lambdas rely on
    // when they access r.name.
    SHELL_WANTED_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
