// Mouse and finger mapping. Only the left button is a press: the others are not the game's.
#include "backends/desktop/pointer_mapper.h"

#include <limits>

namespace rt::desktop {

namespace {
// Turns one SDL event into at most one stage action, remembering between events whether the left
// button is held and which fingers are down. A press or touch is recorded only if it begins on the
// stage; its later moves and its end are then mapped without a bounds check. Events of unrecorded
// fingers and releases without a recorded press give nothing. Because of this memory, events have
// to be passed in the order they arrive.
PointerAction action(PointerAction::Kind kind, Point p, int touchId = 0) { return {kind, p.x, p.y, touchId}; }
}  // namespace

int PointerMapper::touchIdFor(SDL_FingerID finger) {
    // SDL's finger id stays the touch id when it fits; the rare one that does not gets a fresh id
    // for the length of its touch.
    if (finger >= std::numeric_limits<int>::min() && finger <= std::numeric_limits<int>::max()) {
        return static_cast<int>(finger);
    }
    int id = nextFoldedId_;
    // Made-up ids count up from 1 << 20 and return there after the largest int, so the counter
    // never overflows.
    nextFoldedId_ = nextFoldedId_ == std::numeric_limits<int>::max() ? (1 << 20) : nextFoldedId_ + 1;
    return id;
}

std::optional<PointerAction> PointerMapper::map(const SDL_Event& event, const Letterbox& letterbox) {
    using Kind = PointerAction::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // SDL gives this id to mouse events it makes from touches; letting them through would
            // report one tap as both a press and a touch.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            auto p = letterbox.stagePointAt({double(event.button.x), double(event.button.y)});
            if (!p) break;
            mouseDown_ = true;
            return action(Kind::Press, *p);
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Point window{double(event.motion.x), double(event.motion.y)};
            // A held drag is reported even over the bars, plain hovering only over the stage.
            if (mouseDown_) return action(Kind::Move, letterbox.windowToStage(window));
            if (auto p = letterbox.stagePointAt(window)) return action(Kind::Move, *p);
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (!mouseDown_) break;
            mouseDown_ = false;
            return action(Kind::Release, letterbox.windowToStage({double(event.button.x), double(event.button.y)}));
        }
        case SDL_FINGERDOWN: {
            auto p = letterbox.stagePointAtFinger(event.tfinger.x, event.tfinger.y);
            if (!p) break;
            int id = touchIdFor(event.tfinger.fingerId);
            // Stored so that the moves and the end of this touch carry the same id, even when
            // touchIdFor made it up.
            touches_[event.tfinger.fingerId] = id;
            return action(Kind::TouchBegin, *p, id);
        }
        case SDL_FINGERMOTION: {
            auto it = touches_.find(event.tfinger.fingerId);
            if (it == touches_.end()) break;
            return action(Kind::TouchMove, letterbox.fingerToStage(event.tfinger.x, event.tfinger.y), it->second);
        }
        case SDL_FINGERUP: {
            auto it = touches_.find(event.tfinger.fingerId);
            if (it == touches_.end()) break;
            // Copied out first, since the erase invalidates the iterator.
            int id = it->second;
            touches_.erase(it);
            return action(Kind::TouchEnd, letterbox.fingerToStage(event.tfinger.x, event.tfinger.y), id);
        }
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace rt::desktop
