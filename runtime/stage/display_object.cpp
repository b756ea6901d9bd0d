// Transforms, bounds, hit tests and event bubbling of display objects.
#include "runtime/stage/display_object.h"

#include <cmath>

#include "runtime/core/errors.h"
#include "runtime/stage/container.h"
#include "runtime/stage/stage.h"

namespace rt {

// Places an object in its tree by composing local matrices up the parent chain, and answers size,
// bounds and hit questions from the result. Stage lookups and event bubbling climb the same chain
// of raw parent pointers, which Container maintains along with the on-stage flag. Writes from code
// go through setters that set keysStopped_, while timeline writes bypass them, which keeps the two
// sources apart. Dragging is handed to the stage.
DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    // The flag spares off-stage objects the climb. The isStage test below still matters: during a
    // removal the parent is cleared before the flag, and the top is then not a stage.
    if (!onStage_) return nullptr;
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->isStage() ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_ && !o->parent_->isStage()) o = o->parent_;
    return o;
}

void DisplayObject::setRotation(double v) {
    // Kept in (-180, 180] as the editor shows it.
    if (std::isfinite(v)) {
        // fmod keeps the sign, so one correction by 360 is enough: 270 becomes -90, and -540
        // becomes -180 and then 180. Infinities and NaN skip this and are stored as given.
        v = std::fmod(v, 360.0);
        if (v > 180) v -= 360;
        if (v <= -180) v += 360;
    }
    rotation_ = v;
    keysStopped_ = true;
}

double DisplayObject::width() const { return bounds(parent_).width; }
double DisplayObject::height() const { return bounds(parent_).height; }

void DisplayObject::setWidth(double w) {
    Rect b = localBounds();
    // Scales from the unscaled own width: content 50 wide set to 100 gets scaleX 2, whatever the
    // scale was before. Without any width no scale can help, so nothing changes.
    if (b.width > 0) setScaleX(w / b.width);
}
void DisplayObject::setHeight(double h) {
    Rect b = localBounds();
    if (b.height > 0) setScaleY(h / b.height);
}

Matrix DisplayObject::stageMatrix() const {
    Matrix m = localMatrix();
    // Each parent's matrix goes on the left, so the object's own transform applies first. The
    // stage's matrix is left out; off the stage the climb ends at the topmost ancestor.
    for (const Container* p = parent_; p && !p->isStage(); p = p->parent()) m = p->localMatrix() * m;
    return m;
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Rect local = localBounds();
    Matrix toStage = stageMatrix();
    // Goes through stage space, so `space` may be any object of the same tree, not just an
    // ancestor.
    Matrix m = space ? space->stageMatrix().inverted() * toStage : toStage;
    // An object with nothing to draw still has a position: an empty one at (10, 20) directly on
    // the stage gives {10, 20, 0, 0}.
    if (local.width == 0 && local.height == 0 && local.x == 0 && local.y == 0) {
        Point p = m.apply({0, 0});
        return {p.x, p.y, 0, 0};
    }
    return m.mapRect(local);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return bounds().intersects(other.bounds());
}

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
    if (!shapeFlag) {
        Rect b = bounds();
        // The edges count as inside, but a box without any extent is not hit even at its exact
        // position.
        return sx >= b.x && sx <= b.right() && sy >= b.y && sy <= b.bottom() && !(b.width == 0 && b.height == 0);
    }
    auto* self = const_cast<DisplayObject*>(this);
    // Shape test: anything drawn under the point, regardless of mouse settings.
    struct Probe {
        static bool hits(const DisplayObject& o, Point p, const Matrix& m) {
            // An invisible or flattened object hides its whole subtree from the test; the
            // determinant check also guards the inversion below.
            if (!o.visible() || m.determinant() == 0) return false;
            if (o.hitsOwnContent(m.inverted().apply(p))) return true;
            if (auto* c = o.asContainer()) {
                for (auto& ch : c->children())
                    if (hits(*ch, p, m * ch->localMatrix())) return true;
            }
            return false;
        }
    };
    return Probe::hits(*self, {sx, sy}, stageMatrix());
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    // The id -1 stands for the mouse. Off the stage there is no one to run the drag, so the call
    // does nothing.
    if (Stage* s = stage()) s->beginDrag(*this, -1, lockCenter, bounds);
}
void DisplayObject::stopDrag() {
    // Passes just the pointer id, not this object.
    if (Stage* s = stage()) s->endDrag(-1);
}
void DisplayObject::startTouchDrag(int touchId, bool lockCenter, std::optional<Rect> bounds) {
    if (Stage* s = stage()) s->beginDrag(*this, touchId, lockCenter, bounds);
}
void DisplayObject::stopTouchDrag(int touchId) {
    if (Stage* s = stage()) s->endDrag(touchId);
}

