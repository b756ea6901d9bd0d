// The controls a popup kind's frame wires, shared by the kinds: a button shown and listened to
// through the opening's scope (so its close removes the listener), a button that closes the
// popup, a button on its grey look, and a clean-up that drops what the opening made.
#pragma once

#include <functional>
#include <utility>

#include "runtime/stage/clip.h"
#include "runtime/stage/event.h"
#include "shell/popup_content.h"
#include "shell/popup_scope.h"

namespace shell::controls {

// The named control, made visible; null when the frame has none.
inline rt::DisplayObject* shown(PopupContent& c, const char* name) {
    rt::DisplayObject* o = c.getChildByName(name);
    if (o) o->setVisible(true);
    return o;
}

// Shows or hides the named control, where the frame has it.
inline void setShown(PopupContent& c, const char* name, bool visible) {
    if (rt::DisplayObject* o = c.getChildByName(name)) o->setVisible(visible);
}

// Shown on its first look (its own, not "grey").
inline void showFirstLook(PopupContent& c, const char* name) {
    rt::DisplayObject* o = shown(c, name);
    if (rt::Clip* b = o ? o->asClip() : nullptr) b->gotoAndStop(1);
}

// Shows the control and runs `fn` on its clicks while the opening lasts.
inline void onClick(PopupContent& c, PopupScope& scope, const char* name, const char* key, std::function<void()> fn) {
    if (rt::DisplayObject* b = shown(c, name))
        scope.owner().listen(*b, rt::events::kClick, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

// A button that closes through the holder: the kind's clean-up and the back sound.
inline void closesThePopup(PopupContent& c, PopupScope& scope, const char* name, const char* key = "closeThisWindow") {
    onClick(c, scope, name, key, [&c] { c.closeThisWindow(); });
}

// Shown on its "grey" look, where it has one.
inline void showGrey(PopupContent& c, const char* name) {
    rt::DisplayObject* o = shown(c, name);
    if (rt::Clip* b = o ? o->asClip() : nullptr; b && b->hasLabel("grey")) b->gotoAndStop("grey");
}

// The kind's clean-up drops every listener, timer and tween the opening made.
inline void cleansUpItsOwn(PopupScope& scope) {
    scope.onCleanUp([&scope] { scope.owner().clear(); });
}

}  // namespace shell::controls
