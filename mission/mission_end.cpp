// The result check, the end of a contract and the mission's clean-up.
#include "mission/mission_end.h"

#include <memory>

#include "mission/firing.h"
#include "mission/hit_test.h"
#include "mission/mission_score.h"
#include "mission/mission_setup.h"
#include "mission/scene_side.h"
#include "mission/scope.h"
#include "runtime/core/errors.h"
#include "runtime/core/value.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/sound/sound.h"

namespace mission {

namespace {

// A timer step that finds the root again, or does nothing once it is gone.
template <class F>
std::function<void()> onRoot(shell::GameRoot& root, F fn) {
    // The timer keeps no shared reference to the root, so a pending step cannot hold it in memory.
    // What fn itself captures is not checked: a MissionEnd captured there must outlive the timer.
    std::weak_ptr<rt::DisplayObject> weak = root.weak_from_this();
    return [weak, fn] {
        if (auto r = std::static_pointer_cast<shell::GameRoot>(weak.lock())) fn(*r);
    };
}

// An id of 0 or less counts as no timer, so callers may pass slots that were never filled.
void cancel(int32_t id) {
    if (id > 0 && rt::Runtime::exists()) rt::Runtime::current().scheduler().clear(id);
}

}  // namespace

// Until this has run, setup_ is null and both the check's start and the terminator return early.
// Only the address is kept, so the set-up must outlive its use here.
void MissionEnd::begin(MissionSetup& setup) {
    setup_ = &setup;
    ended_ = false;
    calls.clear();
}

void MissionEnd::startResultCheck(shell::GameRoot& root) {
    calls.push_back("startResultCheck");
    // Once the contract has ended, a bullet in the fade finds the result no second time.
    if (ended_ || !setup_) return;
    rt::Owner& scope = *setup_->scope();
    // Clearing first keeps a single check running. Without it each bullet would add another
    // repeating timer and the id of the one before would be lost.
    scope.clearTimer(static_cast<int32_t>(root.checkResultsInterval));
    root.checkResultsInterval = static_cast<uint32_t>(
        scope.setInterval(onRoot(root, [this](shell::GameRoot& r) { checkResults(r); }), root.checkResultsTime));
}

void MissionEnd::adjustResultsTime(shell::GameRoot& root, double frames) {
    calls.push_back("adjustResultsTime " + rt::toText(frames));
    const double rate = root.frameRateValue > 0 ? root.frameRateValue : 50;
    // 150 frames at a rate of 50 make 3000 ms, at 60 they make 2500. A check already running keeps
    // its old period until startResultCheck is called again.
    root.checkResultsTime = rt::toInt32(frames * 1000 / rate);
}

void MissionEnd::checkResults(shell::GameRoot& root) {
    if (ended_) return;
    // The scene goes first, so a result it sets in this very check ends the contract now and not a
    // period later.
    if (SceneSide* scene = findSceneSide(root)) scene->checkWinningCondition();
    if (root.missionResult) missionTerminator(root);
}

void MissionEnd::missionTerminator(shell::GameRoot& root) {
    if (ended_ || !setup_) return;
    // Set before the count, because calcExtraScoreStats adds to running totals: a second pass
    // would count every kill twice.
    ended_ = true;
    calls.push_back("missionTerminator " + root.missionResult.value_or(""));
    calcExtraScoreStats(root);
    rt::Owner& scope = *setup_->scope();
    scope.clearTimer(static_cast<int32_t>(root.checkResultsInterval));
    if (auto* fade = root.getChildByName("fadeout_mc"); fade && fade->asClip()) fade->asClip()->gotoAndPlay(2);
    root.missionCleanUpInterval = static_cast<uint32_t>(
        scope.setTimeout(onRoot(root, [this](shell::GameRoot& r) { leaveMission(r); }), 500));
}

void MissionEnd::leaveMission(shell::GameRoot& root) {
    // The clean-up finds the buttons and zoom_holder by name on the root, so it comes before the
    // jump that leaves the mission.
    cleanUpMission_total(root);
    if (rt::Audio* audio = rt::Runtime::current().services().audio) shell::stopAllSounds(root, *audio);
    root.gotoAndPlay(1, "Results");
}

void MissionEnd::cleanUpMission_total(shell::GameRoot& root) {
    root.setCrashTags("cleanUpMission_total");
    calls.push_back("cleanUpControls");
    cleanUpControls(root);
    calls.push_back("cleanUpMain");
    cleanUpMain(root);

    calls.push_back("unbind controls");
    if (setup_) {
        // Phones drop the touch listener and other platforms the mouse one; the button's name is
        // also the listener's key.
        const bool phone = root.platform == "iOS" || root.platform == "Android";
        const char* type = phone ? rt::events::kTouchBegin : rt::events::kMouseDown;
        for (const char* name : {"fire_btn", "reload_btn", "btn_powerup_spotter", "btn_powerup_breath", "btn_powerup_power"})
            if (rt::DisplayObject* button = root.getChildByName(name)) setup_->scope()->unlisten(*button, type, name);
    }
    calls.push_back("removeZoomHandler");
    removeZoomHandler(root);

    calls.push_back("clear check and leave timers");
    cancel(static_cast<int32_t>(root.checkResultsInterval));
    cancel(static_cast<int32_t>(root.missionCleanUpInterval));

    calls.push_back("killAll");
    rt::Runtime::current().tweens().killAll();

    calls.push_back("targetArray null");
    // calcExtraScoreStats walks this list, so it may go only after missionTerminator has counted.
    // A count from here on returns at once.
    root.targetArray = std::nullopt;

    calls.push_back("clearAllIntervals");
    root.clearAllIntervals();

    // What is left of the mission's own (listeners, one-shots outside the sweep) goes with it.
    if (setup_) setup_->clearScope();
}

void MissionEnd::cleanUpMain(shell::GameRoot& root) {
    root.setCrashTags("cleanUpMain");
    // The null at index 0 is a filler that makes each index match the number in the slot's name;
    // the loop starts at 1 and never reads it.
    rt::Value* const slots[] = {nullptr,          &root.myTimeout1,  &root.myTimeout2,  &root.myTimeout3,
                                &root.myTimeout4,  &root.myTimeout5,  &root.myTimeout6,  &root.myTimeout7,
                                &root.myTimeout8,  &root.myTimeout9,  &root.myTimeout10, &root.myTimeout11,
                                &root.myTimeout12, &root.myTimeout13, &root.myTimeout14};
    calls.push_back("cancel killTweenTimeout");
    cancel(static_cast<int32_t>(root.killTweenTimeout));
    for (int n = 1; n <= 14; ++n) {
        calls.push_back("cancel myTimeout" + std::to_string(n));
        const rt::Value& id = *slots[n];
        // A slot that holds no number is skipped, but its line is already in calls, so the trace
        // lists all 14 either way.
        if (id.isNumeric()) cancel(rt::toInt32(id.asNumber()));
    }
    calls.push_back("cancel hitpopupTimeout");
    cancel(static_cast<int32_t>(root.hitpopupTimeout));
    calls.push_back("removehitpopups");
    removehitpopups(root);
}

void MissionEnd::cleanUpControls(shell::GameRoot& root) {
    if (setup_) setup_->firing().cleanUpControls(root);
}

void MissionEnd::removeZoomHandler(shell::GameRoot& root) {
    // The cast gives null both for a missing zoom_holder and for one of another type, and then
    // nothing is released.
    if (auto* zoom = dynamic_cast<ZoomGui*>(root.getChildByName("zoom_holder"))) zoom->release();
}

void MissionEnd::removehitpopups(shell::GameRoot& root) { HitTest::removehitpopups(root); }

}  // namespace mission
