// The drag-scroll list on the virtual clock: its bounds, the drag range, the fling and the
// spring-back, the slide-in, the blocker's timing and what its clean-up leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/shell/popup_test_support.h"
#include "runtime/library/symbol.h"
#include "runtime/stage/container.h"
#include "runtime/stage/shape.h"
#include "runtime/stage/stage.h"
#include "shell/ui/drag_scroll_list.h"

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

// A panel no taller than the stage less 50 px rests only at P, drags 50 px either way, comes back.
TEST_F(DragScrollListTest, APanelThatFitsRestsAtItsStartYetDragsFiftyEitherWay) {
    for (double height : {300.0, 590.0}) {
        for (double pull : {400.0, -400.0}) {
            SCOPED_TRACE(std::to_string(height) + " px, pulled " + std::to_string(pull));
            rt::Container& c = panel(height);
            DragScrollList list(c, DragScrollSettings::credits());
            settle(c, list);
            EXPECT_EQ(list.travel(), 0);
            pointer(rt::PointerInput::Kind::Press, 200, 100);
            pointer(rt::PointerInput::Kind::Move, 200, 100 + pull);
            EXPECT_DOUBLE_EQ(c.y(), pull > 0 ? 50 : -50);
            pointer(rt::PointerInput::Kind::Release, 200, 100 + pull);
            host->tick(120);
            EXPECT_NEAR(c.y(), 0, 1e-6);
        }
    }
    rt::Container& c = panel(591);
    DragScrollList list(c, DragScrollSettings::credits());
    list.CalcForDragMenu();
    EXPECT_EQ(list.travel(), -1);
}

struct BlockerCase {
    const char* screen;
    DragScrollSettings settings;
    double offsetX, offsetY, opacity, delayMs;
};

// Each screen's cover: its place and opacity in the list, shown its delay after a press (also
// after a quick release), hidden at release and again 150 ms later; the list moves on its axis only.
TEST_F(DragScrollListTest, EachScreensBlockerStandsAndShowsAsItsScreenSays) {
    for (const BlockerCase& b : {BlockerCase{"shop", DragScrollSettings::shop(), -160, -240, 0, 100},
                                 BlockerCase{"profile", DragScrollSettings::profile(400), 180, -50, 0.1, 100},
                                 BlockerCase{"rifle shop", DragScrollSettings::rifleShop(), -160, -70, 0, 150}}) {
        SCOPED_TRACE(b.screen);
        const bool x = b.settings.axis == DragScrollSettings::Axis::X;
        const double w = x ? 3000 : 400, h = x ? 300 : 1000;
        rt::Container& c = panel(h, w);
        DragScrollList list(c, b.settings);
        list.CalcForDragMenu();
        host->tick(60);
        const int32_t travel = list.travel();
        EXPECT_EQ(travel, static_cast<int32_t>(x ? 1136 - w + b.settings.margin : 640 - h + b.settings.margin));
        auto* cover = dynamic_cast<const rt::Shape*>(list.blocker());
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->parent(), &c);
        EXPECT_EQ(c.getChildAt(c.numChildren() - 1), cover);  // over all of the list's contents
        EXPECT_DOUBLE_EQ(cover->def().box.x, b.offsetX);
        EXPECT_DOUBLE_EQ(cover->def().box.y, b.offsetY);
        EXPECT_DOUBLE_EQ(cover->def().box.width, w + 20);
        EXPECT_DOUBLE_EQ(cover->def().box.height, h + 20);
        EXPECT_DOUBLE_EQ(cover->def().fillAlpha, b.opacity);
        EXPECT_FALSE(cover->visible());

        // Held: shown at the delay.
        const double x0 = c.x(), y0 = c.y();
        pointer(rt::PointerInput::Kind::Press, 300, 200);
        host->tick(static_cast<int>(b.delayMs / 20) - 1);
        EXPECT_FALSE(cover->visible());
        host->tick(2);
        EXPECT_TRUE(cover->visible());
        pointer(rt::PointerInput::Kind::Move, 200, 120);
        EXPECT_DOUBLE_EQ(c.x(), x ? x0 - 100 : x0);
        EXPECT_DOUBLE_EQ(c.y(), x ? y0 : y0 - 80);
        pointer(rt::PointerInput::Kind::Release, 200, 120);
        EXPECT_FALSE(cover->visible());
        host->tick(120);

        // A quick tap: shown at the delay after the press all the same, then gone 150 ms after the release.
        const double pressedAt = host->runtime().nowMs();
        pointer(rt::PointerInput::Kind::Press, 300, 200);
        pointer(rt::PointerInput::Kind::Release, 300, 200);
        const double releasedAt = host->runtime().nowMs();
        double firstShown = -1, lastShown = -1;
        for (int i = 0; i < 20; ++i) {
            host->tick();
            if (cover->visible()) {
                if (firstShown < 0) firstShown = host->runtime().nowMs();
                lastShown = host->runtime().nowMs();
            }
        }
        EXPECT_NEAR(firstShown - pressedAt, b.delayMs, 30);  // within the tick that reaches it
        EXPECT_LT(lastShown - releasedAt, DragScrollList::kBlockerHideAgainMs);

        // Set up again while the cover shows: the cover is no part of the list's extent.
        pointer(rt::PointerInput::Kind::Press, 300, 200);
        host->tick(static_cast<int>(b.delayMs / 20) + 1);
        ASSERT_TRUE(cover->visible());
        list.CalcForDragMenu();
        EXPECT_EQ(list.travel(), travel);
        EXPECT_FALSE(list.blocker()->visible());
        EXPECT_FALSE(list.dragging());
        pointer(rt::PointerInput::Kind::Release, 300, 200);
    }
}

