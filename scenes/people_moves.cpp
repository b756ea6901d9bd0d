// Walks, runs, ends of moves and deaths of generic people.
#include "scenes/people_moves.h"

#include <cmath>

#include "mission/mission_setup.h"
#include "mission/target_records.h"
#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "scenes/generic_target.h"
#include "scenes/mission_holder.h"
#include "shell/game_root.h"

namespace scenes {

namespace {

GenericTarget* findPerson(MissionHolder& holder, const std::string& name, const char* caller) {
    auto* person = dynamic_cast<GenericTarget*>(holder.getChildByName(name));
    if (!person) rt::DiagLog::write(std::string(caller) + ": no generic person " + name);
    return person;
}

std::weak_ptr<rt::Clip> weakClip(rt::Clip& c) { return std::static_pointer_cast<rt::Clip>(c.shared_from_this()); }

// Calls fn with the holder and the person while both are still in the scene.
template <class F>
std::function<void()> whileInScene(MissionHolder& holder, rt::Clip& person, F fn) {
    // Weak pointers, so a waiting timer or tween keeps neither clip alive. The parent test in the
    // returned function also drops the call when the person still exists but has left this holder.
    std::weak_ptr<rt::Clip> h = weakClip(holder), p = weakClip(person);
    return [h, p, fn] {
        auto hold = std::static_pointer_cast<MissionHolder>(h.lock());
        auto mc = p.lock();
        if (hold && mc && mc->parent() == hold.get()) fn(*hold, *mc);
    };
}

}  // namespace

// Checks that the person may move, shows the moving frame, works out the duration from the
// distance, turns the person and starts one tween for each axis. Dead or reacting people are
// refused silently, as ordinary timers can reach them; an unknown mode is logged.
void moveTarget(MissionHolder& holder, const std::string& target_ID, double xEndPos, double yEndPos,
                const std::string& mode, const std::string& finishIdle) {
    shell::GameRoot* root = holder.root();
    if (!root || !holder.scope()) return;
    auto record = mission::findTarget(*root, target_ID, "moveTarget");
    if (!record || record->isDead || record->isReacting) return;
    if (mode != "walk" && mode != "run") {
        rt::DiagLog::write("moveTarget " + target_ID + ": unknown mode \"" + mode + "\"");
        return;
    }
    GenericTarget* person = findPerson(holder, target_ID, "moveTarget");
    if (!person) return;
    // The mode text doubles as the frame label, which is why it was checked against the two known
    // words first.
    person->gotoAndStop(mode);
    // Only the x distance counts. At a speed of 50, 150 pixels take 10 at scale 0.3 but 5 at scale
    // 0.6, and a purely vertical move gets a duration of 0.
    const double speed = mode == "walk" ? root->walkSpeed : root->runSpeed;
    const double x = person->x();
    // A smaller (farther) person takes longer over the same pixels; a squashed one arrives at once.
    double d = std::fabs(x - xEndPos) / std::fabs(person->scaleX()) / speed;
    // A scale or speed of zero makes the division infinite or not a number, which must not reach
    // the tweens.
    if (!std::isfinite(d)) d = 0;
    const double size = std::fabs(person->scaleX());
    // Rebuilt from the absolute size, so someone already mirrored is not flipped twice. An
    // unchanged x counts as leftward.
    person->setScaleX(xEndPos > x ? size : -size);
    auto& tweens = rt::Runtime::current().tweens();
    auto self = std::static_pointer_cast<rt::Clip>(person->shared_from_this());
    rt::Owner& scope = *holder.scope();
    // y first: a move of zero length completes inside the x tween's call, and its end step must
    // find the person where the move puts it.
    root->targetTween = std::make_shared<rt::TweenRef>(
        scope.track(tweens.to(self, d, {{"y", yEndPos}}, {.ease = rt::Ease::Linear})));
    // Only this tween carries the completion, so the end step runs once for each move. It also
    // replaces the y tween in the root's field, while the scope goes on tracking both.
    root->targetTween = std::make_shared<rt::TweenRef>(scope.track(
        tweens.to(self, d, {{"x", xEndPos}}, {.ease = rt::Ease::Linear, .onComplete = moveComplete(holder, *person, finishIdle, mode == "run")})));
}

std::function<void()> moveTarget_timeout(MissionHolder& holder, std::string target_ID, double xPos, double yPos,
                                         std::string mode, std::string finishIdle) {
    std::weak_ptr<rt::Clip> h = weakClip(holder);
    // Everything is captured by value for a later call. moveTarget makes its checks when the timer
    // fires, so a person killed in the meantime stays put.
    return [h, target_ID, xPos, yPos, mode, finishIdle] {
        if (auto hold = std::static_pointer_cast<MissionHolder>(h.lock()))
            moveTarget(*hold, target_ID, xPos, yPos, mode, finishIdle);
    };
}

std::function<void()> moveComplete(MissionHolder& holder, rt::Clip& target_mc, std::string finishIdle, bool flight) {
    return whileInScene(holder, target_mc, [finishIdle, flight](MissionHolder& hold, rt::Clip& mc) {
        auto* person = dynamic_cast<GenericTarget*>(&mc);
        shell::GameRoot* root = hold.root();
        if (!person || !root) return;
        // A kill within the move's last 10 ms keeps the person dead where it fell.
        if (person->currentFrameLabel().ends_with("death")) return;
        // The order matters: the idle frame brings in its state clip, showPose then picks the pose
        // inside it, and only after that are the head, face and hat there to be dressed.
        person->gotoAndStop("idle");
        person->showPose(finishIdle);
        person->appearanceUpdate();
        const bool outside = person->x() >= kEscapeBound || person->x() <= -kEscapeBound;
        // Inside the bounds, a run escapes whoever has the flag, while a walk also needs the
        // holder's permission. Past either edge the person escapes whatever the flags say.
        const bool byFlag = person->escapeOnReactComplete && (flight || hold.flagEscapesOnWalks);
        if (outside || byFlag)
            mission::editTarget(*root, person->name(), "moveComplete", [](mission::TargetRecord& r) { r.isEscaped = true; });
    });
}

// The record is marked dead first and stays so even when no clip is found or its state has no
// death to show. A given target_mc saves the lookup by name.
void killTarget(MissionHolder& holder, const std::string& target_ID, rt::Clip* target_mc) {
    shell::GameRoot* root = holder.root();
    if (!root || !holder.scope()) return;
    if (!mission::editTarget(*root, target_ID, "killTarget", [](mission::TargetRecord& r) { r.isDead = true; })) return;
    rt::Clip* mc = target_mc ? target_mc : findPerson(holder, target_ID, "killTarget");
    auto* person = dynamic_cast<GenericTarget*>(mc);
    if (!person) return;
    // Read before the jump, because it names the death frame ("run" gives "rundeath") and later
    // selects the bonus. Someone already on a death frame matches none of the four states, so a
    // second kill earns no second bonus.
    const std::string state = person->currentFrameLabel();
    if (state != "idle" && state != "walk" && state != "run" && state != "react") {
        rt::DiagLog::write("killTarget " + target_ID + ": no death for the state \"" + state + "\"");
        return;
    }
    // poseClip looks in the current frame, so the old pose has to be stopped before the jump
    // leaves it.
    if (rt::Clip* pose = person->poseClip()) pose->stop();
    person->gotoAndStop(state + "death");
    // The move's tweens run on for 10 ms after this stamp, and that small shift is what tells
    // killTween which way the person was going.
    const double xStamp = person->x();
    root->killTweenTimeout = static_cast<uint32_t>(holder.scope()->setTimeout(killTween(holder, *person, xStamp), 10));
    mission::MissionSetup* setup = holder.setup();
    if (state == "run") {
        root->runningKillBonus = root->runningKillBonus + 1;
        if (setup) setup->hits().hitPopup(*root, "RUNNING KILL", root->runningKillBonus_multiplier);
    } else if (state == "walk") {
        root->movingKillBonus = root->movingKillBonus + 1;
        if (setup) setup->hits().hitPopup(*root, "MOVING KILL", root->movingKillBonus_multiplier);
    }
}

std::function<void()> killTween(MissionHolder& holder, rt::Clip& target_mc, double xPosStamp1) {
    return whileInScene(holder, target_mc, [xPosStamp1](MissionHolder& hold, rt::Clip& mc) {
        auto& tweens = rt::Runtime::current().tweens();
        const std::string label = mc.currentFrameLabel();
        // Must come before the slide is started, or it would end that too. Any death but a
        // runner's stops here, as does a living person halted through stopMovement.
        tweens.killTweensOf(&mc);
        if (label != "rundeath" || !hold.scope()) return;
        // A runner that was moving left slides on to the left; one that did not move slides right.
        const double slide = xPosStamp1 > mc.x() ? -50 : 50;
        auto self = std::static_pointer_cast<rt::Clip>(mc.shared_from_this());
        // With a stamp of 100 and the runner now at 99, the slide ends at 49; with both at 100 it
        // ends at 150. The scope tracks it so that it ends with the mission.
        hold.scope()->track(tweens.to(self, 1, {{"x", mc.x() + slide}}, {.ease = rt::Ease::QuadOut}));
    });
}

}  // namespace scenes
