// The mission holder's entry, its placements and the scene functions it hands the root.
#include "scenes/mission_holder.h"

#include <algorithm>

#include "mission/mission_setup.h"
#include "mission/target_records.h"
#include "runtime/core/errors.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "scenes/generic_target.h"
#include "scenes/people_moves.h"
#include "scenes/routines.h"
#include "scenes/scene_steps.h"
#include "shell/game_root.h"

namespace scenes {

MissionHolder::MissionHolder() {
    // The holder's own first frame only stops: its entry is run by the set-up, from outside.
    setFrameScript(1, [this] { stop(); });
    // Nothing the mission made may outlive the holder (a replay makes a new holder and scope).
    addEventListener(rt::events::kRemovedFromStage, "missionScope", [this](rt::Event&) {
        CleanUpGarbageTruckMission(*this);
        // A holder removed before it entered a mission has no scope yet.
        if (scope_) scope_->clear();
    });
}

// The stored pointer is weak and typed as a plain display object; the static cast holds because
// enterMission is the one place that fills it, from a GameRoot. The result is null before the
// entry and once the root is gone, so callers test it.
shell::GameRoot* MissionHolder::root() const {
    auto r = root_.lock();
    return r ? static_cast<shell::GameRoot*>(r.get()) : nullptr;
}

// Resets everything the previous scene could have left, then jumps to the label. The resets must
// come before the jump, because the scene's step installs its own functions and would have them
// overwritten otherwise.
void MissionHolder::enterMission(shell::GameRoot& root, mission::MissionSetup& setup, std::shared_ptr<rt::Owner> scope) {
    root_ = root.weak_from_this();
    setup_ = &setup;
    scope_ = std::move(scope);
    ignited_ = false;
    recordsBuilt_ = false;
    actTrace.clear();
    stop();
    // Left empty, not given a default, so that hasWinningCondition answers false until the scene
    // supplies one.
    checkWinningConditionFn = {};
    setGenericTargetStatesFn = [] {};
    startSequenceFn = [this] {
        if (auto* r = this->root()) r->log("startSequence fired off without beeing changed");
    };
    const std::string label = root.missionLabel.value_or("");
    // The step is attached to the label's frame before the jump, so that arriving there finds it.
    // The label is captured by value because the script outlives this call.
    setFrameScript(label, [this, label] { runSceneStep(label); });
    gotoAndStop(label);
}

mission::MissionEnd* MissionHolder::characterEnd() const { return setup_ ? &setup_->end() : nullptr; }

void MissionHolder::truckDriveFinish() { scenes::truckDriveFinish(*this); }

// Both halves are needed: the frame label in the clip's timeline and a step registered under the
// same name.
bool MissionHolder::hasScene(std::string_view label) const { return hasLabel(label) && findSceneStep(label); }

void MissionHolder::runSceneStep(const std::string& label) {
    if (const SceneStep* step = findSceneStep(label)) {
        SceneStep run = *step;  // a step may register steps of its own
        run(*this);
    }
}

void MissionHolder::setGenericTargetStates() {
    // Raised before the scene's function runs, so that a person registered from inside it is
    // already reported to the root as a late arrival.
    recordsBuilt_ = true;
    if (setGenericTargetStatesFn) setGenericTargetStatesFn();
}

void MissionHolder::startSequence() {
    if (startSequenceFn) startSequenceFn();
}

void MissionHolder::checkWinningCondition() {
    if (checkWinningConditionFn) checkWinningConditionFn();
    else rt::DiagLog::write("mission_holder: no winning condition");
}

// Gives nothing for a missing child or one that is not a generic person. A reactX or reactY of 0
// is passed on as it is and means "not set".
std::optional<mission::SceneSide::Reaction> MissionHolder::genericReaction(std::string_view name) const {
    auto* person = dynamic_cast<const GenericTarget*>(getChildByName(name));
    if (!person) return std::nullopt;
    return Reaction{person->reactID, person->reactX, person->reactY};
}

void MissionHolder::killTarget(const std::string& name) { scenes::killTarget(*this, name); }

void MissionHolder::moveTarget(const std::string& name, double x, double y, const std::string& mode,
                               const std::string& finishIdle) {
    scenes::moveTarget(*this, name, x, y, mode, finishIdle);
}

// The x position is read now, but the returned function acts when the caller runs it, and
// killTween compares the two positions to find the direction of travel. For an unknown name the
// result is a function that does nothing, so it can be called without a test.
std::function<void()> MissionHolder::stopMovement(const std::string& name) {
    auto* person = dynamic_cast<rt::Clip*>(getChildByName(name));
    if (!person) return [] {};
    return killTween(*this, *person, person->x());
}

void MissionHolder::missionIgniteHandler() {
    shell::GameRoot* r = root();
    if (!r || !setup_) return;
    if (ignited_) {
        rt::DiagLog::write("mission_holder: the scene ignited twice; the second is ignored");
        return;
    }
    // Set before missionStarter runs, so a second ignition from within it is refused as well. A
    // call that finds no root or set-up returns earlier and does not use up the one ignition.
    ignited_ = true;
    setup_->missionStarter(*r, *this);
}

void MissionHolder::pushToTargetArray(const std::string& targetID) {
    if (shell::GameRoot* r = root()) mission::pushToTargetArray(*r, targetID, recordsBuilt_);
}

// The child must already be added, since the last valid index is counted with it included. With
// three children, depth 7 becomes 2 and depth -2 becomes 0, both logged, while -1 is no index at
// all and leaves the child where addChild put it.
void MissionHolder::moveToDepth(rt::DisplayObject& child, int depth, const std::string& caller) {
    if (depth == -1) return;
    const int last = numChildren() - 1;
    const int at = std::clamp(depth, 0, last);
    if (at != depth)
        rt::DiagLog::write(caller + " " + child.name() + ": depth " + std::to_string(depth) + " clamped to " +
                           std::to_string(at));
    setChildIndex(child, at);
}

void MissionHolder::placeTarget(const std::string& Name, double X, double Y, double Scale, int depth,
                                const std::string& idle_ID, const std::string& hat_ID, const std::string& face_ID,
                                const std::string& deathID, const std::string& reactID, const std::string& walkID,
                                int reactX, int reactY, const std::string& direction, bool escapeOnReactComplete,
                                const std::string& objectID, const std::string& wpnID) {
    // The cast fails when the symbol was instantiated as some other class; the person is then left
    // out and never registered, and the scene goes on without it.
    auto person = std::dynamic_pointer_cast<GenericTarget>(rt::Runtime::current().instantiate(GenericTarget::kSymbol));
    if (!person) {
        rt::DiagLog::write("placeTarget " + Name + ": genericTarget is not bound to its class");
        return;
    }
    // Named, placed and scaled before the add: its first frame runs at the add, under its name.
    person->setName(Name);
    person->setX(X);
    person->setY(Y);
    person->setScaleX(Scale);
    person->setScaleY(Scale);
    addChild(person);
    moveToDepth(*person, depth, "placeTarget");
    // The first frame's defaults are in force now, so what follows overrides them.
    person->showPose(idle_ID);
    person->faceID = face_ID;
    person->hatID = hat_ID;
    person->deathID = deathID;
    person->reactID = reactID;
    person->walkID = walkID;
    person->objectID = objectID;
    person->wpnID = wpnID;
    person->escapeOnReactComplete = escapeOnReactComplete;
    // Zero means "not given" and leaves the person's current value, so a placement cannot ask for
    // a coordinate of exactly 0.
    if (reactX != 0) person->reactX = reactX;
    if (reactY != 0) person->reactY = reactY;
    // Facing is kept in the sign of the x scale: 0.3 becomes -0.3. Code that needs the person's
    // size must therefore take the absolute value, as moveTarget does. Any other direction text
    // leaves the person unmirrored.
    if (direction == "left") person->setScaleX(-person->scaleX());
    // Registered last, when the person carries all its ids.
    pushToTargetArray(Name);
}

void MissionHolder::placeNoGenTarget(const std::string& Name, const std::string& libID, double X, double Y,
                                     double Scale, int depth) {
    auto& rtm = rt::Runtime::current();
    // libID is a class name, while instantiate takes a symbol name, so the library translates one
    // into the other first. An unknown class is logged and nothing is placed.
    const rt::SymbolDef* def = rtm.library().findByClass(libID);
    if (!def) {
        rt::DiagLog::write("placeNoGenTarget " + Name + ": no character class " + libID);
        return;
    }
    auto character = rtm.instantiate(def->name);
    character->setName(Name);
    character->setX(X);
    character->setY(Y);
    character->setScaleX(Scale);
    character->setScaleY(Scale);
    addChild(character);
    moveToDepth(*character, depth, "placeNoGenTarget");
}

// Looks at the direct parent only: a clip nested inside a person gives null, even though a holder
// stands further up.
MissionHolder* holderOf(const rt::DisplayObject& person) { return dynamic_cast<MissionHolder*>(person.parent()); }

}  // namespace scenes
