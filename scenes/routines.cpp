// The routines' steps. Every callback holds the holder weakly: none runs against a holder that is gone.
#include "scenes/routines.h"

#include <memory>

#include "mission/mission_end.h"
#include "mission/mission_setup.h"
#include "mission/target_records.h"
#include "runtime/core/errors.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/tween/property_tween.h"
#include "scenes/mission_holder.h"
#include "shell/game_root.h"

namespace scenes {

namespace {

using Step = void (*)(MissionHolder&);

// The callback keeps a weak pointer and a plain function pointer, so a timer or tween that stores
// it does not keep the holder alive. Once locked, the holder stays alive until the step returns.
std::function<void()> later(MissionHolder& holder, Step step) {
    std::weak_ptr<rt::DisplayObject> weak = holder.weak_from_this();
    return [weak, step] {
        if (auto h = std::static_pointer_cast<MissionHolder>(weak.lock())) step(*h);
    };
}

// No root or no record counts as not living, so the kill routines below leave such a person alone.
// Only isDead is read: a person with just isDead2 set still counts as living here.
bool lives(MissionHolder& holder, const char* name) {
    auto r = holder.root() ? mission::findTarget(*holder.root(), name, "routine") : std::nullopt;
    return r && !r->isDead;
}

bool anyLives(MissionHolder& holder, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (lives(holder, n)) return true;
    return false;
}

void markEscaped(MissionHolder& holder, const char* name) {
    if (auto* root = holder.root())
        mission::editTarget(*root, name, "routine", [](mission::TargetRecord& r) { r.isEscaped = true; });
}

void startResultCheck(MissionHolder& holder) {
    if (holder.root() && holder.setup()) holder.setup()->end().startResultCheck(*holder.root());
}

// The drive starts from the x the clip has now, so a second drive goes on from where the first one
// left it. Without a scope the tween is still returned, but nothing tracks it.
std::shared_ptr<rt::PropertyTween> driveX(MissionHolder& holder, rt::DisplayObject& what, double to) {
    auto tween = std::make_shared<rt::PropertyTween>(rt::Runtime::current().propertyTweens(), what.shared_from_this(),
                                                     "x", rt::Ease::QuadInOut, what.x(), to, holder.travelTime);
    if (holder.scope()) holder.scope()->track(tween);
    return tween;
}

// Both drives of the truck and its man: the man's end runs `atEnd`.
void drive(MissionHolder& holder, double truckX, double manX, Step atEnd) {
    // Both clips are looked up before either tween is made, so truck and man start together or not
    // at all.
    auto* truck = holder.getChildByName("truck");
    auto* man = holder.getChildByName("T1");
    if (!truck || !man) {
        rt::DiagLog::write("garbage truck: no truck or no T1");
        return;
    }
    // The holder keeps both tweens so that later steps can take the listener off and the clean-up
    // can stop them.
    holder.truckTween = driveX(holder, *truck, truckX);
    holder.targetTweenTruck = driveX(holder, *man, manX);
    // Only the man's tween reports its end. Both drives take the same travelTime, so one listener
    // is enough for the pair.
    holder.targetTweenTruck->setFinishListener(later(holder, atEnd));
}

// A package tween of the held target's property, eased in and out, then the next step.
void bob(MissionHolder& holder, rt::PropMap props, Step next) {
    auto target = holder.targetMc.lock();
    // The next step is started only by this tween's completion, so returning here ends the whole
    // chain of moves.
    if (!target || !holder.scope()) return;
    holder.targetTween = holder.scope()->track(rt::Runtime::current().tweens().to(
        target, 3, std::move(props), {.ease = rt::Ease::QuadInOut, .onComplete = later(holder, next)}));
}

// The 0 for a target that is gone is never used as a position: bob looks the target up again and
// returns before it reads the properties.
double heldY(MissionHolder& holder) {
    auto target = holder.targetMc.lock();
    return target ? target->y() : 0;
}

}  // namespace

void startTweens(MissionHolder& holder) {
    // The holder's leaving runs CleanUpGarbageTruckMission before its scope is cleared.
    drive(holder, -912.4, -79.3, startIdleAnim);
}

void startIdleAnim(MissionHolder& holder) {
    // The finished drive's listener is removed first, so this step cannot be run by it a second
    // time.
    if (holder.targetTweenTruck) holder.targetTweenTruck->setFinishListener({});
    auto* man = dynamic_cast<rt::Container*>(holder.getChildByName("T1"));
    auto* s = man ? dynamic_cast<rt::Clip*>(man->getChildByName("s")) : nullptr;
    if (s) s->play();
    else rt::DiagLog::write("startIdleAnim: no state clip of T1");
}

// From the ends of startTweens the truck covers 912.4 (-912.4 to 0) and T1 covers 913.2 (-79.3 to
// 833.9), so the man keeps almost the same place beside the truck.
void truckDriveFinish(MissionHolder& holder) { drive(holder, 0, 833.9, targetEscaped); }

void targetEscaped(MissionHolder& holder) {
    if (holder.targetTweenTruck) holder.targetTweenTruck->setFinishListener({});
    // The flag goes into the record before the check is started, so the check can find T1 escaped.
    markEscaped(holder, "T1");
    startResultCheck(holder);
}

void CleanUpGarbageTruckMission(MissionHolder& holder) {
    // The loop runs over the addresses of the holder's fields, so the reset empties the fields
    // themselves. Empty ones are skipped, which lets this run before any drive or twice.
    for (auto* tween : {&holder.truckTween, &holder.targetTweenTruck})
        if (*tween) {
            (*tween)->setFinishListener({});
            (*tween)->stop();
            tween->reset();
        }
}

// The flag is set whether or not T1 still lives. In a row built with killOrLose a dead T1 still
// wins, because death is tested before escape.
void timeLimitCheck(MissionHolder& holder) {
    markEscaped(holder, "T1");
    startResultCheck(holder);
}

void killRightAway1(MissionHolder& holder) {
    if (anyLives(holder, {"T1", "T2", "T3"}) && lives(holder, "T8")) holder.killTarget("T8");
}

// T9 dies only while T6 or T7 lives. Those two are the victims of killOne and killTwo, so the
// order of the timers decides whether T9 is still hit.
void killRightAway2(MissionHolder& holder) {
    if (anyLives(holder, {"T6", "T7"}) && lives(holder, "T9")) holder.killTarget("T9");
}

void killOne(MissionHolder& holder) {
    if (anyLives(holder, {"T1", "T2", "T3"}) && lives(holder, "T6")) holder.killTarget("T6");
}

void killTwo(MissionHolder& holder) {
    if (anyLives(holder, {"T1", "T2", "T3"}) && lives(holder, "T7")) holder.killTarget("T7");
}

void hitGolfBall(MissionHolder& holder) {
    auto* ball = dynamic_cast<rt::Clip*>(holder.getChildByName("golfBall_mc"));
    if (!ball) {
        rt::DiagLog::write("hitGolfBall: no golfBall_mc");
        return;
    }
    // The side changes as soon as the stroke starts, not when the ball arrives. With any other
    // value in golfBallSide the ball stays put and the value is kept.
    if (holder.golfBallSide == "leftSide") {
        ball->gotoAndPlay("goRight");
        holder.golfBallSide = "rightSide";
    } else if (holder.golfBallSide == "rightSide") {
        ball->gotoAndPlay("goLeft");
        holder.golfBallSide = "leftSide";
    }
}

// The y is read when each leg begins, and the two legs cancel out: from y 100 the target goes to
// 50, then back to 100, and so on until bob finds no target or scope.
void kiteMoveDown(MissionHolder& holder) { bob(holder, {{"y", heldY(holder) - 50}}, kiteMoveUp); }
void kiteMoveUp(MissionHolder& holder) { bob(holder, {{"y", heldY(holder) + 50}}, kiteMoveDown); }

void lawnmowerComplete(MissionHolder& holder) {
    startResultCheck(holder);
    markEscaped(holder, "T1");
}

void addKillStart(MissionHolder& holder) {
    auto* root = holder.root();
    auto* button = root ? root->getChildByName("fire_btn") : nullptr;
    if (!button || !holder.scope()) {
        rt::DiagLog::write("killStart: no fire_btn");
        return;
    }
    std::weak_ptr<rt::DisplayObject> weakButton = button->weak_from_this();
    holder.scope()->listen(*button, rt::events::kClick, "killStart", [&holder, weakButton](rt::Event&) {
        rt::Owner* scope = holder.scope();
        shell::GameRoot* r = holder.root();
        if (!scope || !r) return;
        // The kill is set for 10 s after the click, and its timer id goes into the root's first
        // slot.
        r->myTimeout1 = scope->setTimeout(later(holder, killCop1), 10000);
        // Taking the listener off after the first click keeps later clicks from starting more
        // timers and overwriting the id in myTimeout1.
        if (auto b = weakButton.lock()) scope->unlisten(*b, rt::events::kClick, "killStart");
    });
}

// Both people are checked when the timer fires, not at the click, so T7 is spared if T1 dies
// within the 10 s.
void killCop1(MissionHolder& holder) {
    if (lives(holder, "T1") && lives(holder, "T7")) holder.killTarget("T7");
}

void droneMove(MissionHolder& holder) { bob(holder, {{"y", heldY(holder) + 50}}, droneMove2); }
void droneMove2(MissionHolder& holder) { bob(holder, {{"y", heldY(holder) - 50}}, droneMove3); }
// This leg goes to a fixed point, unlike the relative ones, so the loop that follows does not
// depend on where the drone started.
void droneMove3(MissionHolder& holder) { bob(holder, {{"x", -96}, {"y", -30}}, droneMoveDown); }
// From here the two last steps call each other: y goes from -30 to -80 and back. The first three
// steps are not run again.
void droneMoveDown(MissionHolder& holder) { bob(holder, {{"y", heldY(holder) - 50}}, droneMoveUp); }
void droneMoveUp(MissionHolder& holder) { bob(holder, {{"y", heldY(holder) + 50}}, droneMoveDown); }

}  // namespace scenes
