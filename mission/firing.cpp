// The shot's order: flags and counters, the rifle's sound, the bullet, the recoil, the fire delay,
// the magazine. Each bullet arrives by its own timer; the last one's id is kept for the clean-up.
#include "mission/firing.h"

#include "mission/hit_test.h"
#include "mission/markers.h"
#include "mission/scene_side.h"
#include "mission/scope.h"
#include "mission/sway.h"
#include "runtime/core/errors.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/services/device_hooks.h"

namespace mission {

namespace {

// The root's tween fields are shared pointers that can be null for "no tween", so the reference is
// moved to the heap before it is stored there.
std::shared_ptr<rt::TweenRef> held(rt::TweenRef t) { return std::make_shared<rt::TweenRef>(t); }

}  // namespace

void Firing::isFiringReset(shell::GameRoot& root) { root.isFiring = false; }

// isFiring is raised here and lowered by the timer below, so taps during the fire delay cost no
// round and count no shot.
void Firing::fire_func(shell::GameRoot& root) {
    if (root.isFiring || root.currentAmmo <= 0) return;
    root.isFiring = true;
    root.totalShotsFired = root.totalShotsFired + 1;
    root.shotsFired = root.shotsFired + 1;
    // The sound is picked by the equipped rifle's number: 3 plays "rifleShotSound3".
    root.playSound("rifleShotSound" + std::to_string(root.wpnInArrayEquippedID));
    // Only readies the feedback; HitTest::hitTestBullet performs it if the bullet lands.
    shell::hooks::prepareImpactFeedback();
    shootBullet(root);
    rifleRecoil(root);
    scope_->clearTimer(static_cast<int32_t>(root.firingTimeout));
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    // fireRateValue is in seconds and the timer in milliseconds, so 1.5 waits 1500. The recoil
    // recovers over the same value, so view and rifle are ready together.
    root.firingTimeout = rt::toUint32(scope_->setTimeout(
        [weakRoot] {
            if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) isFiringReset(*r);
        },
        root.fireRateValue * 1000));
    root.currentAmmo = root.currentAmmo - 1;
    if (auto* ammo = root.child<rt::TextField>("ammo_txt"))
        ammo->setText(std::to_string(root.currentAmmo) + "/" + rt::toText(root.wpn_magSize));
    // Reloading is offered as soon as one round is missing, not only on an empty magazine.
    if (root.currentAmmo < root.wpn_magSize)
        if (auto* reload = root.getChildByName("reload_btn")) reload->setVisible(true);
}

void Firing::shootBullet(shell::GameRoot& root) {
    // Refreshes root.vcamPos, which is read below for the start point; without it the bullet would
    // start from an older aim.
    getVcamPos(root);
    rt::Container* holder = findMissionHolder(root);
    // A fresh number for each shot keeps names unique while several bullets fly, so each arrival
    // timer finds its own bullet.
    root.bID = root.bID + 1;
    const std::string name = "bullet" + std::to_string(root.bID);
    auto bullet = rt::Runtime::current().instantiate("Bullet");
    if (!holder || !bullet) {
        rt::DiagLog::write("shootBullet: no mission_holder or no Bullet");
        return;
    }
    bullet->setName(name);
    holder->addChild(bullet);
    root.bullet = bullet;
    const double X = root.vcamPos->at("X").toNumber();
    const double Y = root.vcamPos->at("Y").toNumber();
    // The sway and the recoil move the holder, so the bullet starts at the scene point under the
    // scope's centre.
    const double startY = Y - holder->y();
    // With the aim at Y 300 and the holder moved to y -20, the bullet is placed at 320 inside the
    // holder and so appears at 300.
    bullet->setX(X);
    bullet->setY(startY);
    bullet->setAlpha(0);
    auto& tweens = rt::Runtime::current().tweens();
    const double t = root.bulletTravelTime;
    // Wind and drop only shift the end point; the path to it is one eased tween. Size and alpha
    // run in a second tween because they use a different ease.
    root.bulletTrajectoryTween = held(scope_->track(tweens.to(
        bullet, t, {{"x", X + root.windCompXValue}, {"y", startY + root.distanceCompYValue}}, {.ease = rt::Ease::QuadIn})));
    scope_->track(tweens.to(bullet, t, {{"scaleX", 0.1}, {"scaleY", 0.1}, {"alpha", 1}}, {.ease = rt::Ease::QuadOut}));
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    // Set to the length of the flight, since the hit test reads the bullet where it then stands.
    // The name is passed instead of the clip, so the bullet is looked up again on arrival.
    root.destroyBulletTimeout = rt::toUint32(scope_->setTimeout(
        [this, weakRoot, name] {
            if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) destroyBullet(*r, name);
        },
        t * 1000));
}