// A phone that takes the app away mid-drag sends no release: the drag ends as if released there.
TEST_F(DragScrollListTest, LosingTheAppMidDragEndsItLikeARelease) {
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "taken away" : "released");
        rt::Container& c = panel(1000);
        DragScrollList list(c, DragScrollSettings::credits());
        settle(c, list);
        host->runtime().post({rt::PointerInput::Kind::TouchBegin, 200, 300, 1});
        host->runtime().post({rt::PointerInput::Kind::TouchMove, 200, 330, 1});
        host->tick();
        ASSERT_TRUE(list.dragging());
        if (cancelled) {
            host->runtime().appEvents().deactivate();
            host->runtime().appEvents().activate();
        } else {
            host->runtime().post({rt::PointerInput::Kind::TouchEnd, 200, 330, 1});
            host->tick();
        }
        EXPECT_FALSE(list.dragging());
        EXPECT_FALSE(c.hasEventListener(rt::events::kEnterFrame));
        host->tick(120);
        EXPECT_NEAR(c.y(), 0, 1e-6);  // 30 past the start springs back
        host->runtime().post({rt::PointerInput::Kind::TouchMove, 200, 500, 1});
        host->tick();
        EXPECT_NEAR(c.y(), 0, 1e-6);
    }
}

TEST_F(DragScrollListTest, TheCleanUpLeavesNoTimerListenerOrTween) {
    rt::Container& c = panel(1000);
    DragScrollList list(c, DragScrollSettings::profile(400));
    list.CalcForDragMenu();
    pointer(rt::PointerInput::Kind::Press, 200, 300);
    pointer(rt::PointerInput::Kind::Move, 200, 250);
    host->tick(6);  // the cover shows
    ASSERT_TRUE(list.blocker()->visible());
    list.cleanUp();
    EXPECT_EQ(list.ownedCount(), 0u);
    EXPECT_FALSE(list.blocker()->visible());
    EXPECT_FALSE(c.hasEventListener(rt::events::kMouseDown));
    EXPECT_FALSE(c.hasEventListener(rt::events::kEnterFrame));
    const double y = c.y();
    pointer(rt::PointerInput::Kind::Move, 200, 100);
    host->tick(100);
    EXPECT_DOUBLE_EQ(c.y(), y);
}

}  // namespace
}  // namespace shell::testing
