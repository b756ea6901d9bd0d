// Children: order, moves between parents, stage arrival and departure events.
#include "runtime/stage/container.h"

#include <algorithm>
#include <optional>

#include "runtime/core/errors.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/stage.h"

namespace rt {

// Keeps the ordered list of shared children in step with each child's raw parent pointer and
// on-stage flag. Additions go through attach, which first has an old parent let the child go, and
// removals end in removeChild. Both call listeners midway, and listeners can reshape the tree, so
// the order of their steps matters and positions are looked up afresh. Bounds, drawing and the
// pointer search walk the same list, the pointer search from its end because the last child lies
// on top. The destructor clears the parent pointers because children held elsewhere outlive the
// container.
Container::~Container() {
    for (auto& c : children_) c->setParentInternal(nullptr);
}

namespace {
// The subtree, parent first, kept alive for the walk (listeners may reshape the tree); when
// `onStage` is given, every object in it is marked as on or off the stage on the way.
std::vector<std::shared_ptr<DisplayObject>> subtreeOf(DisplayObject& top, std::optional<bool> onStage = {}) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    std::vector<DisplayObject*> stack{&top};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        if (onStage) o->setOnStageInternal(*onStage);
        // An object that no shared_ptr owns is left out of the list, though its flag is set and
        // its children are still visited.
        if (auto sp = o->weak_from_this().lock()) all.push_back(sp);
        if (auto* c = o->asContainer()) {
            // Pushed in reverse so that the first child is popped first: with children A and B,
            // where A holds A1, the list comes out as top, A, A1, B.
            for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) stack.push_back(it->get());
        }
    }
    return all;
}

void notifyAll(const std::vector<std::shared_ptr<DisplayObject>>& all, const char* type) {
    for (auto& o : all) {
        // A fresh event per object, handed straight to notify: nothing bubbles, and a listener
        // that stops its event does not keep it from the rest.
        Event e;
        e.type = type;
        e.target = o.get();
        e.currentTarget = o.get();
        o->notify(e);
    }
}
}  // namespace

void broadcastDown(DisplayObject& top, const char* type) { notifyAll(subtreeOf(top), type); }

DisplayObject& Container::addChild(std::shared_ptr<DisplayObject> child) {
    DisplayObject& c = *child;
    attach(std::move(child), -1, true);
    return c;
}

DisplayObject& Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    DisplayObject& c = *child;
    attach(std::move(child), index, true);
    return c;
}

void Container::insertChildInternal(std::shared_ptr<DisplayObject> child, int index) {
    attach(std::move(child), index, false);
}

void Container::attach(std::shared_ptr<DisplayObject> child, int index, bool runFirstFrame) {
    if (!child) throw ScriptError("addChild: no child");
    for (const DisplayObject* a = this; a; a = a->parent()) {
        if (a == child.get()) throw ScriptError("addChild: a clip cannot contain itself or an ancestor");
    }
    if (Container* old = child->parent()) {
        if (old == this) {
            // A move within this container only changes the order.
            auto it = std::find(children_.begin(), children_.end(), child);
            // No event is sent and no script runs here. The index counts after the erase: moving A
            // to 2 in [A, B, C] leaves [B, C] with n = 2, so A goes last.
            children_.erase(it);
            int n = static_cast<int>(children_.size());
            int at = (index < 0 || index > n) ? n : index;
            children_.insert(children_.begin() + at, child);
            return;
        }
        // Runs the old parent's removal events and its onChildRemoved hook. Their listeners may
        // change this container too, so the size is read afterwards.
        old->removeChild(*child);
    }
    int n = static_cast<int>(children_.size());
    int at = (index < 0 || index > n) ? n : index;
    children_.insert(children_.begin() + at, child);
    // Set before the events go out, so that a bubbling event reaches this container and listeners
    // find the child in place.
    child->setParentInternal(this);

    Event added;
    added.type = events::kAdded;
    child->dispatchEvent(added);
    // subtreeOf marks the whole subtree before the first listener is called, so a listener on the
    // child can already reach the stage from a grandchild.
    if (onStage()) notifyAll(subtreeOf(*child, true), events::kAddedToStage);
    if (runFirstFrame) {
        if (auto* clip = child->asClip()) clip->runFirstFrameScripts();
    }
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    // The list may hold the last reference, and `child` must stay alive through the events and the
    // erase.
    std::shared_ptr<DisplayObject> keep = *it;
    Event removed;
    removed.type = events::kRemoved;
    // Both removal events go out while the child is still attached and flagged, so listeners can
    // still use its parent and stage().
    keep->dispatchEvent(removed);
    bool wasOnStage = onStage();
    if (wasOnStage) broadcastDown(*keep, events::kRemovedFromStage);
    // Listeners may already have moved or removed it.
    it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) {
        Stage* s = wasOnStage ? stage() : nullptr;
        children_.erase(it);
        keep->setParentInternal(nullptr);
        // Called to clear the flags down the subtree; the returned list is dropped.
        if (keep->onStage()) subtreeOf(*keep, false);
        if (s) s->forgetRemoved(*keep);
        // Skipped when a listener has already taken the child out, since that removal ran the hook
        // itself.
        onChildRemoved(*keep);
    }
    return keep;
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw ScriptError("removeChildAt: index out of range");
    return removeChild(*children_[index]);
}

