// The people of the running mission: their names, their records, how fast they walk and run, and
// the scene's own timers.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_MISSION_PEOPLE_FIELDS(X)                                      \
    X(targetArray, List)                                                    \
    X(targetObjectArray, ObjectList<rt::Clip>)                              \
    /* one record of plain fields per person, keyed by the person's name */ \
    X(ObjectTargets, Record)                                                \
    X(target_looksIDObject, Record)                                         \
    X(walkSpeed, Int)                                                       \
    X(runSpeed, Int)                                                        \
    X(runSpeedY, Int)                                                       \
    X(targetTween, Object<rt::TweenRef>)                                    \
    X(target_mc, Object<rt::Clip>)                                          \
    X(killTweenTimeout, Uint)                                               \
    /* declared without a type: a scene keeps its own timer ids here */     \
    X(myTimeout1, Untyped)                                                  \
    X(myTimeout2, Untyped)                                                  \
    X(myTimeout3, Untyped)                                                  \
    X(myTimeout4, Untyped)                                                  \
    X(myTimeout5, Untyped)                                                  \
    X(myTimeout6, Untyped)                                                  \
    X(myTimeout7, Untyped)                                                  \
    X(myTimeout8, Untyped)                                                  \
    X(myTimeout9, Untyped)                                                  \
    X(myTimeout10, Untyped)                                                 \
    X(myTimeout11, Untyped)                                                 \
    X(myTimeout12, Untyped)                                                 \
    X(myTimeout13, Untyped)                                                 \
    X(myTimeout14, Untyped)

namespace shell {

struct MissionPeopleState {
    SHELL_MISSION_PEOPLE_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