double DisplayObject::tweenGet(std::string_view p) const {
    if (p == "x") return x_;
    if (p == "y") return y_;
    if (p == "scaleX") return scaleX_;
    if (p == "scaleY") return scaleY_;
    if (p == "rotation") return rotation_;
    if (p == "alpha") return alpha_;
    if (p == "width") return width();
    if (p == "height") return height();
    throw ScriptError("no tweenable property " + std::string(p));
}

void DisplayObject::tweenSet(std::string_view p, double v) {
    // Goes through the setters, so a tween stops the timeline's keys, and a rotation is wrapped:
    // setting 270 makes tweenGet return -90.
    if (p == "x") setX(v);
    else if (p == "y") setY(v);
    else if (p == "scaleX") setScaleX(v);
    else if (p == "scaleY") setScaleY(v);
    else if (p == "rotation") setRotation(v);
    else if (p == "alpha") setAlpha(v);
    else if (p == "width") setWidth(v);
    else if (p == "height") setHeight(v);
    else throw ScriptError("no tweenable property " + std::string(p));
}

void DisplayObject::dispatchEvent(Event& event) {
    // Listeners may remove objects from the tree: keep the path alive while it is walked.
    std::vector<std::shared_ptr<DisplayObject>> path;
    // The path is fixed before the first listener runs, so moving the object meanwhile does not
    // change who receives the event.
    if (auto self = weak_from_this().lock()) path.push_back(self);
    if (event.bubbles) {
        for (Container* p = parent_; p; p = p->parent()) {
            if (auto sp = p->weak_from_this().lock()) path.push_back(sp);
        }
    }
    if (!event.target) event.target = this;
    if (path.empty()) {  // not shared (a stack object in a test): this object only
        event.currentTarget = this;
        notify(event);
        return;
    }
    for (auto& o : path) {
        event.currentTarget = o.get();
        o->notify(event);
        // Checked after notify, so stopping spares the ancestors further up, not the current
        // object.
        if (event.stopped) break;
    }
}

void DisplayObject::applyTimelineKey(double x, double y, double sx, double sy, double rot, double alpha) {
    // Written straight to the fields, because the setters would set keysStopped_ and the first key
    // would end the timeline's control. Whether keys are stopped is not checked here, and the
    // rotation is not wrapped.
    x_ = x;
    y_ = y;
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = rot;
    alpha_ = alpha;
}

void DisplayObject::collectDraw(DrawList&, const Matrix&, const ColorTransform&) const {}

DisplayObject::PointerHit DisplayObject::pointerTarget(Point stagePoint, const Matrix& m) {
    // Squashed to nothing (a scale of 0), an object covers no point at all.
    if (!visible() || m.determinant() == 0 || !hitsOwnContent(m.inverted().apply(stagePoint))) return {};
    // A hit without a target still counts: it tells the container that something lies here, so an
    // enabled ancestor can take the event.
    return {true, mouseEnabled() ? this : nullptr};
}

void DisplayObject::onListenerAdded(std::string_view) {}

}  // namespace rt
