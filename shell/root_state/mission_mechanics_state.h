// The running mission's scope and shot: the offsets and limits worked out from the rifle against
// the distance and wind, the markers, the firing and reload state, and the shot's timers and tweens.
// Timer handles hold the id of their timer, 0 for none.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

// Each line pairs a member name with a tag from shell::field, and whichever macro is passed as X
// decides what the line turns into. Names are therefore also what the named-field registry sees,
// and their order is the member order of the struct. Notes inside the list must use the block
// form: the backslashes join all the lines into one before comments are removed, so a line comment
// would swallow every field after it. A tag with a comma between its template arguments would be
// split into two macro arguments unless it is given an alias first, as ObjectList does for
// SharedList.
#define SHELL_MISSION_MECHANICS_FIELDS(X)                     \
    X(aimIndicators, Flag)                                    \
    X(aimBullseyeAssist, Flag)                                \
    X(distance, Real)                                         \
    X(windValue, Int)                                         \
    X(windMarkersOn, Flag)                                    \
    X(distanceMarkersOn, Flag)                                \
    X(missionObjectiveInfoID, Text)                           \
    X(targetID, Text)                                         \
    X(genericMissionSystem, Flag)                             \
    X(health, Int)                                            \
    X(guardAccuracy, Int)                                     \
    /* nothing until the scene's winning condition decides */ \
    X(missionResult, Text)                                    \
    X(timeOutFrames, Int)                                     \
    X(checkResultsTime, Int)                                  \
    X(deathLabel, Text)                                       \
    X(reactLabel, Text)                                       \
    X(marker, Object<rt::Clip>)                               \
    X(marker_dist, Object<rt::Clip>)                          \
    X(placementXValue, Int)                                   \
    X(numberOfWindArray, List)                                \
    X(numberOfDistanceArray, List)                            \
    X(container1WindPlacementXArray, List)                    \
    X(container2WindPlacementXArray, List)                    \
    X(container3WindPlacementXArray, List)                    \
    X(container1DistPlacementXArray, List)                    \
    X(container2DistPlacementXArray, List)                    \
    X(container3DistPlacementXArray, List)                    \
    X(arrayArray, List)                                       \
    X(containerArray, ObjectList<rt::Clip>)                   \
    X(container1Array, List)                                  \
    X(container2Array, List)                                  \
    X(container3Array, List)                                  \
    X(hitpopupTween, Object<rt::TweenRef>)                    \
    X(hitpopupTimeout, Uint)                                  \
    X(hitpopupQueue, ObjectList<rt::Clip>)                    \
    X(hitpopup_mc, Object<rt::Clip>)                          \
    X(windCompXValue, Int)                                    \
    X(windScopeNumber, Int)                                   \
    X(distanceCompYValue, Int)                                \
    X(distanceNumberForScope, Int)                            \
    X(calcStartZoom, Real)                                    \
    X(calcwpn_maxZoom, Real)                                  \
    X(zoomValueRange, Real)                                   \
    X(swayValue, Real)                                        \
    X(windMechRangeValue, Real)                               \
    X(minWindMech, Real)                                      \
    X(maxWindMech, Real)                                      \
    X(distanceMechRangeValue, Real)                           \
    X(minDistanceMech, Real)                                  \
    X(maxDistanceMech, Real)                                  \
    X(minZoomIn, Real)                                        \
    X(minZoomMech, Real)                                      \
    X(maxZoomMech, Real)                                      \
    X(recoilMechRangeValue, Real)                             \
    X(recoilMechanicsMin, Real)                               \
    X(recoilMechanicsMax, Real)                               \
    X(recoilYPushMin, Real)                                   \
    X(recoilYPushMax, Real)                                   \
    X(fireRateMechRangeValue, Real)                           \
    X(fireRateMechanismMin, Real)                             \
    X(fireRateMechanismMax, Real)                             \
    X(bulletTravelTimeRangeValue, Real)                       \
    X(bulletTravelTimeMin, Real)                              \
    X(bulletTravelTimeMax, Real)                              \
    X(stabilitySwayTime, Real)                                \
    X(stabilityMechMin, Real)                                 \
    X(stabilityMechMax, Real)                                 \
    X(recoilStrengthValue, Real)                              \
    X(recoilYPush, Uint)                                      \
    X(fireRateValue, Real)                                    \
    X(bulletTravelTime, Real)                                 \
    X(isFiring, Flag)                                         \
    X(shotFired, Flag)                                        \
    X(isReloading, Flag)                                      \
    X(hitShakeActive, Flag)                                   \
    X(swayActive, Flag)                                       \
    X(swayUsingMissionsHolder, Flag)                          \
    X(vcamPos, Record)                                        \
    X(bullet, Object<rt::Clip>)                               \
    X(currentAmmo, Int)                                       \
    X(bID, Uint)                                              \
    X(originalVcamYpos, Real)                                 \
    X(currentVcamYpos, Real)                                  \
    X(containerNumber, Int)                                   \
    X(scaleValue, Real)                                       \
    X(containerTweenTime, Real)                               \
    X(firingTimeout, Uint)                                    \
    X(destroyBulletTimeout, Uint)                             \
    X(resumeSwayTweenTimeout, Uint)                           \
    X(killTweenOnShotTimeout, Uint)                           \
    X(setBullseyeAssistTimeout, Uint)                         \
    X(bulletTrajectoryTween, Object<rt::TweenRef>)            \
    X(reticleTweener, Object<rt::TweenRef>)                   \
    X(myTween, Object<rt::TweenRef>)                          \
    X(stabilitySwayTween, Object<rt::PropertyTween>)          \
    X(reticleTween, Object<rt::TweenRef>)                     \
    X(reticleTweenYPush, Object<rt::TweenRef>)                \
    X(containerTween, Object<rt::TweenRef>)                   \
    X(reloadTween_reticle, Object<rt::TweenRef>)              \
    X(reloadTween_cont1, Object<rt::TweenRef>)                \
    X(reloadTween_cont2, Object<rt::TweenRef>)                \
    X(reloadTween_cont3, Object<rt::TweenRef>)                \
    X(reloadTween_cont4, Object<rt::TweenRef>)                \
    X(hitTween, Object<rt::TweenRef>)                         \
    X(target, Object<rt::Clip>)                               \
    X(hitbox, Object<rt::Clip>)                               \
    X(hitbox2, Object<rt::Clip>)                              \
    X(genericHitbox, Object<rt::Clip>)                        \
    X(checkResultsInterval, Uint)                             \
    X(goMissionCleanUp_Interval, Uint)                        \
    X(goResults_Interval, Uint)                               \
    X(missionCleanUpInterval, Uint)                           \
    X(goResultsInterval, Uint)                                \
    X(goSpecMissTimeout, Uint)

namespace shell {

// Plain data with no behaviour: the struct neither works out its values nor keeps them in step, so
// code that changes an input such as distance must also refresh what it derived from it. Copying
// it copies the numbers but shares the clips, tweens and object lists, so a clip pushed to
// containerArray through one copy shows in the other. Assigning a fresh value empties the fields
// but stops nothing: a timer id in firingTimeout is just a number, and once it is overwritten with
// 0 this struct can no longer name that timer. Cancel timers first, then reset.
struct MissionMechanicsState {
    // The semicolons come from SHELL_DECLARE_FIELD, so none follows the list. For example,
    // X(distance, Real) becomes a double named distance that starts as NaN, and X(windValue, Int)
    // an int32_t that starts at 0. An unset Real makes every sum it enters NaN and fails tests
    // such as distance < 10 and distance >= 10 alike, while an unset Int looks the same as a real
    // 0. The object lists start null, not empty, so test containerArray and hitpopupQueue before
    // asking for their size. recoilYPush is a Uint beside Real bounds, so 12.7 stored there is
    // kept as 12.
    SHELL_MISSION_MECHANICS_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
