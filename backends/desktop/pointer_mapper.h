// SDL mouse and finger events to the stage's pointer input: mapped through the letterbox, presses
// on the bars dropped, and the moves and releases of a press that began on the stage kept wherever
// they go so a drag always ends. Mouse events that SDL made up from touches are ignored (touches
// arrive as touches).
#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "backends/desktop/letterbox.h"

namespace rt::desktop {

// Mirrors rt::PointerInput; kept here so this mapping builds and tests without the runtime.
struct PointerAction {
    enum class Kind { Press, Move, Release, TouchBegin, TouchMove, TouchEnd };
    Kind kind = Kind::Press;
    double x = 0, y = 0;
    int touchId = 0;
};

class PointerMapper {
public:
    std::optional<PointerAction> map(const SDL_Event& event, const Letterbox& letterbox);

    bool mouseDown() const { return mouseDown_; }
    size_t activeTouches() const { return touches_.size(); }

private:
    int touchIdFor(SDL_FingerID finger);

    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> touches_;  // fingers whose touch began on the stage
    int nextFoldedId_ = 1 << 20;
};

}  // namespace rt::desktop
