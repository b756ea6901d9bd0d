// The base of everything on the stage: a transform, a colour, visibility, bounds, hit tests and
// events. Objects are shared; a parent holds its children and a child knows its parent.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/color_transform.h"
#include "runtime/core/geometry.h"
#include "runtime/stage/draw_list.h"
#include "runtime/stage/event_dispatcher.h"
#include "runtime/tween/tweenable.h"

namespace rt {

class Clip;
class Container;
class Stage;

class DisplayObject : public EventDispatcher, public Tweenable, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Cheap kind checks for the tree walks of every tick (no RTTI on the hot path).
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    virtual bool isStage() const { return false; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Container* parent() const { return parent_; }
    // The stage when this object is on it, else null.
    Stage* stage() const;
    bool onStage() const { return onStage_; }
    // The topmost ancestor below the stage (or the topmost ancestor when off the stage).
    DisplayObject* root();

    // Transform. A write from code stops the timeline's keys for this object.
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v) { x_ = v; keysStopped_ = true; }
    void setY(double v) { y_ = v; keysStopped_ = true; }
    void setScaleX(double v) { scaleX_ = v; keysStopped_ = true; }
    void setScaleY(double v) { scaleY_ = v; keysStopped_ = true; }
    void setRotation(double v);
    void setAlpha(double v) { alpha_ = v; keysStopped_ = true; }
    void setVisible(bool v) { visible_ = v; }
    // Width and height in the parent's space; setting one scales the object.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    const ColorTransform& colorTransform() const { return color_; }
    void setColorTransform(const ColorTransform& c) { color_ = c; colorByCode_ = true; }

    // Whether this object itself may be the target of pointer events.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    Matrix localMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }
    Matrix stageMatrix() const;  // own space to stage pixels
    Point localToGlobal(Point p) const { return stageMatrix().apply(p); }
    Point globalToLocal(Point p) const { return stageMatrix().inverted().apply(p); }

    // Bounds in own space, children included; empty when there is nothing to draw.
    virtual Rect localBounds() const { return {}; }
    // Bounds in the space of `space` (the stage when null).
    Rect bounds(const DisplayObject* space = nullptr) const;
    // Axis-aligned stage boxes overlap strictly (touching edges do not hit).
    bool hitTestObject(const DisplayObject& other) const;
    // A stage point inside the stage bounds, or inside the drawn shapes when shapeFlag is set.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    // Dragging by the mouse, or by one touch point, within optional bounds in the parent's space
    // (negative extents are normalised; a zero extent locks that axis). The grab offset is kept
    // unless lockCenter. A release ends the drag wherever it happens.
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();
    void startTouchDrag(int touchId, bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopTouchDrag(int touchId);

    // Tweenable: "x", "y", "scaleX", "scaleY", "rotation", "alpha", "width", "height".
    double tweenGet(std::string_view prop) const override;
    void tweenSet(std::string_view prop, double value) override;

    // Dispatches the event at this object, bubbling up the parents when it bubbles.
    void dispatchEvent(Event& event);

    // Internal: the timeline and the stage.
    bool keysStopped() const { return keysStopped_; }
    bool colorByCode() const { return colorByCode_; }
    void applyTimelineKey(double x, double y, double sx, double sy, double rot, double alpha);
    void applyTimelineColor(const ColorTransform& c) { color_ = c; }
    virtual void collectDraw(DrawList& out, const Matrix& m, const ColorTransform& c) const;
    // What lies under a stage point: whether anything of this subtree is hit, and the front-most
    // object in it that takes pointer events (null when the hit is on something that takes none,
    // such as a shape, so that an enabled ancestor takes it).
    struct PointerHit {
        bool hit = false;
        DisplayObject* target = nullptr;
    };
    virtual PointerHit pointerTarget(Point stagePoint, const Matrix& m);
    // Whether a point in own space lies on what this object draws (children excluded).
    virtual bool hitsOwnContent(Point /*local*/) const { return false; }
    void setParentInternal(Container* p) { parent_ = p; }
    void setOnStageInternal(bool on) { onStage_ = on; }

protected:
    void onListenerAdded(std::string_view type) override;

private:
    std::string name_;
    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool keysStopped_ = false;
    bool colorByCode_ = false;
    bool onStage_ = false;
    ColorTransform color_;
};

}  // namespace rt
