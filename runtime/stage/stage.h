// The stage: the top of the display tree, 1136 x 640 pixels. It turns pointer input into events on
// the front-most object (itself when nothing else is there), keeps drags, and walks the tree for
// the enter-frame and timeline phases of a tick.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "runtime/stage/container.h"

namespace rt {

struct PointerInput;

class Stage : public Container {
public:
    Stage(double width, double height);

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    static Stage* of(const DisplayObject& o) { return o.stage(); }
    bool isStage() const override { return true; }

    // Touch-point mode: touches also arrive as touch events with their ids (the primary touch is
    // always the mouse as well).
    bool touchPointMode() const { return touchPointMode_; }
    void setTouchPointMode(bool on) { touchPointMode_ = on; }

    Point mousePosition() const { return mouse_; }

    void handlePointer(const PointerInput& input);
    // Phase 4: enter-frame listeners of every object on the stage, parent first.
    void broadcastEnterFrame();
    // Phase 5: every playing clip on the stage advances one frame, parent first.
    void advanceTimelines(uint64_t tick);

    // The front-most object taking pointer events at a stage point; the stage when nothing does.
    DisplayObject& targetAt(Point p);

    // Internal, from DisplayObject and Container.
    void beginDrag(DisplayObject& o, int touchId, bool lockCenter, std::optional<Rect> bounds);
    void endDrag(int touchId);
    void forgetRemoved(DisplayObject& subtree);

    double width() const override { return width_; }
    double height() const override { return height_; }

private:
    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Point offset;
        std::optional<Rect> bounds;
        bool lockCenter = false;
    };
    void mouse(int kind, Point p);
    void pointerEvent(DisplayObject& target, const char* type, Point p, int touchId, bool primary);
    void followDrag(Drag& d, Point p);

    double width_, height_;
    bool touchPointMode_ = false;
    Point mouse_;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::optional<Drag> mouseDrag_;
    std::map<int, Drag> touchDrags_;
    std::map<int, std::weak_ptr<DisplayObject>> touchTargets_;
    std::map<int, Point> touchPoints_;  // last point of each touch that is down
    int primaryTouch_ = -1;
};

}  // namespace rt
