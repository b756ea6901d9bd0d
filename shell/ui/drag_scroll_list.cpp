// The drag-scroll list. Positions are told along its axis: the list rests between start + travel
// (travel is 0 or negative) and start, and moving it towards start + travel shows its later content.
#include "shell/ui/drag_scroll_list.h"

#include <cmath>
#include <memory>

#include "runtime/core/geometry.h"
#include "runtime/library/symbol.h"
#include "runtime/stage/container.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/shape.h"
#include "runtime/stage/stage.h"

namespace shell {

// Scrolls a panel by drag and fling, with one body of code for both axes that reads and writes the
// position by property name. CalcForDragMenu comes first: it measures the range and starts to
// listen for a press. A press leads to drag, which samples the position, and a release to drop,
// which hands over to easeOut for the fling and, where that would leave the range, a spring-back.
// Listeners, timers and tweens sit with one owner that cleanUp empties, and CalcForDragMenu begins
// with that clean-up, so it can be run again when the contents change.
DragScrollSettings DragScrollSettings::credits() { return {}; }

DragScrollSettings DragScrollSettings::shop() {
    DragScrollSettings s;
    s.axis = Axis::X;
    s.blocker = DragBlocker{100, 0x000000, 0, -160, -240};
    return s;
}

// A list 300 wide puts the cover at x 130 (300 / 2 - 20). The overshoot of 20 at the start leaves
// 80 past the end.
DragScrollSettings DragScrollSettings::profile(double listWidth) {
    DragScrollSettings s;
    s.margin = 50;
    s.startOvershoot = 20;
    s.slideIn = 10;
    s.blocker = DragBlocker{100, 0x000000, 0.1, listWidth / 2 - 20, -50};
    return s;
}

// Differs from the shop in the cover alone, which comes 50 ms later and sits at another height.
DragScrollSettings DragScrollSettings::rifleShop() {
    DragScrollSettings s;
    s.axis = Axis::X;
    s.blocker = DragBlocker{150, 0x000000, 0, -160, -70};
    return s;
}

// The panel must already be held by a shared pointer. Nothing moves or listens until
// CalcForDragMenu.
DragScrollList::DragScrollList(rt::DisplayObject& list, DragScrollSettings settings)
    : keep_(list.shared_from_this()), list_(list), settings_(settings) {}

// The owner's callbacks hold `this`, so they have to go before the members do.
DragScrollList::~DragScrollList() { cleanUp(); }

const char* DragScrollList::prop() const { return settings_.axis == DragScrollSettings::Axis::Y ? "y" : "x"; }

double DragScrollList::position() const { return list_.tweenGet(prop()); }

void DragScrollList::setPosition(double v) { list_.tweenSet(prop(), v); }

void DragScrollList::CalcForDragMenu() {
    cleanUp();  // also hides the blocker, which must not count in the list's own extent
    const bool y = settings_.axis == DragScrollSettings::Axis::Y;
    rt::Stage* stage = list_.stage();
    // The fixed sizes stand in when the list is not on a stage.
    const double stageExtent = stage ? (y ? stage->stageHeight() : stage->stageWidth()) : (y ? 640 : 1136);
    const rt::Rect own = list_.bounds(list_.parent());
    const double extent = y ? own.height : own.width;
    // Wherever the list stands becomes its start, so a call while it is displaced shifts the whole
    // range.
    start_ = position();
    // On a 640 stage with margin -50, a list of 1000 gets 640 - 1000 - 50 = -410. One of 400 would
    // get 190, which the next line turns into 0: it has nothing to scroll.
    menuRectangleMoveMentWidth = static_cast<int32_t>(std::trunc(stageExtent - extent + settings_.margin));
    if (menuRectangleMoveMentWidth > 0) menuRectangleMoveMentWidth = 0;
    currentYPos = prevYPos = start_;
    velocity = 0;

    if (settings_.blocker) {
        // Made anew at every set-up: the cover is sized to the contents the list holds now.
        rt::Container* c = list_.asContainer();
        // The old cover is taken out before the inner bounds are measured, and so that covers do
        // not pile up in the list.
        if (blocker_ && c && blocker_->parent() == c) c->removeChild(*blocker_);
        const rt::Rect inner = list_.bounds(&list_);
        auto def = std::make_shared<rt::ShapeDef>();
        def->box = {settings_.blocker->offsetX, settings_.blocker->offsetY, inner.width + 20, inner.height + 20};
        def->fill = settings_.blocker->tint;
        def->fillAlpha = settings_.blocker->opacity;
        blocker_ = std::make_shared<rt::Shape>(def);
        blocker_->setVisible(false);
        if (c) c->addChild(blocker_);
    }

    owner_.listen(list_, rt::events::kMouseDown, "drag", [this](rt::Event&) { drag(); });
    // No release comes for a touch the system takes away; losing the app ends the drag instead.
    owner_.listenApp(rt::AppEvents::Kind::Deactivate, "dropOnCancel", [this](const rt::AppEvents::Event&) { drop(); });
    setPosition(start_ - settings_.slideIn);
    moveTo(start_);
}

// The previous tween is killed first, so that two never pull the same property. This is also how a
// spring-back cuts a fling short.
void DragScrollList::moveTo(double end) {
    myMenuTween.kill();
    rt::TweenOptions o;
    o.ease = rt::Ease::QuintOut;
    myMenuTween = owner_.track(rt::Runtime::current().tweens().to(list_.shared_from_this(), kTime,
                                                                   {{prop(), end}}, std::move(o)));
}

void DragScrollList::drag() {
    if (dragging_) return;
    dragging_ = true;
    // Sampled at once as well as by the interval, so a flick shorter than one interval is measured
    // from the press.
    regX();
    regXinterval = owner_.setInterval([this] { regX(); }, kSampleMs);
    if (rt::Stage* stage = list_.stage())
        owner_.listen(*stage, rt::events::kMouseUp, "drop", [this](rt::Event&) { drop(); });
    owner_.listen(list_, rt::events::kEnterFrame, "trackX", [this](rt::Event&) { trackX(); });
    const double a = settings_.startOvershoot;
    // The extent is negative, as the range runs back from its far edge. With start 0, overshoot 50
    // and travel -410 it goes from 50 to 50 - 510 = -460, which is 50 past the end. The other axis
    // gets no extent and stays put.
    const double along = start_ + a, extent = menuRectangleMoveMentWidth - 100.0;
    const rt::Rect range = settings_.axis == DragScrollSettings::Axis::Y
                               ? rt::Rect{list_.tweenGet("x"), along, 0, extent}
                               : rt::Rect{along, list_.tweenGet("y"), extent, 0};
    list_.startDrag(false, range);
    myMenuTween.kill();
    // A spring-back still pending would pull the list out of the player's hand.
    owner_.clearTimer(myTimeoutEase);
    if (settings_.blocker) owner_.setTimeout([this] { showBlocker(true); }, settings_.blocker->delayMs);
}

void DragScrollList::drop() {
    // Both the release and the loss of the app lead here; whichever comes second finds nothing to
    // do.
    if (!dragging_) return;
    dragging_ = false;
    list_.stopDrag();
    if (settings_.blocker) showBlocker(false);
    owner_.clearTimer(regXinterval);
    regXinterval = 0;
    // Read once more, since the list may have moved after the last frame's reading.
    currentYPos = position();
    if (rt::Stage* stage = list_.stage()) owner_.unlisten(*stage, rt::events::kMouseUp, "drop");
    owner_.unlisten(list_, rt::events::kEnterFrame, "trackX");
    easeOut();
    // A short tap leaves the timer that shows the cover pending. With a delay of 100 and a release
    // at 40 ms, it shows at 100 and this hides it at 190. A cover's delay must therefore not
    // exceed kBlockerHideAgainMs.
    if (settings_.blocker) owner_.setTimeout([this] { showBlocker(false); }, kBlockerHideAgainMs);
}

void DragScrollList::trackX() { currentYPos = position(); }

void DragScrollList::regX() { prevYPos = position(); }

void DragScrollList::easeOut() {
    // A distance since the last sample, not a speed: pressed at 0 and let go at -200 within the
    // first second, the list flings on to -400.
    velocity = currentYPos - prevYPos;
    startPos = position();
    endPos = startPos + velocity;
    moveTo(endPos);
    // The spring-back starts 50 ms into the fling, not at its end. With travel -410 and a target
    // of -500, the list soon turns to -410. A target exactly on a bound needs none.
    if (endPos > start_)
        myTimeoutEase = owner_.setTimeout([this] { easeToStartPoint(); }, kTime * 50);
    else if (endPos < start_ + menuRectangleMoveMentWidth)
        myTimeoutEase = owner_.setTimeout([this] { easeToStartPointRight(); }, kTime * 50);
}

void DragScrollList::easeToStartPoint() { moveTo(start_); }

void DragScrollList::easeToStartPointRight() { moveTo(start_ + menuRectangleMoveMentWidth); }

void DragScrollList::showBlocker(bool on) {
    if (blocker_) blocker_->setVisible(on);
}

// Afterwards a press does nothing until CalcForDragMenu is called again. The ids are zeroed so
// that a later clearTimer does not name a timer that is gone.
void DragScrollList::cleanUp() {
    if (dragging_) list_.stopDrag();
    dragging_ = false;
    myMenuTween.kill();
    owner_.clear();
    myTimeoutEase = regXinterval = 0;
    // A cover left showing would keep taking the taps of a list that no longer moves.
    showBlocker(false);
}

}  // namespace shell
