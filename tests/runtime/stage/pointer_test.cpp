// Geometry, hit tests and pointer routing: transforms down the tree, front-most targets, clicks,
// bubbling, drags and touches.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/stage/shape.h"
#include "runtime/stage/text_field.h"
#include "stage_fixture.h"

namespace rt::test {
namespace {

// Builds small scenes from three symbols, posts pointer and touch input through the fixture, and
// checks which object was hit, what its listeners heard and where it ended up. Each input is
// posted and then carried by one tick, so its events have been delivered and any drag has moved
// before the next line runs. Box has its origin at its top left corner and Dot at its centre.
// Button wraps a Box named face, which gives the tests a target nested inside the object that
// listens.
const char* kLibrary = R"({"symbols": [
  {"name": "Box", "placements": [{"shape": {"kind": "rect", "x": 0, "y": 0, "width": 100, "height": 50, "fill": "#ff0000"}}]},
  {"name": "Dot", "placements": [{"shape": {"kind": "ellipse", "x": -10, "y": -10, "width": 20, "height": 20, "fill": "#00ff00"}}]},
  {"name": "Button", "placements": [{"name": "face", "symbol": "Box"}]}
]})";

class PointerTest : public StageTest {
protected:
    void SetUp() override { load(kLibrary); }
    // The name is set because the trace and some assertions identify objects by it. Each object is
    // added on top of those already on the stage, so where two overlap the later call wins the hit
    // test.
    std::shared_ptr<Clip> put(const std::string& sym, const std::string& name, double x, double y) {
        auto c = make(sym);
        c->setName(name);
        c->setX(x);
        c->setY(y);
        stage().addChild(c);
        return c;
    }
    // Logs each event as tag:type@target, for example stage:click@face. The tag says whose
    // listener ran and the part after @ says what was hit, so bubbling shows as several entries
    // with one target. Both tag and t are captured by value because the listeners outlive this
    // call.
    void listenAll(DisplayObject& o, const std::string& tag) {
        for (const char* t : {events::kMouseDown, events::kMouseUp, events::kClick, events::kTouchBegin,
                              events::kTouchEnd, events::kTouchTap})
            o.addEventListener(t, "trace", [this, tag, t](Event& e) {
                trace.push_back(tag + ":" + t + (e.target ? "@" + e.target->name() : ""));
            });
    }
};

TEST_F(PointerTest, NestedScaleRotationAndMirroringMapToTheStage) {
    auto outer = put("Button", "outer", 100, 100);
    outer->setScaleX(2);
    auto inner = make("Box");
    inner->setRotation(90);
    inner->setX(10);
    outer->addChild(inner);
    // (0,0)-(100,50) rotated 90 degrees spans x -50..0, y 0..100; then x 10, scale 2, offset 100.
    Rect b = inner->bounds();
    // This comes to 20: the left edge at -50 is shifted to -40 by the inner x, doubled to -80 by
    // the outer scale, then offset by 100. The width is the box's height of 50 doubled, while the
    // height stays 100 because only x is scaled.
    EXPECT_NEAR(b.x, 100 + 2 * (10 - 50), 1e-9);
    EXPECT_NEAR(b.width, 100, 1e-9);
    EXPECT_NEAR(b.height, 100, 1e-9);
    auto mirror = put("Box", "mirror", 500, 0);
    mirror->setScaleX(-1);
    // Mirroring about the origin makes the box run left from x 500, so its bounds start at 400 and
    // not at 500.
    EXPECT_NEAR(mirror->bounds().x, 400, 1e-9);
    // The round trip goes through (470, 20) on the stage, so the inverse has to undo the negative
    // scale as well as the offset.
    Point back = mirror->globalToLocal(mirror->localToGlobal({30, 20}));
    EXPECT_NEAR(back.x, 30, 1e-9);
    EXPECT_NEAR(back.y, 20, 1e-9);
}

TEST_F(PointerTest, TouchingEdgesDoNotHitButOverlapsDo) {
    auto a = put("Box", "a", 0, 0);
    auto b = put("Box", "b", 100, 0);
    // a ends at x 100, exactly where b starts. The shared edge has no area and does not count,
    // while the next position overlaps by half a pixel and does.
    EXPECT_FALSE(a->hitTestObject(*b));
    b->setX(99.5);
    EXPECT_TRUE(a->hitTestObject(*b));
}

TEST_F(PointerTest, TheFrontMostVisibleObjectIsTheTargetAlphaZeroIncluded) {
    auto back = put("Box", "back", 0, 0);
    auto front = put("Box", "front", 50, 0);
    // The point lies in both boxes, as back covers x 0 to 100 and front 50 to 150.
    EXPECT_EQ(&stage().targetAt({60, 10}), front.get());
    front->setAlpha(0);
    EXPECT_EQ(&stage().targetAt({60, 10}), front.get());
    front->setVisible(false);
    EXPECT_EQ(&stage().targetAt({60, 10}), back.get());
    // A point over nothing gives the stage itself, so targetAt has an object to return even on
    // empty ground.
    EXPECT_EQ(&stage().targetAt({600, 600}), &stage());
    // The ellipse's corner is outside the shape.
    auto dot = put("Dot", "dot", 300, 300);
    EXPECT_EQ(&stage().targetAt({300, 300}), dot.get());
    // The point is 9 left of and 9 above the centre, about 12.7 away. That is inside the 20 by 20
    // bounding box but beyond the radius of 10.
    EXPECT_EQ(&stage().targetAt({291, 291}), &stage());
}

