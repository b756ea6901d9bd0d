// Small helpers the shell's popup kinds and the player bar share: reaching a named child as a clip
// or a text field, writing a text from the string table in the language's font, and a tween that
// belongs to whoever made it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"

namespace shell::widgets {

inline rt::Clip* clipIn(const rt::Container* parent, std::string_view name) {
    rt::DisplayObject* o = parent ? parent->getChildByName(name) : nullptr;
    return o ? o->asClip() : nullptr;
}

inline rt::TextField* textIn(const rt::Container* parent, std::string_view name) {
    return parent ? dynamic_cast<rt::TextField*>(parent->getChildByName(name)) : nullptr;
}

// A one-line label too wide for its box steps its size down, to 60% of the field's own at the
// least, so that a long language keeps it on its button. The next text starts again from the
// field's own size.
inline void fitLabel(rt::TextField& field) {
    if (field.wordWrap() || field.autoSize() != rt::AutoSize::None) return;
    const double full = field.defaultTextFormat().size;
    const double room = field.box().width - 4;  // the 2 px gutter either side
    for (double size = full; field.textWidth() > room && size - 1 >= full * 0.6;) {
        rt::TextFormat smaller;
        smaller.size = --size;
        field.setTextFormat(smaller);
    }
}

// A text in the loaded language's font; a button's label lets a press through to its button and
// shrinks to fit it.
inline void setText(GameRoot& root, rt::TextField* field, std::string_view text, bool buttonLabel = false) {
    if (!field) return;
    field->setText(text);
    root.adjustTextField(*field);
    if (buttonLabel) {
        field->setMouseEnabled(false);
        fitLabel(*field);
    }
}

inline void setText(GameRoot& root, const rt::Container* parent, std::string_view name, std::string_view text,
                    bool buttonLabel = false) {
    setText(root, textIn(parent, name), text, buttonLabel);
}

// The text of a string-table key ("l77").
inline void setKey(GameRoot& root, const rt::Container* parent, std::string_view name, std::string_view key,
                   bool buttonLabel = false) {
    setText(root, parent, name, root.getString(key), buttonLabel);
}

inline void setScale(rt::DisplayObject& o, double s) {
    o.setScaleX(s);
    o.setScaleY(s);
}

inline rt::PropMap scaled(double s) { return {{"scaleX", s}, {"scaleY", s}}; }

// A tween of the tweening package that the owner stops at its clean-up.
inline rt::TweenRef tween(rt::Owner& owner, rt::DisplayObject& target, double seconds, rt::PropMap props,
                          rt::EaseCurve ease, std::function<void()> done = {}) {
    rt::TweenOptions options;
    options.ease = std::move(ease);
    options.onComplete = std::move(done);
    return owner.track(
        rt::Runtime::current().tweens().to(target.shared_from_this(), seconds, std::move(props), std::move(options)));
}

}  // namespace shell::widgets
