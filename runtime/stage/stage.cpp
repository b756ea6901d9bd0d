// Pointer routing, drags and the tree walks of a tick.
#include "runtime/stage/stage.h"

#include <algorithm>

#include "runtime/stage/clip.h"
#include "runtime/stage/runtime.h"

namespace rt {

namespace {
// Turns pointer input into bubbling events, moves dragged objects and walks the tree for
// enter-frame and timelines. Each input finds the target under the point at that moment; press and
// touch targets are remembered weakly, so that a click or tap goes out only if the release lands
// on the same object. The first touch down while no other leads becomes the primary one and also
// drives the mouse path, after its own touch event. Drags are kept apart for the mouse and for
// each touch id, and follow the pointer before listeners hear of the move.
enum MouseKind { kPress, kMove, kRelease };

// Parent first, over a snapshot: scripts and listeners may reshape the tree while it is walked,
// and an object that has left the stage meanwhile is skipped with its subtree.
// The snapshots live in buffers kept from tick to tick, one per depth, so a steady tick allocates
// nothing.
template <class F>
void walkOnStage(DisplayObject& o, F& visit, size_t depth = 0) {
    static thread_local std::vector<std::vector<std::shared_ptr<DisplayObject>>> buffers;
    visit(o);
    auto* c = o.asContainer();
    if (!c || c->numChildren() == 0) return;
    if (buffers.size() <= depth) buffers.resize(depth + 1);
    auto& kids = buffers[depth];
    // With three children already listed by an outer walk, a nested one starts at base 3 and
    // leaves the first three alone.
    size_t base = kids.size();  // a nested walk at this depth (a script's own walk) appends after us
    kids.insert(kids.end(), c->children().begin(), c->children().end());
    size_t end = kids.size();
    for (size_t i = base; i < end; ++i) {
        // Looked up afresh through buffers, since a deeper or nested walk may have grown either
        // vector and left kids dangling. The shared pointer in the buffer keeps the child alive
        // during its visit.
        DisplayObject* k = buffers[depth][i].get();
        if (k->parent() == c && k->onStage()) walkOnStage(*k, visit, depth + 1);
    }
    // Drops only this walk's entries and releases the children it held; the capacity stays for the
    // next tick.
    buffers[depth].resize(base);
}
}  // namespace

Stage::Stage(double width, double height) : width_(width), height_(height) { setOnStageInternal(true); }

DisplayObject& Stage::targetAt(Point p) {
    PointerHit h = Container::pointerTarget(p, Matrix{});
    // A point that hits nothing goes to the stage itself, so every pointer event has a target.
    return h.target ? *h.target : *this;
}

void Stage::pointerEvent(DisplayObject& target, const char* type, Point p, int touchId, bool primary) {
    Event e;
    e.type = type;
    e.bubbles = true;
    e.target = &target;
    e.stageX = p.x;
    e.stageY = p.y;
    e.touchId = touchId;
    e.primaryTouch = primary;
    target.dispatchEvent(e);
}

void Stage::followDrag(Drag& d, Point p) {
    auto o = d.object.lock();
    // An object that has died or has no parent has no space to be placed in, so the drag does
    // nothing.
    if (!o || !o->parent()) return;
    Point local = o->parent()->globalToLocal(p);
    double x = d.lockCenter ? local.x : local.x + d.offset.x;
    double y = d.lockCenter ? local.y : local.y + d.offset.y;
    if (d.bounds) {
        // std::clamp needs a low bound that isn't above the high one, hence the normalizing first.
        Rect b = d.bounds->normalized();
        x = std::clamp(x, b.x, b.right());
        y = std::clamp(y, b.y, b.bottom());
    }
    o->setX(x);
    o->setY(y);
}

void Stage::beginDrag(DisplayObject& o, int touchId, bool lockCenter, std::optional<Rect> bounds) {
    Drag d;
    d.object = o.weak_from_this();
    d.lockCenter = lockCenter;
    d.bounds = bounds;
    // A touch id that isn't known falls back to the last mouse position.
    Point at = mouse_;
    if (touchId >= 0) {
        auto t = touchPoints_.find(touchId);
        if (t != touchPoints_.end()) at = t->second;
    }
    if (o.parent()) {
        Point local = o.parent()->globalToLocal(at);
        // Keeps the grabbed spot under the pointer: an object at x 100 grabbed at 120 gets offset
        // -20, so a pointer at 150 puts it at 130.
        d.offset = {o.x() - local.x, o.y() - local.y};
    }
    if (touchId < 0) {
        mouseDrag_ = d;
        // A centred or bounded drag may have to shift the object at once, before the pointer
        // moves.
        if (lockCenter || bounds) followDrag(*mouseDrag_, mouse_);
    } else {
        touchDrags_[touchId] = d;
    }
}

void Stage::endDrag(int touchId) {
    if (touchId < 0) mouseDrag_.reset();
    else touchDrags_.erase(touchId);
}

void Stage::forgetRemoved(DisplayObject& subtree) {
    // A dragged object that no longer exists counts as inside too, so its drag is dropped along
    // with those of the subtree.
    auto inside = [&](const std::weak_ptr<DisplayObject>& w) {
        auto o = w.lock();
        return !o || o.get() == &subtree || (subtree.asContainer() && subtree.asContainer()->contains(*o));
    };
    if (mouseDrag_ && inside(mouseDrag_->object)) mouseDrag_.reset();
    for (auto it = touchDrags_.begin(); it != touchDrags_.end();)
        it = inside(it->second.object) ? touchDrags_.erase(it) : std::next(it);
    // Stream sounds of clips leaving the stage stop with them.
    std::vector<DisplayObject*> stack{&subtree};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        if (auto* clip = o->asClip()) clip->stopStreams();
        if (auto* c = o->asContainer())
            for (auto& ch : c->children()) stack.push_back(ch.get());
    }
}

