// A display object with children, drawn in order (the last on top). Children are held shared;
// adding a child that is already elsewhere moves it; adding an ancestor is refused.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/stage/display_object.h"

namespace rt {

class Container : public DisplayObject {
public:
    ~Container() override;

    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }

    // The child, placed on top (or at the index). A clip made by code runs its first frame's script
    // when it is first added. Throws ScriptError for this object itself or one of its ancestors.
    DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Removes the child (nothing when it is not a child); returns it.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    std::shared_ptr<DisplayObject> childPtr(const DisplayObject& child) const;
    // The first child with the name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    template <class T>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject& child) const;  // -1 when not a child
    void setChildIndex(DisplayObject& child, int index);
    bool contains(const DisplayObject& o) const;  // this object or a descendant
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rect localBounds() const override;
    void collectDraw(DrawList& out, const Matrix& m, const ColorTransform& c) const override;
    PointerHit pointerTarget(Point stagePoint, const Matrix& m) override;

    // Internal: inserts without running first-frame scripts (the timeline runs them in order).
    void insertChildInternal(std::shared_ptr<DisplayObject> child, int index);

protected:
    // Hook for subclasses when a child of theirs leaves (the timeline forgets its placement).
    virtual void onChildRemoved(DisplayObject& /*child*/) {}

private:
    void attach(std::shared_ptr<DisplayObject> child, int index, bool runFirstFrame);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

// Sends an event to an object and every descendant, parent first (added/removed from the stage).
void broadcastDown(DisplayObject& top, const char* type);

}  // namespace rt
