// The in-mission guides' steps on their frames. A guide reaches the mission only through the root:
// its controls by name, the bullseye and the power-up buttons through the sniping neighbour, the
// instructions through the shell's text box.
#include "story/mission_guides.h"

#include <string>

#include "runtime/core/errors.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/stage.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"
#include "shell/ui/text_box.h"

namespace story {

namespace {
// Every instruction slides in to the same height and stays until its guide takes it away.
constexpr double kTextBoxY = 100;
constexpr double kTextBoxSeconds = 10;

// listenOn() and stopListening() both ask here for the event type, so a listener is removed under
// the type it was added with. The platform names are compared exactly, and any other value means
// the mouse.
const char* pressType(const shell::GameRoot& root) {
    const bool phone = root.platform == "iOS" || root.platform == "Android";
    return phone ? rt::events::kTouchBegin : rt::events::kMouseDown;
}
}  // namespace

shell::GameRoot* MissionGuide::game() { return dynamic_cast<shell::GameRoot*>(root()); }

// Called by the holder as it leaves the stage. It can come at any step, so it drops whatever
// listeners are left and takes away a box still showing.
void MissionGuide::tutorialEnded() {
    stop();
    own_.clear();
    removeTextBox();
}

// `boxShown_` records that this guide put up a box, which is what lets removeTextBox() act later.
void MissionGuide::textBox(std::string_view key) {
    shell::GameRoot* r = game();
    if (!r) return;
    shell::tutorialTextBox(*r, r->getString(key), kTextBoxY, kTextBoxSeconds);
    boxShown_ = true;
    // The first dealer gives every instruction; his badge stands beside the box.
    shell::widgets::setKey(*r, shell::widgets::clipIn(this, "speaker"), "txt_name", "l91");
}

// Does nothing unless this guide has a box up, because the shell call is not told whose box to
// remove. Repeated calls are therefore harmless: after tryFreePowerUp() has removed the box,
// tutorialEnded() finds the flag false and returns. Without a root the flag stays set.
void MissionGuide::removeTextBox() {
    shell::GameRoot* r = game();
    if (!r || !boxShown_) return;
    boxShown_ = false;
    shell::removeTextBoxes(*r);
}

// `kStage` is a reserved name that gives the stage itself, so a press anywhere can count; any
// other name is looked up among the root's direct children.
rt::DisplayObject* MissionGuide::control(std::string_view name) {
    shell::GameRoot* r = game();
    if (!r) return nullptr;
    if (name == kStage) return r->stage();
    return r->getChildByName(name);
}

// The control is looked up once. If it is missing, the guide logs that and no listener is added,
// so nothing later picks up a control that appears afterwards. The control's name is also the
// listener's key, which stopListening() must repeat.
void MissionGuide::listenOn(std::string_view name, std::function<void()> step) {
    rt::DisplayObject* target = control(name);
    if (!target) return rt::DiagLog::write("mission guide " + std::string(symbol() ? symbol()->name : "") +
                                           ": no " + std::string(name) + "; the guide waits");
    // control() returns a target only when there is a root, so game() can be dereferenced here.
    own_.listen(*target, pressType(*game()), name, [step = std::move(step)](rt::Event&) { step(); });
}

void MissionGuide::stopListening(std::string_view name) {
    if (rt::DisplayObject* target = control(name)) own_.unlisten(*target, pressType(*game()), name);
}

// The listener goes before the jump, so a second press on the same control cannot restart the next
// part. gotoAndPlay() also sets a guide going again that had stopped to wait, as on frame 314 of
// the first-mission guide.
void MissionGuide::takeStep(std::string_view name, const char* label) {
    stopListening(name);
    gotoAndPlay(label);
}

void MissionGuide::markDone(std::optional<bool> shell::TutorialGuidesRecord::*flag) {
    shell::GameRoot* r = game();
    if (!r) return;
    if (!r->tutorialGuides) r->tutorialGuides = shell::TutorialGuidesRecord{};
    (*r->tutorialGuides).*flag = true;
}

// The root's flag is set before the sniping neighbour is called, so the call finds it already
// true.
void MissionGuide::showBullseye() {
    shell::GameRoot* r = game();
    if (!r) return;
    r->aimBullseyeAssist = true;
    r->sniping().setBullseyeAssist(*r);
}

// Frames and labels of the first-mission guide.
FirstMissionGuide::FirstMissionGuide() {
    // The first part waits for a press anywhere. Until one comes, frame 130 sends the guide back
    // to "replay1"; the press jumps to "part2" instead, and the script on `kPart2` takes the box
    // away.
    setFrameScript(13, [this] {
        listenOn(kStage, [this] { nextTut(); });
        textBox("l178");
    });
    setFrameScript(130, [this] { gotoAndPlay("replay1"); });
    setFrameScript(kPart2, [this] { removeTextBox(); });
    setFrameScript(152, [this] { textBox("l179"); });
    // The zoom control is listened on 20 frames after its instruction appears on 152, so an
    // earlier press does not move the guide on. Frame 271 repeats this part until the press comes.
    setFrameScript(172, [this] { listenOn("zoom_holder", [this] { nextTut2(); }); });
    setFrameScript(271, [this] { gotoAndPlay("replay2"); });
    setFrameScript(kPart3, [this] { removeTextBox(); });
    setFrameScript(297, [this] {
        listenOn("fire_btn", [this] { nextTut3(); });
        textBox("l180");
    });
    // The last wait stands still instead of looping. A shot on frames 297 to 313 jumps straight to
    // "finished", and the arrow is then never switched on by this guide.
    setFrameScript(314, [this] {
        stop();
        showTargetMarker(true);
    });
    // Unlike the distance and wind guides, this one sets no flag when it finishes.
    setFrameScript(kFinished, [this] {
        stop();
        removeTextBox();
        showTargetMarker(false);
    });
}

void FirstMissionGuide::nextTut() { takeStep(kStage, "part2"); }
void FirstMissionGuide::nextTut2() { takeStep("zoom_holder", "part3"); }
void FirstMissionGuide::nextTut3() { takeStep("fire_btn", "finished"); }

// The arrow over the first contract's target, which stands only in that scene.
void FirstMissionGuide::showTargetMarker(bool shown) {
    shell::GameRoot* r = game();
    rt::Clip* sceneHolder = r ? shell::widgets::clipIn(r, "scene_holder") : nullptr;
    rt::Clip* missionHolder = shell::widgets::clipIn(sceneHolder, "mission_holder");
    if (rt::DisplayObject* arrow = missionHolder ? missionHolder->getChildByName("anim_targetIndicator1") : nullptr)
        arrow->setVisible(shown);
}

// The ending shared by the distance and wind guides. The pointer to member says which flag of the
// record belongs to the guide, so one base serves both.
MarkerGuide::MarkerGuide(std::optional<bool> shell::TutorialGuidesRecord::*flag, int finishedFrame) : flag_(flag) {
    setFrameScript(finishedFrame, [this] {
        stop();
        removeTextBox();
        markDone();
    });
}

void MarkerGuide::nextTut3() { takeStep("fire_btn", "finished"); }

DistanceGuide::DistanceGuide() : MarkerGuide(&shell::TutorialGuidesRecord::firstDistance, kFinished) {
    setFrameScript(13, [this] { textBox("l184"); });
    setFrameScript(176, [this] { removeTextBox(); });
    setFrameScript(183, [this] { textBox("l185"); });
    setFrameScript(489, [this] { removeTextBox(); });
    // The flag is set here, before the shot that ends the guide, so leaving the mission from this
    // point on still counts as seen. Marking it again on the finished frame only writes true a
    // second time.
    setFrameScript(497, [this] {
        markDone();
        showBullseye();
    });
    setFrameScript(505, [this] { textBox("l186"); });
    setFrameScript(518, [this] {
        stop();
        listenOn("fire_btn", [this] { nextTut3(); });
    });
}

WindGuide::WindGuide() : MarkerGuide(&shell::TutorialGuidesRecord::firstWind, kFinished) {
    setFrameScript(13, [this] { textBox("l181"); });
    setFrameScript(242, [this] { removeTextBox(); });
    // The wind guide counts as seen from its second instruction, well before the bullseye on 492
    // and the wait for a shot on 671.
    setFrameScript(249, [this] {
        markDone();
        textBox("l182");
    });
    setFrameScript(484, [this] { removeTextBox(); });
    setFrameScript(492, [this] { showBullseye(); });
    setFrameScript(500, [this] { textBox("l183"); });
    // Until the marker has been shown a while, a shot does not end the guide.
    setFrameScript(671, [this] { listenOn("fire_btn", [this] { nextTut3(); }); });
    // A shot between 671 and 688 jumps to "finished" before this stop is reached; otherwise the
    // guide waits here.
    setFrameScript(688, [this] { stop(); });
}

PowerUpGuide::PowerUpGuide() {
    setFrameScript(13, [this] { textBox("l187"); });
    setFrameScript(176, [this] { removeTextBox(); });
    setFrameScript(183, [this] {
        textBox("l188");
        markDone(&shell::TutorialGuidesRecord::powerUps);
    });
    // The old box is removed before the new one is put up; in the reverse order the removal would
    // take "l189" away too. Each button gets a listener under its own name, and the guide stays on
    // this frame.
    setFrameScript(351, [this] {
        removeTextBox();
        stop();
        textBox("l189");
        for (std::string_view button : kButtons) listenOn(button, [this, button] { tryFreePowerUp(button); });
    });
}

// The first button pressed ends the wait on all of them, so only one power-up is filled. Its count
// is raised to its maximum, not added to: with 1 left of a maximum of 3 it becomes 3.
void PowerUpGuide::tryFreePowerUp(std::string_view button) {
    for (std::string_view b : kButtons) stopListening(b);
    shell::GameRoot* r = game();
    if (!r) return;
    if (button == "btn_powerup_spotter") r->spotter_ammo = r->spotter_ammo_max;
    else if (button == "btn_powerup_power") r->power_ammo = r->power_ammo_max;
    else if (button == "btn_powerup_breath") r->breath_ammo = r->breath_ammo_max;
    // Called after the count has changed, so the buttons are not refreshed with the old number.
    r->sniping().powerup_ui_update(*r);
    for (const char* hand : {"hand1", "hand2", "hand3"})
        if (rt::DisplayObject* h = getChildByName(hand)) h->setVisible(false);
    removeTextBox();
}

MissionGuideHolder::MissionGuideHolder() {
    setMouseEnabled(false);
    setMouseChildren(false);
    // Only the holder's own removal ends the guide; an event whose target is another object is
    // ignored.
    setFrameScript(1, [this] {
        stop();
        own_.listen(*this, rt::events::kRemovedFromStage, "tutorialRemoved", [this](rt::Event& e) {
            if (e.target == this) tutorialRemoved();
        });
    });
}

// On a frame with no guide the lookup gives null, the cast passes it on, and nothing more happens.
void MissionGuideHolder::tutorialRemoved() {
    own_.clear();
    if (auto* guide = dynamic_cast<MissionGuide*>(getChildByName("t"))) guide->tutorialEnded();
}

void registerMissionGuides() {
    rt::ClassRegistry::add<MissionGuideHolder>(MissionGuideHolder::kClass);
    rt::ClassRegistry::add<FirstMissionGuide>(FirstMissionGuide::kClass);
    rt::ClassRegistry::add<DistanceGuide>(DistanceGuide::kClass);
    rt::ClassRegistry::add<WindGuide>(WindGuide::kClass);
    rt::ClassRegistry::add<PowerUpGuide>(PowerUpGuide::kClass);
}

// This list must match registerMissionGuides(): a class added only there would stay registered.
void unregisterMissionGuides() {
    for (const char* name : {MissionGuideHolder::kClass, FirstMissionGuide::kClass, DistanceGuide::kClass,
                             WindGuide::kClass, PowerUpGuide::kClass})
        rt::ClassRegistry::remove(name);
}

}  // namespace story
