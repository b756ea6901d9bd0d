// The credits screen at the safehouse: what an opening shows and sets up, each close control, and
// that no close leaves a timer, listener or tween of the screen or its list behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "localisation/language_manager.h"
#include "tests/shell/popup_test_support.h"
#include "runtime/stage/container.h"
#include "runtime/stage/text_field.h"
#include "shell/settings/credits_screen.h"

namespace shell::testing {
namespace {

// Stage points of the screen's art.
constexpr double kPanelY = 30;           // where the panel rests at the start
constexpr double kPanelX = 568;          // a point on the panel, across
constexpr double kBackX = 70, kBackY = 50;

class CreditsScreenTest : public PopupTest {
protected:
    CreditsScreenTest() { registerCreditsScreen(); }
    ~CreditsScreenTest() override { unregisterCreditsScreen(); }

    CreditsScreen& screen(GameRoot& root) {
        return dynamic_cast<CreditsScreen&>(*root.getChildByName("screen_credits"));
    }
    std::shared_ptr<rt::DisplayObject> panel(GameRoot& root) {
        rt::DisplayObject* p = screen(root).getChildByName(CreditsScreen::kPanel);
        return p ? p->shared_from_this() : nullptr;
    }
    void pointer(rt::PointerInput::Kind k, double x, double y) {
        host->runtime().post({k, x, y});
        host->tick();
    }
    // Open and settled after its slide-in.
    CreditsScreen& openSettled(PopupRoot& root) {
        root.goCredits();
        host->tick(60);
        return screen(root);
    }

    // What runs on the runtime besides the screen: taken at the safehouse before it opens.
    struct Running {
        size_t timers, tweens;
        bool stageRelease;
    };
    Running running() {
        return {host->runtime().scheduler().pendingCount(), host->runtime().tweens().activeCount(),
                host->runtime().stage().hasEventListener(rt::events::kMouseUp)};
    }
    void expectNothingLeft(const Running& before, rt::DisplayObject& oldPanel) {
        const Running now = running();
        EXPECT_EQ(now.timers, before.timers);
        EXPECT_EQ(now.tweens, before.tweens);
        EXPECT_EQ(now.stageRelease, before.stageRelease);
        for (const char* type : {rt::events::kMouseDown, rt::events::kEnterFrame})
            EXPECT_FALSE(oldPanel.hasEventListener(type)) << type;
        // A deactivation reaching a list that is gone would touch freed memory (the sanitizers say so).
        host->runtime().appEvents().deactivate();
        host->runtime().appEvents().activate();
        const double y = oldPanel.y();
        pointer(rt::PointerInput::Kind::Move, kPanelX, 100);
        host->tick(100);
        EXPECT_DOUBLE_EQ(oldPanel.y(), y);
    }
};

TEST_F(CreditsScreenTest, OpeningFillsTheTextsOverEverythingAndSlidesThePanelIn) {
    PopupRoot& root = atSafehouse();
    CreditsScreen& credits = screen(root);
    EXPECT_EQ(credits.currentFrame(), 1);
    EXPECT_EQ(panel(root), nullptr);

    root.goCredits();
    EXPECT_EQ(root.sounds.back(), "generalButtonTap");
    EXPECT_EQ(credits.currentFrame(), 2);
    // Over the popup holder (the settings it opens from) and the player bar.
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1), &credits);

    auto p = panel(root);
    ASSERT_NE(p, nullptr);
    for (const auto& [field, key] : CreditsScreen::kTexts) {
        auto* txt = dynamic_cast<rt::TextField*>(p->asContainer()->getChildByName(field));
        ASSERT_NE(txt, nullptr) << field;
        EXPECT_EQ(txt->text(), root.getString(key)) << field;
    }
    DragScrollList* list = credits.list();
    ASSERT_NE(list, nullptr);
    const double height = p->bounds(&credits).height;
    EXPECT_GT(height, 640 - 50) << "the panel must be taller than the stage to scroll";
    EXPECT_EQ(list->travel(), static_cast<int32_t>(640 - height - 50));
    EXPECT_DOUBLE_EQ(p->y() + credits.y(), kPanelY - 50);
    host->tick(51);
    EXPECT_DOUBLE_EQ(p->y() + credits.y(), kPanelY);
    EXPECT_FALSE(list->tweening());
}

TEST_F(CreditsScreenTest, TheTextsTakeTheLoadedLanguagesFont) {
    PopupRoot& root = atSafehouse();
    root.langManager->loadLanguage("ja");
    root.goCredits();
    auto* txt = dynamic_cast<rt::TextField*>(panel(root)->asContainer()->getChildByName("spec2"));
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->text(), root.getString("l141"));
    EXPECT_EQ(txt->styleAt(0).font, "Noto Sans JP Regular");
}

