// The halves run on the runtime's property tween, whose stop and resume keep the elapsed time.
#include "mission/sway.h"

#include "mission/scene_side.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"

namespace mission {

void Sway::swayDown(shell::GameRoot& root) {
    // While swayActive is set a further call starts nothing, so two cycles never pull the holder
    // at once.
    if (!root.swayActive) half(root, -root.swayValue, root.swayValue, true);
    root.swayActive = true;
}

void Sway::swayUp(shell::GameRoot& root) { half(root, root.swayValue, -root.swayValue, false); }

void Sway::tweenComplete(shell::GameRoot& root) {
    if (root.stabilitySwayTween) root.stabilitySwayTween->setFinishListener(nullptr);
    swayUp(root);
}

void Sway::tweenUpComplete(shell::GameRoot& root) {
    if (root.stabilitySwayTween) root.stabilitySwayTween->setFinishListener(nullptr);
    // The flag has to fall first, or swayDown would take the cycle as still running and the sway
    // would stop after one round.
    root.swayActive = false;
    swayDown(root);
}

// Each half starts where the other ends: with a swayValue of 6, the downward one takes y from -6
// to 6 and the upward one from 6 to -6.
void Sway::half(shell::GameRoot& root, double from, double to, bool down) {
    rt::Container* holder = findMissionHolder(root);
    if (!holder) return;
    auto t = std::make_shared<rt::PropertyTween>(rt::Runtime::current().propertyTweens(), holder->shared_from_this(),
                                                 "y", rt::Ease::QuadInOut, from, to, root.stabilitySwayTime);
    // The root holds the tween and the tween holds this listener, so a strong pointer here would
    // keep the root alive. The Sway is captured plainly and must outlive the tween's listener,
    // which stop removes.
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    t->setFinishListener([this, weakRoot, down] {
        auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock());
        if (!r) return;
        down ? tweenComplete(*r) : tweenUpComplete(*r);
    });
    // The older half has ended; dropping it here is safe inside its own finish listener.
    root.stabilitySwayTween = scope_->track(t);
}

void Sway::terminateStabilityTween(shell::GameRoot& root) {
    if (root.stabilitySwayTween) root.stabilitySwayTween->stop();
    // A fire delay still running would end the breath at once; the next shot's delay resumes instead.
    scope_->clearTimer(static_cast<int32_t>(root.resumeSwayTweenTimeout));
    root.resumeSwayTweenTimeout = 0;
}

void Sway::resumeSwayTween(shell::GameRoot& root) {
    if (root.stabilitySwayTween) root.stabilitySwayTween->resume();
}

void Sway::pauseForShot(shell::GameRoot& root) {
    if (root.stabilitySwayTween) root.stabilitySwayTween->stop();
    // A shot during an earlier delay replaces its timer, so the sway waits out the newest delay in
    // full. A fireRateValue of 1.5 gives 1500 ms.
    scope_->clearTimer(static_cast<int32_t>(root.resumeSwayTweenTimeout));
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    root.resumeSwayTweenTimeout = rt::toUint32(scope_->setTimeout(
        [this, weakRoot] {
            if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) resumeSwayTween(*r);
        },
        root.fireRateValue * 1000));
}

void Sway::stop(shell::GameRoot& root) {
    if (!root.stabilitySwayTween) return;
    // Without its listener the half can't start the next one while it is being dropped.
    root.stabilitySwayTween->setFinishListener(nullptr);
    root.stabilitySwayTween->stop();
    root.stabilitySwayTween = nullptr;
}

}  // namespace mission