TEST_F(PointerTest, ACaptionOverAButtonLetsThePressThroughAndNothingSquashedCatchesIt) {
    auto btn = put("Button", "btn", 0, 0);
    TextDef d;
    d.box = {0, 0, 100, 50};
    auto caption = std::make_shared<TextField>(d);
    caption->setText("BUY");
    stage().addChild(caption);  // a sibling on top of the button
    // The caption has not been touched by setMouseEnabled yet, so this checks the default of a
    // text field: the pointer passes through it.
    EXPECT_EQ(stage().targetAt({10, 10}).name(), "face");
    caption->setMouseEnabled(true);
    EXPECT_EQ(&stage().targetAt({10, 10}), caption.get());
    caption->setMouseEnabled(false);
    auto squashed = put("Box", "squashed", 300, 300);
    // A scale of zero leaves no area and no way to map a stage point back into the box, so even
    // its own origin must miss.
    squashed->setScaleX(0);
    EXPECT_EQ(&stage().targetAt({300, 300}), &stage());
    EXPECT_EQ(&stage().targetAt({10, 10}), btn->getChildByName("face"));
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnOneTargetAndBubbles) {
    auto btn = put("Button", "btn", 0, 0);
    auto other = put("Box", "other", 200, 0);
    listenAll(*btn, "btn");
    listenAll(stage(), "stage");
    press(10, 10);
    release(10, 10);
    // The innermost clip under the pointer is the target; the event bubbles through the button.
    EXPECT_EQ(trace, (std::vector<std::string>{"btn:mouseDown@face", "stage:mouseDown@face", "btn:mouseUp@face",
                                               "stage:mouseUp@face", "btn:click@face", "stage:click@face"}));
    trace.clear();
    press(10, 10);
    release(210, 10);  // released elsewhere: no click
    // The button hears no mouseUp because the release landed on other, which has no listener of
    // its own. Only the stage hears it, through bubbling.
    EXPECT_EQ(trace, (std::vector<std::string>{"btn:mouseDown@face", "stage:mouseDown@face", "stage:mouseUp@other"}));
    // With its children closed to the pointer, the button itself is the target.
    btn->setMouseChildren(false);
    trace.clear();
    press(10, 10);
    EXPECT_EQ(trace, (std::vector<std::string>{"btn:mouseDown@btn", "stage:mouseDown@btn"}));
}

TEST_F(PointerTest, AListenerRegisteredTwiceUnderOneKeyRunsOnce) {
    auto btn = put("Button", "btn", 0, 0);
    int n = 0;
    btn->addEventListener(events::kClick, "k", [&](Event&) { ++n; });
    btn->addEventListener(events::kClick, "k", [&](Event&) { ++n; });
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(n, 1);
    // Removal needs just the type and the key, not the function. The count staying at 1 shows that
    // neither of the two registrations is left behind.
    btn->removeEventListener(events::kClick, "k");
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(n, 1);
}

TEST_F(PointerTest, DragKeepsTheGrabOffsetWithinNormalisedBounds) {
    auto box = put("Box", "box", 100, 300);
    // The press lands 10 right of and 10 below the box's origin. That offset is kept for the whole
    // drag, so a pointer at y 320 puts the box at 310.
    press(110, 310);
    box->startDrag(false, Rect{100, 350, 0, -510});  // x locked at 100, y in -160..350
    move(400, 320);
    EXPECT_DOUBLE_EQ(box->x(), 100);
    EXPECT_DOUBLE_EQ(box->y(), 310);
    // The pointer asks for y 990 here and -1010 in the next move. Each is held at the nearer
    // bound.
    move(400, 1000);
    EXPECT_DOUBLE_EQ(box->y(), 350);
    move(400, -1000);
    EXPECT_DOUBLE_EQ(box->y(), -160);
    release(0, 0);  // far away: the drag follows to the release, then ends
    EXPECT_DOUBLE_EQ(box->y(), -10);
    move(400, 320);
    EXPECT_DOUBLE_EQ(box->y(), -10);
}

TEST_F(PointerTest, TouchesCarryIdsAndThePrimaryTouchIsAlsoTheMouse) {
    stage().setTouchPointMode(true);
    auto a = put("Box", "a", 0, 0);
    auto b = put("Box", "b", 300, 0);
    listenAll(*a, "a");
    listenAll(*b, "b");
    // Touch 7 goes down first and is the primary one, so it alone also produces mouse events.
    // Touch 8 yields touch events only.
    input(PointerInput::Kind::TouchBegin, 10, 10, 7);
    input(PointerInput::Kind::TouchBegin, 310, 10, 8);
    // The drag is tied to touch 8, which holds b 10 pixels in from its origin on both axes. Moving
    // that finger to (330, 40) therefore puts b at (320, 30) and leaves a where it was.
    b->startTouchDrag(8);
    input(PointerInput::Kind::TouchMove, 330, 40, 8);
    EXPECT_DOUBLE_EQ(b->x(), 320);
    EXPECT_DOUBLE_EQ(b->y(), 30);
    EXPECT_DOUBLE_EQ(a->x(), 0);
    input(PointerInput::Kind::TouchEnd, 330, 40, 8);
    input(PointerInput::Kind::TouchEnd, 10, 10, 7);
    // For the primary touch the touch event comes before its mouse counterpart, and the tap before
    // mouseUp and click. Touch 8 still taps after its drag because b has followed it and is under
    // the finger at the end.
    EXPECT_EQ(trace, (std::vector<std::string>{"a:touchBegin@a", "a:mouseDown@a", "b:touchBegin@b", "b:touchEnd@b",
                                               "b:touchTap@b", "a:touchEnd@a", "a:touchTap@a", "a:mouseUp@a",
                                               "a:click@a"}));
}

}  // namespace
}  // namespace rt::test
