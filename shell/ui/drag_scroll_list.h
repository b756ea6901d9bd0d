// A panel that the player scrolls along one axis by dragging and flinging, springing back inside
// its resting range. The credits, the shop, the profile and the rifle shop each make one with
// their own settings; everything it starts belongs to it and goes at its clean-up.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/stage/display_object.h"
#include "runtime/stage/owner.h"
#include "runtime/tween/tweens.h"

namespace shell {

// A cover over the list's buttons while it moves, so that a drag taps nothing.
struct DragBlocker {
    double delayMs = 100;  // after a press
    uint32_t tint = 0x000000;
    double opacity = 0;
    double offsetX = 0, offsetY = 0;  // inside the list
};

struct DragScrollSettings {
    enum class Axis { X, Y };
    Axis axis = Axis::Y;
    double margin = -50;          // M: travel = stage extent - list extent + M, never above 0
    double startOvershoot = 50;   // A: how far past the start it may be dragged (100 - A past the end)
    double slideIn = 50;          // S: the list comes in from start - S
    std::optional<DragBlocker> blocker;

    static DragScrollSettings credits();
    static DragScrollSettings shop();
    static DragScrollSettings profile(double listWidth);
    static DragScrollSettings rifleShop();
};

class DragScrollList {
public:
    // Seconds of the fling and the spring-back; 50 times it is the spring-back's delay in ms.
    static constexpr double kTime = 1;
    static constexpr double kSampleMs = 1000;
    static constexpr double kBlockerHideAgainMs = 150;

    // The list keeps its panel alive, so a list that outlives its screen's frame touches nothing freed.
    DragScrollList(rt::DisplayObject& list, DragScrollSettings settings);
    ~DragScrollList();
    DragScrollList(const DragScrollList&) = delete;
    DragScrollList& operator=(const DragScrollList&) = delete;

    // Bounds from where the list stands now, the press listener, and the slide-in.
    void CalcForDragMenu();
    // A press on the list starts the drag; a release anywhere, or the app losing the player
    // (a phone takes the touch away from a game it interrupts), ends it.
    void drag();
    void drop();
    void trackX();
    void regX();
    void easeOut();
    void easeToStartPoint();
    void easeToStartPointRight();
    // Stops the press, release, per-frame and app listeners, the sampling, the tween, the pending
    // spring-back and the blocker's timers, and hides the blocker.
    void cleanUp();

    double startPosition() const { return start_; }
    int32_t travel() const { return menuRectangleMoveMentWidth; }
    double position() const;
    bool dragging() const { return dragging_; }
    bool tweening() const { return myMenuTween.active(); }
    const rt::DisplayObject* blocker() const { return blocker_.get(); }
    // What is still owned, for tests of the clean-up.
    size_t ownedCount() const { return owner_.ownedCount(); }

    double currentYPos = 0, prevYPos = 0, velocity = 0, startPos = 0, endPos = 0;
    int32_t menuRectangleMoveMentWidth = 0;

private:
    void setPosition(double v);
    void moveTo(double end);
    void showBlocker(bool on);
    const char* prop() const;

    std::shared_ptr<rt::DisplayObject> keep_;
    rt::DisplayObject& list_;
    DragScrollSettings settings_;
    double start_ = 0;
    bool dragging_ = false;
    rt::TweenRef myMenuTween;
    int32_t myTimeoutEase = 0;
    int32_t regXinterval = 0;
    std::shared_ptr<rt::DisplayObject> blocker_;
    rt::Owner owner_;
};

}  // namespace shell
