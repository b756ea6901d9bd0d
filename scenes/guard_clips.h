// The armed guards' fire: the two clips that shoot at the player in a loop, rolling one hit a pass,
// and the two crouching deaths that fire wild shots as they fall (sound only).
#pragma once

#include "runtime/stage/clip.h"

namespace scenes {

// Standing ("reactShootAtPlayer"): shots on frames 65-105, the roll on 89, 160 back to "shoot".
class GuardShootStand : public rt::Clip {
public:
    static constexpr const char* kClass = "target_guard_rifle_shootstand_front";
    GuardShootStand();
};

// Crouching ("reactShootCrouchAtPlayer"): the alert on 2, shots on 85-125, the roll on 109, 186
// back to "shoot".
class GuardShootCrouch : public rt::Clip {
public:
    static constexpr const char* kClass = "target_guard_rifle_shootcrouch_front";
    GuardShootCrouch();
};

// Dying from a sideways crouch ("guardDeathCrouching"): nine shots, still on 113.
class GuardDeathCrouch : public rt::Clip {
public:
    static constexpr const char* kClass = "target_guard_rifle_deathcrouch";
    GuardDeathCrouch();
};

// Dying from a crouch facing the player ("guardDeathCrouchingFront"): four shots; on 55 the weapon
// shows the person's own; still on 106.
class GuardDeathCrouchFront : public rt::Clip {
public:
    static constexpr const char* kClass = "target_guard_rifle_deathcrouch_front";
    GuardDeathCrouchFront();
};

void registerGuardClasses();
void unregisterGuardClasses();

}  // namespace scenes