void Firing::destroyBullet(shell::GameRoot& root, const std::string& bulletID) {
    rt::Container* holder = findMissionHolder(root);
    rt::DisplayObject* bullet = holder ? holder->getChildByName(bulletID) : nullptr;
    if (!bullet) return;  // the scene went with it
    // Keeps the bullet alive through both calls, even if one of them takes it out of the scene.
    auto keep = bullet->shared_from_this();
    // Must come before the reactions: it marks the dead, and reactionsOnShot skips them. The other
    // way round, a person just hit would first start to react.
    hits_->hitTestBullet(root, *bullet);
    hits_->reactionsOnShot(root);
    bullet->setVisible(false);
}

void Firing::rifleRecoil(shell::GameRoot& root) {
    // Comes before the holder's y is read below, because that value is where the recoil returns
    // to.
    sway_->pauseForShot(root);
    auto& tweens = rt::Runtime::current().tweens();
    const double t = root.fireRateValue;
    const double k = root.recoilStrengthValue;
    if (rt::DisplayObject* cam = findVcam(root)) {
        // The present scale is both the base of the kick and the place to return to: at scale 1
        // and strength 1.1 the view jumps to 1.1 and eases back to 1.
        const double c = cam->scaleX();
        cam->setScaleX(c * k);
        cam->setScaleY(c * k);
        root.reticleTween = held(scope_->track(
            tweens.to(cam->shared_from_this(), t, {{"scaleX", c}, {"scaleY", c}}, {.ease = rt::Ease::Linear})));
    }
    if (rt::Container* holder = findMissionHolder(root)) {
        const double y = holder->y();
        // Starts pushed and ends at rest: with y 40 and a push of 10 it jumps to 50 and glides
        // back to 40.
        root.reticleTweener = held(scope_->track(tweens.fromTo(holder->shared_from_this(), t, {{"y", y + root.recoilYPush}},
                                                               {{"y", y}}, {.ease = rt::Ease::QuadIn})));
    }
    // The markers kick with the view, so they keep their place and size on the screen.
    if (rt::DisplayObject* set1 = markerSet(root, 1)) {
        // Set 1's scale serves all three sets, so they stay equal; without set 1 none is kicked.
        const double m = set1->scaleX();
        for (int n = 1; n <= 3; ++n)
            if (rt::DisplayObject* set = markerSet(root, n)) {
                set->setScaleX(m * k);
                set->setScaleY(m * k);
                root.containerTween = held(scope_->track(
                    tweens.to(set->shared_from_this(), t, {{"scaleX", m}, {"scaleY", m}}, {.ease = rt::Ease::Linear})));
            }
    }
    auto* layer = root.child<rt::Container>("reticle_holder");
    if (auto* flash = layer ? layer->child<rt::Clip>("flash_fx") : nullptr) flash->gotoAndPlay(2);
}

void Firing::cleanUpControls(shell::GameRoot& root) {
    sway_->stop(root);
    if (root.reticleTweener) {
        root.reticleTweener->kill();
        root.reticleTweener = nullptr;
    }
    // killTweenOnShotTimeout is started by HitTest::reactionsOnShot but ends here with the other
    // controls' timers.
    for (uint32_t id : {root.firingTimeout, root.destroyBulletTimeout, root.resumeSwayTweenTimeout,
                        root.killTweenOnShotTimeout, root.setBullseyeAssistTimeout})
        scope_->clearTimer(static_cast<int32_t>(id));
}

}  // namespace mission
