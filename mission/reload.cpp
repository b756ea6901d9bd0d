// Every phase is chained from the reticle's tween; the marker sets move beside it with their own.
#include "mission/reload.h"

#include "mission/firing.h"
#include "mission/markers.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"

namespace mission {

namespace {

// Runs the reload as a chain of three motions: reload_func locks the rifle and refills the
// magazine, the tilt's end starts the click, and the click's end starts the turn back. A phase
// that finds no reticle calls the next one at once. The tweens and the closing timer belong to the
// scope, and their handles are kept in the root's fields. The isFiring lock set at the start is
// handed to Firing::isFiringReset by the timer of the last phase.
constexpr rt::Ease kStrong = rt::Ease::QuintInOut;

rt::DisplayObject* reticle(shell::GameRoot& root) {
    auto* layer = root.child<rt::Container>("reticle_holder");
    return layer ? layer->getChildByName("reticle_mc") : nullptr;
}

std::shared_ptr<rt::TweenRef> held(rt::TweenRef t) { return std::make_shared<rt::TweenRef>(t); }

// Takes 1 to 4; any other number falls through to set 4's field.
std::shared_ptr<rt::TweenRef>* setTween(shell::GameRoot& root, int n) {
    switch (n) {
        case 1: return &root.reloadTween_cont1;
        case 2: return &root.reloadTween_cont2;
        case 3: return &root.reloadTween_cont3;
        default: return &root.reloadTween_cont4;
    }
}

}  // namespace

void Reload::reload_func(shell::GameRoot& root) {
    // A fire delay still running no longer clears the lock: the reload's end does.
    scope_->clearTimer(static_cast<int32_t>(root.firingTimeout));
    // The same field later takes the timer that ends the lock, so the id of the cleared delay must
    // not linger in it.
    root.firingTimeout = 0;
    root.playSound("inMission_reloadSound");
    // The lock goes up before the motion starts, because without a reticle all three phases run
    // inside the next call.
    root.isFiring = true;
    reloadAnimRotate(root);
    root.currentAmmo = rt::toInt32(root.wpn_magSize);
    const std::string mag = rt::toText(root.wpn_magSize);
    if (auto* ammo = root.child<rt::TextField>("ammo_txt")) ammo->setText(mag + "/" + mag);
    if (auto* button = root.getChildByName("reload_btn")) button->setVisible(false);
}

void Reload::reloadAnimRotate(shell::GameRoot& root) {
    auto& tweens = rt::Runtime::current().tweens();
    // The callback holds the root weakly, so a pending tween does not keep it alive. It also uses
    // this, so the Reload must live as long as its tweens can fire.
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    for (int n = 1; n <= 4; ++n)
        if (auto* set = markerSet(root, n))
            *setTween(root, n) = held(scope_->track(tweens.to(set->shared_from_this(), 1, {{"rotation", -10}}, {.ease = kStrong})));
    rt::DisplayObject* r = reticle(root);
    // Without a reticle there is no tween end to wait for. Stopping here would mean that the timer
    // ending the lock is never set.
    if (!r) return reloadClick(root);
    root.reloadTween_reticle = held(scope_->track(tweens.to(r->shared_from_this(), 1, {{"rotation", -10}},
                                                            {.ease = kStrong, .onComplete = [this, weakRoot] {
                                                                 if (auto g = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock()))
                                                                     reloadClick(*g);
                                                             }})));
}

void Reload::reloadClick(shell::GameRoot& root) {
    root.isReloading = true;
    auto& tweens = rt::Runtime::current().tweens();
    // The sets are drawn in scene pixels, so their jump is the reticle's at set 1's scale.
    auto* first = markerSet(root, 1);
    // With set 1 at scale 0.4 the sets jump 2 pixels where the reticle jumps 5. Set 1's scale
    // serves all four sets, and without set 1 the factor is 1.
    const double shift = 5 * (first ? first->scaleX() : 1);
    for (int n = 1; n <= 4; ++n)
        if (auto* set = markerSet(root, n)) {
            const double x = set->x();
            *setTween(root, n) = held(scope_->track(
                tweens.fromTo(set->shared_from_this(), 0.5, {{"x", x - shift}}, {{"x", x}}, {.ease = kStrong})));
        }
    rt::DisplayObject* r = reticle(root);
    if (!r) return reloadAnimRotateBack(root);
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    const double x = r->x();
    root.reloadTween_reticle = held(scope_->track(tweens.fromTo(
        r->shared_from_this(), 0.5, {{"x", x - 5}}, {{"x", x}}, {.ease = kStrong, .onComplete = [this, weakRoot] {
            if (auto g = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) reloadAnimRotateBack(*g);
        }})));
}

void Reload::reloadAnimRotateBack(shell::GameRoot& root) {
    auto& tweens = rt::Runtime::current().tweens();
    for (int n = 1; n <= 4; ++n)
        if (auto* set = markerSet(root, n))
            *setTween(root, n) = held(scope_->track(tweens.to(set->shared_from_this(), 1, {{"rotation", 0}}, {.ease = kStrong})));
    if (rt::DisplayObject* r = reticle(root))
        root.reloadTween_reticle = held(scope_->track(tweens.to(r->shared_from_this(), 1, {{"rotation", 0}}, {.ease = kStrong})));
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    // This delay starts together with the turn back, not after it, so the lock lasts 1 + 0.5 + 1 =
    // 2.5 s. Its id goes into firingTimeout, where a new reload finds and cancels it.
    root.firingTimeout = rt::toUint32(scope_->setTimeout(
        [weakRoot] {
            if (auto g = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) Firing::isFiringReset(*g);
        },
        1000));
    // Cleared as the turn back starts, so isReloading covers the click phase alone; isFiring is
    // the flag that spans the whole reload.
    root.isReloading = false;
}

}  // namespace mission
