// The hit, its overlay and the shake on the mission holder, beside the sway.
#include "mission/guards.h"

#include "mission/hud.h"
#include "mission/mission_setup.h"
#include "mission/scene_side.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"

namespace mission {

void Guards::guardHitAttempt(shell::GameRoot& root) {
    // The roll runs from 0 to 99, so an accuracy of 30 hits on 0 to 29; 0 can never hit and 100
    // always does.
    const int32_t n = rt::Runtime::current().random().below(100);
    if (n < root.guardAccuracy) playerHit(root);
}

void Guards::playerHit(shell::GameRoot& root) {
    if (auto* overlay = root.child<rt::Clip>("playerHit_mc")) overlay->gotoAndPlay(2);
    // Guards go on shooting after death, so the health may fall below 0.
    root.health = rt::toInt32(static_cast<double>(root.health) - 1);
    if (root.health <= 0) {
        root.playSound("playerShot");
        // The power-ups stay bound until the clean-up.
        for (const char* name : {"fire_btn", "reload_btn"}) unbindControl(root, *scope_, name);
    }
    showHealth(root);
    // A hit during a shake still costs health but starts no second shake, which would mix its
    // offsets into the running one.
    if (root.hitShakeActive) return;
    root.hitShakeActive = true;
    // From (100, 50) the steps lead to (115, 65), (85, 55) and back to (100, 50). Changing one
    // offset means balancing the others, or each hit would leave the scene displaced.
    shakeStep(root, 15, 15, &Guards::hitTweenNext);
}

void Guards::hitTweenNext(shell::GameRoot& root) { shakeStep(root, -30, -10, &Guards::hitTweenFinal); }

void Guards::hitTweenFinal(shell::GameRoot& root) { shakeStep(root, 15, -5, &Guards::hitTweenFinished); }

void Guards::hitTweenFinished(shell::GameRoot& root) { root.hitShakeActive = false; }

void Guards::shakeStep(shell::GameRoot& root, double dx, double dy, void (Guards::*next)(shell::GameRoot&)) {
    rt::Container* holder = findMissionHolder(root);
    // Without a scene the shake ends at once and lowers the flag; left up, it would block every
    // later shake.
    if (!holder) return hitTweenFinished(root);
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    root.hitTween = std::make_shared<rt::TweenRef>(scope_->track(rt::Runtime::current().tweens().to(
        holder->shared_from_this(), 0.05, {{"x", holder->x() + dx}, {"y", holder->y() + dy}},
        {.ease = rt::roughEase(), .onComplete = [this, weakRoot, next] {
             if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) (this->*next)(*r);
         }})));
}

}  // namespace mission