void Container::removeChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

std::shared_ptr<DisplayObject> Container::childPtr(const DisplayObject& child) const {
    for (auto& c : children_)
        if (c.get() == &child) return c;
    return nullptr;
}

DisplayObject* Container::getChildByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int Container::getChildIndex(const DisplayObject& child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == &child) return i;
    return -1;
}

void Container::setChildIndex(DisplayObject& child, int index) {
    int i = getChildIndex(child);
    if (i < 0) throw ScriptError("setChildIndex: not a child");
    auto keep = children_[i];
    children_.erase(children_.begin() + i);
    int n = static_cast<int>(children_.size());
    // The index counts after the erase and is clamped, so a negative one means the bottom, unlike
    // in addChildAt, where it means the top: -1 for C in [A, B, C] gives [C, A, B].
    children_.insert(children_.begin() + std::clamp(index, 0, n), keep);
}

bool Container::contains(const DisplayObject& o) const {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (p == this) return true;
    return false;
}

Rect Container::localBounds() const {
    Rect r;
    bool any = false;
    for (auto& c : children_) {
        if (!c->visible()) continue;
        Rect cb = c->localBounds();
        if (cb.width == 0 && cb.height == 0) continue;
        Rect m = c->localMatrix().mapRect(cb);
        // The first box replaces the default Rect instead of joining it, so the empty box at the
        // origin does not stretch the result.
        r = any ? r.united(m) : m;
        any = true;
    }
    return r;
}

void Container::collectDraw(DrawList& out, const Matrix& m, const ColorTransform& c) const {
    for (auto& ch : children_) {
        if (!ch->visible()) continue;
        ColorTransform cc = c.concat(ch->colorTransform());
        // A child's plain alpha is kept apart from its colour transform and joins here: 0.8 from
        // the transforms and an alpha of 0.5 give 0.4 for its whole subtree.
        cc.alphaMultiplier *= ch->alpha();
        ch->collectDraw(out, m * ch->localMatrix(), cc);
    }
}

DisplayObject::PointerHit Container::pointerTarget(Point stagePoint, const Matrix& m) {
    // A container that takes nothing itself nor through its children lets the pointer pass through.
    if (!visible() || (!mouseEnabled() && !mouseChildren()) || m.determinant() == 0) return {};
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* ch = children_[i].get();
        PointerHit h = ch->pointerTarget(stagePoint, m * ch->localMatrix());
        if (!h.hit) continue;
        // The target is null when the hit lies on something that takes no pointer events; then
        // this container takes it, if enabled.
        if (mouseChildren() && h.target) return h;
        if (mouseEnabled()) return {true, this};
        // A disabled container's own drawing is transparent: look further down.
    }
    // Own content is tested last because the children lie above it. The determinant check at the
    // top makes the inversion possible.
    if (mouseEnabled() && hitsOwnContent(m.inverted().apply(stagePoint))) return {true, this};
    return {};
}

}  // namespace rt