void Stage::mouse(int kind, Point p) {
    // Stored before any event goes out, because a listener that begins a drag measures its offset
    // from here.
    mouse_ = p;
    if (kind == kMove) {
        if (mouseDrag_) followDrag(*mouseDrag_, p);
        pointerEvent(targetAt(p), events::kMouseMove, p, 0, false);
        return;
    }
    if (kind == kPress) {
        DisplayObject& t = targetAt(p);
        // Held weakly: if the pressed object dies before the release, there is simply no click.
        pressTarget_ = t.weak_from_this();
        pointerEvent(t, events::kMouseDown, p, 0, false);
        return;
    }
    // Release: ends the drag wherever it happens, then up and (on the pressed object) click.
    if (mouseDrag_) {
        followDrag(*mouseDrag_, p);
        mouseDrag_.reset();
    }
    DisplayObject& t = targetAt(p);
    // t is a plain reference and a mouse-up listener may drop the object, so this holds it until
    // the click has been decided.
    auto keep = t.weak_from_this().lock();
    pointerEvent(t, events::kMouseUp, p, 0, false);
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    // The stage test comes after the mouse-up listeners have run: an object they took off the
    // stage gets no click.
    if (pressed && pressed.get() == &t && t.stage() == this) pointerEvent(t, events::kClick, p, 0, false);
}

void Stage::handlePointer(const PointerInput& in) {
    Point p{in.x, in.y};
    switch (in.kind) {
        case PointerInput::Kind::Press: mouse(kPress, p); return;
        case PointerInput::Kind::Move: mouse(kMove, p); return;
        case PointerInput::Kind::Release: mouse(kRelease, p); return;
        case PointerInput::Kind::TouchBegin: {
            // A negative id means no touch leads at present. Later touches that begin while one
            // leads get touch events only.
            bool primary = primaryTouch_ < 0;
            if (primary) primaryTouch_ = in.touchId;
            // Recorded before the events go out, so a drag begun by a listener finds where this
            // touch is.
            touchPoints_[in.touchId] = p;
            DisplayObject& t = targetAt(p);
            touchTargets_[in.touchId] = t.weak_from_this();
            if (touchPointMode_) pointerEvent(t, events::kTouchBegin, p, in.touchId, primary);
            if (primary) mouse(kPress, p);
            return;
        }
        case PointerInput::Kind::TouchMove: {
            bool primary = in.touchId == primaryTouch_;
            touchPoints_[in.touchId] = p;
            auto d = touchDrags_.find(in.touchId);
            if (d != touchDrags_.end()) followDrag(d->second, p);
            if (touchPointMode_) pointerEvent(targetAt(p), events::kTouchMove, p, in.touchId, primary);
            if (primary) mouse(kMove, p);
            return;
        }
        case PointerInput::Kind::TouchEnd: {
            bool primary = in.touchId == primaryTouch_;
            auto d = touchDrags_.find(in.touchId);
            if (d != touchDrags_.end()) {
                followDrag(d->second, p);
                // The drag is over before touch-end listeners run, so one they begin isn't erased
                // here.
                touchDrags_.erase(d);
            }
            DisplayObject& t = targetAt(p);
            auto keep = t.weak_from_this().lock();
            // For a touch that was never begun this makes an empty entry, which locks to null and
            // so gives no tap; the next line removes it.
            auto began = touchTargets_[in.touchId].lock();
            touchTargets_.erase(in.touchId);
            touchPoints_.erase(in.touchId);
            if (touchPointMode_) {
                pointerEvent(t, events::kTouchEnd, p, in.touchId, primary);
                if (began && began.get() == &t && t.stage() == this)
                    pointerEvent(t, events::kTouchTap, p, in.touchId, primary);
            }
            if (primary) {
                // Released before the mouse path runs, so its listeners already find no leading
                // touch.
                primaryTouch_ = -1;
                mouse(kRelease, p);
            }
            return;
        }
    }
}

void Stage::broadcastEnterFrame() {
    auto visit = [](DisplayObject& o) {
        if (!o.hasEventListener(events::kEnterFrame)) return;
        Event e;
        e.type = events::kEnterFrame;
        e.target = &o;
        e.currentTarget = &o;
        // notify() reaches this object's listeners alone; the walk visits each object itself, so
        // nothing needs to bubble.
        o.notify(e);
    };
    walkOnStage(*this, visit);
}

void Stage::advanceTimelines(uint64_t tick) {
    auto visit = [tick](DisplayObject& o) {
        // Parents advance before their children, so children that a clip adds or removes as it
        // advances are seen correctly by the snapshot, which is taken after the visit.
        if (auto* clip = o.asClip()) clip->advance(tick);
    };
    walkOnStage(*this, visit);
}

}  // namespace rt
