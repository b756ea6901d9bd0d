// The generic person's frames, poses and dressing.
#include "scenes/generic_target.h"

#include <cmath>

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "scenes/characters/looks.h"

namespace scenes {

namespace {

// Poses whose animation starts part-way through, so a crowd does not move in step: 0 means anywhere.
struct RandomStart {
    std::string_view pose;
    int32_t within;
};
constexpr RandomStart kIdleStarts[] = {{"smoking", 0}, {"onPhone", 0}, {"talking", 25}, {"dance1", 100}};
constexpr RandomStart kReactStart{"reactShootAtPlayer", 25};

rt::Clip* childClip(const rt::Clip* parent, std::string_view name) {
    if (!parent) return nullptr;
    auto* o = parent->getChildByName(name);
    return o ? o->asClip() : nullptr;
}

}  // namespace

// Each frame is one state of the person, so moving to a frame applies that state through its
// script. Frame 1 resets the fields, frame 3 walks, frame 5 reacts, and frames 6 to 8 are three
// deaths with separate variant counts and draws.
GenericTarget::GenericTarget() {
    setFrameScript(1, [this] { setDefaults(); });
    setFrameScript(2, [this] {
        stop();
        appearanceUpdate();
    });
    setFrameScript(3, [this] {
        showPose(walkID);
        appearanceUpdate();
    });
    setFrameScript(4, [this] {
        // The random start comes before dressing, so the pictures are set on the frame the pose
        // lands on.
        if (auto* pose = poseClip()) randomizeAnimBeginning(pose->totalFrames());
        appearanceUpdate();
    });
    setFrameScript(5, [this] {
        showPose(reactID);
        appearanceUpdate();
    });
    setFrameScript(6, [this] { showDeathPose(idleDeaths, randomNumber); });
    setFrameScript(7, [this] { showDeathPose(idleDeaths2, randomNumber2); });
    setFrameScript(8, [this] { showDeathPose(idleDeaths3, randomNumber3); });
    setFrameScript(9, [this] { appearanceUpdate(); });
}

// Running frame 1 again wipes any look or pose names set since, so a caller's own values must be
// written after it.
void GenericTarget::setDefaults() {
    hatID = "none";
    faceID = "default";
    objectID = "none";
    wpnID = "none";
    deathID.clear();
    reactID.clear();
    walkID.clear();
    reactX = reactY = 0;
    idleDeaths = idleDeaths2 = idleDeaths3 = 3;
}

rt::Clip* GenericTarget::stateClip() const { return childClip(this, "s"); }

// Looked up afresh on each call and null when either level is absent; callers that move the state
// clip must ask again afterwards.
rt::Clip* GenericTarget::poseClip() const { return childClip(stateClip(), "s2"); }

// An unknown pose is logged and leaves the picture, the random start and deathID untouched.
void GenericTarget::showPose(const std::string& pose) {
    rt::Clip* s = stateClip();
    if (!s) return;
    if (!s->hasLabel(pose)) {
        rt::DiagLog::write("genericTarget " + name() + ": no pose \"" + pose + "\"");
        return;
    }
    s->gotoAndStop(pose);
    for (const RandomStart& r : kIdleStarts)
        if (r.pose == pose)
            if (auto* p = poseClip()) randomizeAnimBeginning(r.within ? r.within : p->totalFrames());
    if (pose == kReactStart.pose) randomizeAnimBeginning(kReactStart.within);
    // A guard shot while crouching dies crouching.
    if (pose == "reactShootCrouchSide") deathID = "guardDeathCrouching";
    // The choice stays in deathID after the reaction ends, until something else writes it;
    // showDeathPose reads it later.
    if (pose == "reactShootCrouchAtPlayer") deathID = "guardDeathCrouchingFront";
}

// lastDraw changes only when deathID is "default"; a named death leaves the previous draw in
// place.
void GenericTarget::showDeathPose(int32_t& variants, double& lastDraw) {
    rt::Clip* s = stateClip();
    if (s) {
        if (deathID == "default") {
            // 1, 2 or 3 with equal chance.
            lastDraw = 1 + rt::Runtime::current().random().below(variants);
            s->gotoAndStop(static_cast<int>(lastDraw));
        } else if (s->hasLabel(deathID)) {
            s->gotoAndStop(deathID);
            // This pose's weapon sits under "w", which appearanceUpdate does not dress, so its
            // frame is set here.
            if (deathID == "guardDeathStanding")
                if (auto* w = childClip(poseClip(), "w")) w->gotoAndStop(mission::lookFrame(*w, wpnID));
        } else {
            rt::DiagLog::write("genericTarget " + name() + ": no death pose \"" + deathID + "\"");
        }
    }
    appearanceUpdate();
}

// Dresses only the pose now showing, and skips a weapon or object clip that the pose lacks.
void GenericTarget::appearanceUpdate() {
    rt::Clip* pose = poseClip();
    if (!pose) return;
    mission::dressPicture(childClip(pose, "face"), faceID, "face");
    mission::dressPicture(childClip(pose, "hat"), hatID, "hat");
    if (auto* w = childClip(pose, "weapon_holder")) w->gotoAndStop(mission::lookFrame(*w, wpnID));
    if (auto* o = childClip(pose, "object")) o->gotoAndStop(mission::lookFrame(*o, objectID));
}

// With maxFrame 25 and a draw of 0.5, 12.5 floors to 12 and play starts at frame 13; the added 1
// is there because frames count from 1.
void GenericTarget::randomizeAnimBeginning(int32_t maxFrame) {
    rt::Clip* pose = poseClip();
    if (!pose) return;
    const int32_t k = static_cast<int32_t>(std::floor(rt::Runtime::current().random().next() * maxFrame));
    pose->gotoAndPlay(std::max(k, 0) + 1);
}

// Looks only at direct children of the current pose, so the answer can change with the pose;
// without a pose it is false.
bool GenericTarget::movieClipChecker(std::string_view mcName) const {
    rt::Clip* pose = poseClip();
    return pose && pose->getChildByName(mcName) != nullptr;
}

}  // namespace scenes
