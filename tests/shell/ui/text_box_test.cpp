// The tutorial text box: its size from the text's length, its place and slide on the 1136 x 640
// stage, and its removal, which takes every box still shown and does nothing when none is.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/shell/game_root_fixture.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "runtime/stage/text_field.h"
#include "shell/ui/text_box.h"

namespace shell::testing {
namespace {

class TextBoxTest : public GameRootTest {
protected:
    GameRoot& atSafehouse() {
        GameRoot& root = start();
        host->tick(66);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        return root;
    }
    // The newest box the root remembers.
    static rt::Clip& newest(GameRoot& root) {
        EXPECT_TRUE(root.textBoxesMCArray && !root.textBoxesMCArray->empty());
        return *root.textBoxesMCArray->back();
    }
    static rt::TextField& txt(rt::Clip& box) { return dynamic_cast<rt::TextField&>(*box.getChildByName("txt")); }
    static rt::DisplayObject& bg(rt::Clip& box) { return *box.getChildByName("bg"); }
    static bool onRoot(GameRoot& root, const rt::Clip& box) { return box.parent() == &root; }
    // An instruction of exactly n characters, in words as the guides write them.
    static std::string sentence(size_t n) {
        std::string s;
        while (s.size() < n) s += "aim for the head and breathe out slowly ";
        s.resize(n);
        return s;
    }
};

TEST_F(TextBoxTest, TheWidthIsTenPixelsACharacterUpToTheStageAndTheBoxStaysOnTheStage) {
    GameRoot& root = atSafehouse();
    const double stageWidth = host->stage().stageWidth();
    ASSERT_EQ(stageWidth, 1136);
    struct Case {
        std::string text;
        double width;
    } cases[] = {
        {"Hold your breath, then shoot.", 290},
        {"Tap the scope to zoom in.", 250},
        {sentence(30), 300},
        {sentence(113), 1130},  // just inside
        {sentence(114), stageWidth},
        {sentence(200), stageWidth},
        // Characters, not bytes: 30 Japanese characters are 90 bytes of UTF-8.
        {[] {
             std::string s;
             for (int i = 0; i < 30; ++i) s += "\xe3\x81\x82";  // HIRAGANA LETTER A
             return s;
         }(),
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(textbox::boxWidth(c.text, stageWidth), c.width);
        tutorialTextBox(root, c.text, 100, 10);
        rt::Clip& box = newest(root);
        EXPECT_EQ(txt(box).text(), c.text);
        EXPECT_DOUBLE_EQ(txt(box).width(), c.width);
        EXPECT_DOUBLE_EQ(bg(box).width(), c.width);
        // Centred on the box's origin, the background 20 px higher than the text.
        EXPECT_DOUBLE_EQ(txt(box).x(), -c.width / 2);
        EXPECT_DOUBLE_EQ(txt(box).y(), -txt(box).height() / 2);
        EXPECT_DOUBLE_EQ(bg(box).height(), txt(box).height() + 20);
        EXPECT_DOUBLE_EQ(bg(box).localBounds().x * bg(box).scaleX() + bg(box).x(), -c.width / 2);
        // A long text wraps inside the box rather than running past the stage's edges.
        host->tick(60);
        rt::Rect seen = box.bounds();
        EXPECT_GE(seen.x, 0);
        EXPECT_LE(seen.x + seen.width, stageWidth);
        EXPECT_LE(txt(box).textWidth(), c.width);
        removeTextBoxes(root);
    }
}

TEST_F(TextBoxTest, TheBoxSlidesFromJustAboveTheTopToItsEndInOneSecondOnTopOfTheScreen) {
    GameRoot& root = atSafehouse();
    tutorialTextBox(root, "Tap and hold to aim, release to fire.", 100, 10);
    rt::Clip& box = newest(root);
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1), &box);
    EXPECT_DOUBLE_EQ(box.x(), 568);
    const double start = -txt(box).height();
    EXPECT_DOUBLE_EQ(box.y(), start);
    // A one-line instruction starts just above the screen's top edge.
    EXPECT_LE(box.bounds().y + box.bounds().height, 0);
    host->tick(25);  // half-way in time is half-way in place for an ease-in-out (a tick is 12 px here)
    EXPECT_NEAR(box.y(), (start + 100) / 2, 15);
    host->tick(25);
    EXPECT_DOUBLE_EQ(box.y(), 100);
    // No time-out takes it away: viewLengthSecond sets none.
    host->tick(1000);
    EXPECT_TRUE(onRoot(root, box));
    EXPECT_DOUBLE_EQ(box.y(), 100);
}

TEST_F(TextBoxTest, OneRemovalTakesEveryBoxStillShownAndARemovalWithNoneDoesNothing) {
    GameRoot& root = atSafehouse();
    // Before any box: nothing happens, nothing is made.
    const int children = root.numChildren();
    removeTextBoxes(root);
    EXPECT_EQ(root.numChildren(), children);
    EXPECT_FALSE(root.textBoxesMCArray);

    tutorialTextBox(root, "first", 100, 10);
    std::shared_ptr<rt::Clip> first = root.textBoxesMCArray->back();
    host->tick(10);  // mid-slide
    tutorialTextBox(root, "second", 100, 10);
    std::shared_ptr<rt::Clip> second = root.textBoxesMCArray->back();
    ASSERT_NE(first, second);
    removeTextBoxes(root);
    EXPECT_FALSE(onRoot(root, *first));
    EXPECT_FALSE(onRoot(root, *second));
    EXPECT_EQ(root.numChildren(), children);
    // The slides end with their boxes.
    rt::Tweens& tweens = host->runtime().tweens();
    EXPECT_FALSE(tweens.isTweening(first.get()));
    EXPECT_FALSE(tweens.isTweening(second.get()));

    // Again with nothing left, and after a box someone else already took off.
    removeTextBoxes(root);
    EXPECT_EQ(root.numChildren(), children);
    tutorialTextBox(root, "third", 100, 10);
    std::shared_ptr<rt::Clip> third = root.textBoxesMCArray->back();
    root.removeChild(*third);
    removeTextBoxes(root);
    EXPECT_EQ(root.numChildren(), children);
    EXPECT_TRUE(root.textBoxesMCArray->empty());
}

TEST_F(TextBoxTest, ABoxLetsAPressThroughToWhatLiesBeneath) {
    GameRoot& root = atSafehouse();
    tutorialTextBox(root, std::string(60, 'a'), 320, 10);
    host->tick(60);
    rt::Clip& box = newest(root);
    rt::Rect r = box.bounds();
    rt::DisplayObject& target = host->stage().targetAt({r.x + r.width / 2, r.y + r.height / 2});
    for (rt::DisplayObject* o = &target; o; o = o->parent()) EXPECT_NE(o, &box);
}

}  // namespace
}  // namespace shell::testing
