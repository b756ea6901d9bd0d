// The small shared widgets: each does its one thing when it comes on its frames, so a screen needs
// only to place it. Whatever a widget listens to belongs to it and ends when it leaves the stage.
#include "shell/ui/widgets.h"

#include <string>
#include <utility>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

namespace {

using widgets::clipIn;

constexpr const char* kStageKey = "widget.stage";

// Pictures and captions: they must never catch a press meant for the button or switch beneath.
void letPointerThrough(rt::Clip& clip) {
    clip.setMouseEnabled(false);
    clip.setMouseChildren(false);
}

GameRoot* gameRootOf(rt::DisplayObject& o) { return dynamic_cast<GameRoot*>(o.root()); }

// A caption in the language's font, in its bold face where the art sets the field bold.
void setCaption(GameRoot& root, rt::Container& parent, const char* name, const std::string& text) {
    rt::TextField* field = widgets::textIn(&parent, name);
    if (!field) return;
    field->setText(text);
    root.adjustTextField(*field, field->defaultTextFormat().bold);
}

bool within(const rt::DisplayObject& face, const rt::DisplayObject* target) {
    if (!target) return false;
    if (target == &face) return true;
    const rt::Container* c = face.asContainer();
    return c && c->contains(*target);
}

}  // namespace

// ---- Button shine.

ButtonShine::ButtonShine() {
    letPointerThrough(*this);
    setFrameScript(1, [this] {
        randomNumber = rt::Runtime::current().random().below(kStartDraws);
        // 0 and 1 name no later frame: it plays on from here and reaches the loop by itself.
        if (randomNumber > 1) gotoAndPlay(randomNumber);
        else play();
    });
    setFrameScript(kLoopEnd, [this] { gotoAndPlay(kLoopStart); });
}

// ---- Standard button.

StandardButton::StandardButton() {
    setFrameScript(1, [this] {
        stop();
        listenForPress();
    });
    for (int frame = 2; frame <= 3; ++frame) setFrameScript(frame, [this] { listenForPress(); });
    // Its own stage life, not owned: the button must hear its return to wire itself again.
    addEventListener(rt::events::kRemovedFromStage, kStageKey, [this](rt::Event& e) {
        if (e.target == this) leaveStage();
    });
    addEventListener(rt::events::kAddedToStage, kStageKey, [this](rt::Event& e) {
        if (e.target == this && wired_) listenForPress();
    });
}

void StandardButton::listenForPress() {
    wired_ = true;
    rt::DisplayObject* face = getChildByName(kFace);
    if (!face) return;
    // One key: entering another frame replaces the listener rather than adding one.
    own_.listen(*face, rt::events::kMouseDown, "press", [this](rt::Event&) { press(); });
}

void StandardButton::press() {
    rt::Clip* face = clipIn(this, kFace);
    rt::Stage* s = stage();
    if (!face || !s) return;
    pressed_ = true;
    face->gotoAndPlay(kPressFrame);
    // The stage hears every move and release, wherever the pointer has gone.
    own_.listen(*s, rt::events::kMouseMove, "slideOff", [this](rt::Event& e) {
        rt::DisplayObject* f = getChildByName(kFace);
        if (!f || !within(*f, e.target)) release();
    });
    // Any release ends the press: one off the face after a jump past it (a touch lifted elsewhere)
    // must not leave the face pressed in.
    own_.listen(*s, rt::events::kMouseUp, "release", [this](rt::Event&) { release(); });
}

void StandardButton::release() {
    if (rt::Stage* s = stage()) {
        own_.unlisten(*s, rt::events::kMouseMove, "slideOff");
        own_.unlisten(*s, rt::events::kMouseUp, "release");
    }
    if (!pressed_) return;
    pressed_ = false;
    if (rt::Clip* face = clipIn(this, kFace); face && face->hasLabel(kReleaseLabel)) face->gotoAndPlay(kReleaseLabel);
}

void StandardButton::leaveStage() {
    own_.clear();
    // Back on stage later, it shows its face at rest.
    if (pressed_) {
        pressed_ = false;
        if (rt::Clip* face = clipIn(this, kFace)) face->gotoAndStop(1);
    }
}

// ---- Bullets icon.

BulletsIcon::BulletsIcon() {
    letPointerThrough(*this);
    setFrameScript(1, [this] {
        stop();
        adjustBulletIcon();
    });
    for (int frame = 2; frame <= kLooks; ++frame) setFrameScript(frame, [this] { adjustBulletIcon(); });
}

void BulletsIcon::adjustBulletIcon() {
    if (rt::Clip* picture = clipIn(this, kPicture)) picture->gotoAndStop(currentFrame());
}

// ---- Switch captions.

ToggleCaptions::ToggleCaptions() {
    letPointerThrough(*this);
    setFrameScript(1, [this] {
        stop();
        GameRoot* root = gameRootOf(*this);
        if (!root) return;
        // Each caption's box is the knob's width where the knob rests over it, so a long word
        // shrinks instead of peeking out from under the knob.
        for (const auto& [name, key] : {std::pair{"txt1", "l400"}, std::pair{"txt2", "l399"}}) {
            setCaption(*root, *this, name, root->getString(key));
            if (rt::TextField* field = widgets::textIn(this, name)) widgets::fitLabel(*field);
        }
    });
}

// ---- Level caption.

LevelCaption::LevelCaption() {
    letPointerThrough(*this);
    setFrameScript(1, [this] { showLevel(); });
    addEventListener(rt::events::kAddedToStage, kStageKey, [this](rt::Event& e) {
        if (e.target == this && shown_) showLevel();
    });
}

void LevelCaption::showLevel() {
    shown_ = true;
    GameRoot* root = gameRootOf(*this);
    if (!root) return;
    setCaption(*root, *this, "lvl_txt", root->getString("l60") + " " + std::to_string(root->getLevelfromXP(root->xp)));
}

// ---- Loading animation.

LoadingAnimation::LoadingAnimation() {
    letPointerThrough(*this);
    setFrameScript(1, [this] {
        stop();
        const char* bars[kBars] = {"b1", "b2", "b3", "b4"};
        for (int i = 0; i < kBars; ++i)
            if (rt::Clip* bar = clipIn(this, bars[i])) bar->gotoAndPlay(kStartFrames[i]);
    });
}

void registerWidgetClasses() {
    rt::ClassRegistry::add<ButtonShine>(ButtonShine::kSymbol);
    rt::ClassRegistry::add<StandardButton>(StandardButton::kSymbol);
    rt::ClassRegistry::add<BulletsIcon>(BulletsIcon::kSymbol);
    rt::ClassRegistry::add<ToggleCaptions>(ToggleCaptions::kSymbol);
    rt::ClassRegistry::add<LevelCaption>(LevelCaption::kSymbol);
    rt::ClassRegistry::add<LoadingAnimation>(LoadingAnimation::kSymbol);
}

void unregisterWidgetClasses() {
    for (const char* c : {ButtonShine::kSymbol, StandardButton::kSymbol, BulletsIcon::kSymbol, ToggleCaptions::kSymbol,
                          LevelCaption::kSymbol, LoadingAnimation::kSymbol})
        rt::ClassRegistry::remove(c);
}

}  // namespace shell