// Each control closes from any state of the list: at rest, mid-fling with a spring-back pending.
TEST_F(CreditsScreenTest, EachCloseControlClosesAndLeavesNothingRunning) {
    struct Control {
        const char* name;
        double x, y;
    };
    for (const Control& c : {Control{"back_btn", kBackX, kBackY}, Control{"side_btn", 110, 320},
                             Control{"side_btn1", 1026, 320}}) {
        for (bool flinging : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (flinging ? " mid-fling" : " at rest"));
            PopupRoot& root = atSafehouse();
            const Running before = running();
            CreditsScreen& credits = openSettled(root);
            auto p = panel(root);
            if (flinging) {
                // Past the end, quickly: the fling runs and the spring-back waits its 50 ms.
                pointer(rt::PointerInput::Kind::Press, kPanelX, 500);
                pointer(rt::PointerInput::Kind::Move, kPanelX, -400);
                pointer(rt::PointerInput::Kind::Release, kPanelX, -400);
                ASSERT_TRUE(credits.list()->tweening());
            }
            root.sounds.clear();
            tap(c.x, c.y);
            EXPECT_EQ(root.sounds, std::vector<std::string>{"generalBackButton"});
            EXPECT_EQ(credits.currentFrame(), 1);
            EXPECT_EQ(panel(root), nullptr);
            EXPECT_EQ(credits.list(), nullptr);
            expectNothingLeft(before, *p);
        }
    }
}

// The player still holds the panel when the screen goes: the press, sampling and tracking end too.
TEST_F(CreditsScreenTest, ClosingMidDragEndsTheDragAndItsSampling) {
    PopupRoot& root = atSafehouse();
    const Running before = running();
    CreditsScreen& credits = openSettled(root);
    auto p = panel(root);
    pointer(rt::PointerInput::Kind::Press, kPanelX, 300);
    pointer(rt::PointerInput::Kind::Move, kPanelX, 250);
    ASSERT_TRUE(credits.list()->dragging());
    ASSERT_TRUE(p->hasEventListener(rt::events::kEnterFrame));
    credits.closeCredits();
    EXPECT_EQ(credits.currentFrame(), 1);
    expectNothingLeft(before, *p);
    pointer(rt::PointerInput::Kind::Release, kPanelX, 100);
}

TEST_F(CreditsScreenTest, OpeningAgainPlacesAFreshPanelAtItsStart) {
    PopupRoot& root = atSafehouse();
    CreditsScreen& credits = openSettled(root);
    const int32_t travel = credits.list()->travel();
    pointer(rt::PointerInput::Kind::Press, kPanelX, 500);
    pointer(rt::PointerInput::Kind::Move, kPanelX, -400);
    pointer(rt::PointerInput::Kind::Release, kPanelX, -400);
    host->tick(120);
    EXPECT_DOUBLE_EQ(panel(root)->y() + credits.y(), kPanelY + travel);  // at the end
    tap(kBackX, kBackY);

    root.goCredits();
    auto p = panel(root);
    EXPECT_DOUBLE_EQ(p->y() + credits.y(), kPanelY - 50);
    host->tick(60);
    EXPECT_DOUBLE_EQ(p->y() + credits.y(), kPanelY);
    EXPECT_EQ(credits.list()->travel(), travel);
    auto* txt = dynamic_cast<rt::TextField*>(p->asContainer()->getChildByName("txt1"));
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->text(), root.getString("l132"));
}

// Leaving the safehouse for a mission takes the screen off the stage while it is open.
TEST_F(CreditsScreenTest, LeavingWithTheRootsScreenCleansUp) {
    PopupRoot& root = atSafehouse();
    CreditsScreen& credits = openSettled(root);
    std::shared_ptr<rt::DisplayObject> keep = credits.shared_from_this();
    auto p = panel(root);
    pointer(rt::PointerInput::Kind::Press, kPanelX, 300);
    root.gotoAndStop("loadMission");
    EXPECT_EQ(root.getChildByName("screen_credits"), nullptr);
    EXPECT_EQ(dynamic_cast<CreditsScreen&>(*keep).list(), nullptr);
    EXPECT_FALSE(p->hasEventListener(rt::events::kEnterFrame));
    EXPECT_FALSE(host->runtime().stage().hasEventListener(rt::events::kMouseUp));
    pointer(rt::PointerInput::Kind::Release, kPanelX, 100);
}

}  // namespace
}  // namespace shell::testing
