// The drag-scroll list on the virtual clock: its bounds, the drag range, the fling and the
// spring-back, the slide-in, the blocker's timing and what its clean-up leaves.
#include <gtest/gtest.h>

#include <memory>

#include "popup_test_support.h"
#include "runtime/library/symbol.h"
#include "runtime/stage/container.h"
#include "runtime/stage/shape.h"
#include "runtime/stage/stage.h"
#include "shell/drag_scroll_list.h"

namespace shell::testing {
namespace {

class DragScrollListTest : public PopupTest {
protected:
    // A panel `height` tall at (100, 0), its start position, on the stage of a running game.
    rt::Container& panel(double height, double width = 400) {
        atSafehouse();
        auto def = std::make_shared<rt::ShapeDef>();
        def->box = {0, 0, width, height};
        def->fill = 0x336699;
        auto c = std::make_shared<rt::Container>();
        c->addChild(std::make_shared<rt::Shape>(def));
        c->setX(100);
        host->runtime().stage().addChild(c);
        return *c;
    }
    void settle(rt::Container& c, DragScrollList& list) {
        list.CalcForDragMenu();
        host->tick(60);  // the slide-in
        EXPECT_DOUBLE_EQ(c.y(), 0);
    }
    void pointer(rt::PointerInput::Kind k, double x, double y) {
        host->runtime().post({k, x, y});
        host->tick();
    }
};

TEST_F(DragScrollListTest, ATallCreditsPanelRestsAndDragsWithinItsRanges) {
    rt::Container& c = panel(1000);
    DragScrollList list(c, DragScrollSettings::credits());
    list.CalcForDragMenu();
    EXPECT_EQ(list.travel(), -410);
    EXPECT_DOUBLE_EQ(c.y(), -50);  // comes in from 50 px above
    host->tick(25);
    EXPECT_GT(c.y(), -50);
    EXPECT_LT(c.y(), 0);
    host->tick(26);
    EXPECT_DOUBLE_EQ(c.y(), 0);

    pointer(rt::PointerInput::Kind::Press, 200, 300);
    pointer(rt::PointerInput::Kind::Move, 200, 900);
    EXPECT_DOUBLE_EQ(c.y(), 50);
    pointer(rt::PointerInput::Kind::Move, 200, -900);
    EXPECT_DOUBLE_EQ(c.y(), -460);
    pointer(rt::PointerInput::Kind::Release, 200, -900);
    EXPECT_FALSE(list.dragging());
}

struct Release {
    const char* what;
    double moveBefore;  // where the drag stands a second before the release (the last sample)
    double moveLast;    // then, just before release
    double restsAt;
};

// Offsets from the start position P; the panel is 1000 px, so P + T = -410.
TEST_F(DragScrollListTest, ReleasesFlingAndSpringBackIntoTheRestingRange) {
    for (const Release& r : {Release{"still at P+30 springs to P", 30, 30, 0},
                             Release{"a 120 px fling past the end springs to P+T", -350, -470, -410},
                             Release{"10 px towards the end stops 10 px short", -380, -390, -400}}) {
        SCOPED_TRACE(r.what);
        rt::Container& c = panel(1000);
        DragScrollList list(c, DragScrollSettings::credits());
        settle(c, list);
        pointer(rt::PointerInput::Kind::Press, 200, 300);
        pointer(rt::PointerInput::Kind::Move, 200, 300 + r.moveBefore);
        host->tick(50);  // a sample a second later
        pointer(rt::PointerInput::Kind::Move, 200, 300 + r.moveLast);
        const double at = c.y();
        pointer(rt::PointerInput::Kind::Release, 200, 300 + r.moveLast);
        EXPECT_DOUBLE_EQ(list.velocity, at - list.prevYPos);
        host->tick(120);
        EXPECT_NEAR(c.y(), r.restsAt, 1e-6);
        EXPECT_FALSE(list.tweening());
    }
}

TEST_F(DragScrollListTest, APressMidFlingStopsItAndTheBlockerKeepsItsTimes) {
    rt::Container& c = panel(1000, 2000);
    DragScrollSettings s = DragScrollSettings::rifleShop();
    s.axis = DragScrollSettings::Axis::Y;  // the same panel, the rifle shop's blocker
    DragScrollList list(c, s);
    settle(c, list);
    ASSERT_NE(list.blocker(), nullptr);
    EXPECT_FALSE(list.blocker()->visible());

    pointer(rt::PointerInput::Kind::Press, 200, 300);
    pointer(rt::PointerInput::Kind::Move, 200, 100);
    pointer(rt::PointerInput::Kind::Release, 200, 100);  // released before the 150 ms delay
    EXPECT_TRUE(list.tweening());
    host->tick(6);  // 150 ms after the press: shown even so
    EXPECT_TRUE(list.blocker()->visible());
    host->tick(2);  // 150 ms after the release: hidden again
    EXPECT_FALSE(list.blocker()->visible());

    pointer(rt::PointerInput::Kind::Press, 200, 300);
    EXPECT_FALSE(list.tweening());
    const double held = c.y();
    host->tick(10);
    EXPECT_DOUBLE_EQ(c.y(), held);
    pointer(rt::PointerInput::Kind::Release, 200, 300);
    EXPECT_FALSE(list.blocker()->visible());
}

TEST_F(DragScrollListTest, TheCleanUpLeavesNoTimerListenerOrTween) {
    rt::Container& c = panel(1000);
    DragScrollList list(c, DragScrollSettings::profile(400));
    list.CalcForDragMenu();
    pointer(rt::PointerInput::Kind::Press, 200, 300);
    pointer(rt::PointerInput::Kind::Move, 200, 250);
    list.cleanUp();
    EXPECT_EQ(list.ownedCount(), 0u);
    EXPECT_FALSE(c.hasEventListener(rt::events::kMouseDown));
    EXPECT_FALSE(c.hasEventListener(rt::events::kEnterFrame));
    const double y = c.y();
    pointer(rt::PointerInput::Kind::Move, 200, 100);
    host->tick(100);
    EXPECT_DOUBLE_EQ(c.y(), y);
}

}  // namespace
}  // namespace shell::testing
