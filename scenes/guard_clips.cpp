// Each frame act runs guarded: a fault in one guard's clip never stops the tick. The loops jump from
// their own frame script, so the jump's target frame acts when that script returns.
#include "scenes/guard_clips.h"

#include <initializer_list>

#include "mission/mission_setup.h"
#include "runtime/core/errors.h"
#include "runtime/stage/class_registry.h"
#include "scenes/generic_target.h"
#include "scenes/mission_holder.h"
#include "shell/game_root.h"

namespace scenes {

namespace {

// The holder the guard stands in: this pose, its state clip, the person, the holder.
MissionHolder* holderAbove(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* p = o.parent(); p; p = p->parent())
        if (auto* h = dynamic_cast<MissionHolder*>(const_cast<rt::DisplayObject*>(p))) return h;
    return nullptr;
}

void act(rt::Clip& clip, int frame, std::function<void(rt::Clip&)> fn) {
    clip.setFrameScript(frame, [&clip, fn = std::move(fn)] { rt::guarded("guard", [&] { fn(clip); }); });
}

// The shots' sounds; on `rollFrame` the root then rolls the hit on the player.
void volley(rt::Clip& clip, std::initializer_list<int> frames, const char* id, int rollFrame = 0) {
    for (int f : frames)
        act(clip, f, [id, roll = f == rollFrame](rt::Clip& c) {
            MissionHolder* h = holderAbove(c);
            shell::GameRoot* root = h ? h->root() : nullptr;
            if (!root) return;
            root->playSound(id);
            if (roll && h->setup()) h->setup()->guards().guardHitAttempt(*root);
        });
}

}  // namespace

GuardShootStand::GuardShootStand() {
    volley(*this, {65, 73, 81, 89, 97, 105}, "guard_ak47_shot1", 89);
    act(*this, 160, [](rt::Clip& c) { c.gotoAndPlay("shoot"); });
}

GuardShootCrouch::GuardShootCrouch() {
    volley(*this, {2}, "guard_crouching_alert");
    volley(*this, {85, 93, 101, 109, 117, 125}, "guard_ar_shot1", 109);
    act(*this, 186, [](rt::Clip& c) { c.gotoAndPlay("shoot"); });
}

GuardDeathCrouch::GuardDeathCrouch() {
    volley(*this, {2, 7, 15, 21, 29, 37, 45, 53, 73}, "guard_ar_shot1");
    act(*this, 113, [](rt::Clip& c) { c.stop(); });
}

GuardDeathCrouchFront::GuardDeathCrouchFront() {
    volley(*this, {21, 47, 63, 69}, "guard_ak47_shot1");
    act(*this, 55, [](rt::Clip& c) {
        // The person two levels up: this pose, its state clip, the person.
        auto* state = c.parent();
        auto* person = state ? dynamic_cast<GenericTarget*>(state->parent()) : nullptr;
        auto* weapon = c.getChildByName("weapon_holder");
        auto* w = weapon ? weapon->asClip() : nullptr;
        if (person && w) w->gotoAndStop(mission::lookFrame(*w, person->wpnID));
    });
    act(*this, 106, [](rt::Clip& c) { c.stop(); });
}

void registerGuardClasses() {
    rt::ClassRegistry::add<GuardShootStand>(GuardShootStand::kClass);
    rt::ClassRegistry::add<GuardShootCrouch>(GuardShootCrouch::kClass);
    rt::ClassRegistry::add<GuardDeathCrouch>(GuardDeathCrouch::kClass);
    rt::ClassRegistry::add<GuardDeathCrouchFront>(GuardDeathCrouchFront::kClass);
}

void unregisterGuardClasses() {
    for (const char* c : {GuardShootStand::kClass, GuardShootCrouch::kClass, GuardDeathCrouch::kClass,
                          GuardDeathCrouchFront::kClass})
        rt::ClassRegistry::remove(c);
}

}  // namespace scenes
