// The small widgets as a screen places them: the shines' random starts and their loop, the standard
// button's press, slide-off and release with the listeners it keeps, the bullets icon following its
// frames, the switch and level captions in each language's font, and the staggered loading bars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "localisation/language_manager.h"
#include "tests/shell/popup_test_support.h"
#include "runtime/stage/text_field.h"
#include "shell/ui/widgets.h"

namespace shell::testing {
namespace {

class WidgetsTest : public PopupTest {
protected:
    WidgetsTest() { registerWidgetClasses(); }
    ~WidgetsTest() override { unregisterWidgetClasses(); }

    // Placed on the root at the safehouse, as a screen's art places it.
    template <class T>
    T& place(GameRoot& root, const char* symbol, double x = 568, double y = 320) {
        const rt::SymbolDef* def = gameLibrary()->find(symbol);
        EXPECT_TRUE(def) << symbol;
        auto clip = rt::instantiateSymbol(gameLibrary(), *def);
        clip->setX(x);
        clip->setY(y);
        root.addChild(clip);
        auto* widget = dynamic_cast<T*>(clip.get());
        EXPECT_TRUE(widget) << symbol << " is not bound to its class";
        return *widget;
    }
    void pointer(rt::PointerInput::Kind kind, double x, double y) {
        host->runtime().post({kind, x, y});
        host->tick();
    }
    static rt::Clip& child(const rt::Container& parent, const char* name) {
        rt::DisplayObject* o = parent.getChildByName(name);
        EXPECT_TRUE(o && o->asClip()) << name;
        return *o->asClip();
    }
    static rt::TextField& field(const rt::Container& parent, const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(parent.getChildByName(name));
        EXPECT_TRUE(t) << name;
        return *t;
    }
};

TEST_F(WidgetsTest, ShinesStartAtTheirDrawAndLoopWithoutReturningToFrameOne) {
    PopupRoot& root = atSafehouse();
    struct Case {
        double draw;
        int32_t number;
        int frame;
    };
    // 0 and 1 name no later frame: the shine stays on frame 1 and plays on from there.
    for (const Case& c : {Case{0.0, 0, 1}, Case{0.0199, 1, 1}, Case{0.02, 2, 2}, Case{0.5, 50, 50}, Case{0.9999, 99, 99}}) {
        SCOPED_TRACE(c.draw);
        host->random().force(c.draw);
        ButtonShine& shine = place<ButtonShine>(root, ButtonShine::kSymbol);
        EXPECT_EQ(shine.randomNumber, c.number);
        EXPECT_EQ(shine.currentFrame(), c.frame);
        EXPECT_TRUE(shine.isPlaying());
        host->tick();
        EXPECT_EQ(shine.currentFrame(), c.frame + 1);
        root.removeChild(shine);
    }
    // Two shines on the seeded chance start apart.
    ButtonShine& a = place<ButtonShine>(root, ButtonShine::kSymbol, 300);
    ButtonShine& b = place<ButtonShine>(root, ButtonShine::kSymbol, 800);
    EXPECT_NE(a.randomNumber, b.randomNumber);
    EXPECT_NE(a.currentFrame(), b.currentFrame());
    // From frame 1 through two whole loops: frames 2 to 626 shown in turn, never 1 or 627 again.
    host->random().force(0.0);
    ButtonShine& shine = place<ButtonShine>(root, ButtonShine::kSymbol);
    ASSERT_GE(shine.totalFrames(), ButtonShine::kLoopEnd);
    int expected = 1, wraps = 0;
    for (int t = 0; t < 2 * 625 + 10; ++t) {
        host->tick();
        expected = expected >= ButtonShine::kLoopEnd - 1 ? ButtonShine::kLoopStart : expected + 1;
        wraps += expected == ButtonShine::kLoopStart;
        ASSERT_EQ(shine.currentFrame(), expected) << "tick " << t;
    }
    EXPECT_EQ(wraps, 3);
}

TEST_F(WidgetsTest, TheStandardButtonPressesSlidesOffAndPressesAgain) {
    PopupRoot& root = atSafehouse();
    StandardButton& button = place<StandardButton>(root, StandardButton::kSymbol, 400, 300);
    // A shine over the button is only a picture: the press still reaches the face.
    place<ButtonShine>(root, ButtonShine::kSymbol, 400, 300);
    int clicks = 0;
    button.addEventListener(rt::events::kClick, "screen", [&](rt::Event&) { ++clicks; });
    rt::Clip& face = child(button, StandardButton::kFace);
    EXPECT_EQ(button.currentFrame(), 1);
    EXPECT_FALSE(button.isPlaying());
    EXPECT_EQ(button.owner().ownedCount(), 1u);  // the press listener

    using Kind = rt::PointerInput::Kind;
    pointer(Kind::Press, 400, 300);
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(face.currentLabel(), "");  // the press animation, before "up"
    EXPECT_GE(face.currentFrame(), StandardButton::kPressFrame);
    host->tick(6);
    const int pressedIn = face.currentFrame();
    // Moving on the face keeps it pressed in; off it, the release plays at once.
    pointer(Kind::Move, 450, 310);
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(face.currentFrame(), pressedIn);
    pointer(Kind::Move, 700, 300);
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(face.currentLabel(), StandardButton::kReleaseLabel);
    EXPECT_EQ(button.owner().ownedCount(), 1u);
    // Letting go off the face changes nothing more, and clicks nothing.
    host->tick(10);
    const int rest = face.currentFrame();
    pointer(Kind::Release, 700, 300);
    EXPECT_EQ(face.currentFrame(), rest);
    EXPECT_EQ(clicks, 0);

    // A second press works as the first; a release on the face springs it back and clicks.
    pointer(Kind::Press, 400, 300);
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(face.currentLabel(), "");
    pointer(Kind::Release, 400, 300);
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(face.currentLabel(), StandardButton::kReleaseLabel);
    EXPECT_EQ(clicks, 1);

    // Its other looks listen alike, each entry replacing the press listener rather than adding one.
    for (int frame : {2, 3, 1, 3}) {
        button.gotoAndStop(frame);
        EXPECT_EQ(button.owner().ownedCount(), 1u) << frame;
    }
    pointer(Kind::Press, 400, 300);
    EXPECT_TRUE(button.pressed());
    pointer(Kind::Release, 400, 300);
}

TEST_F(WidgetsTest, AButtonLeavingTheStageMidPressLeavesNothingAndWorksOnItsReturn) {
    PopupRoot& root = atSafehouse();
    StandardButton& button = place<StandardButton>(root, StandardButton::kSymbol, 400, 300);
    std::shared_ptr<rt::DisplayObject> keep = button.shared_from_this();
    rt::Clip& face = child(button, StandardButton::kFace);
    using Kind = rt::PointerInput::Kind;
    pointer(Kind::Press, 400, 300);
    ASSERT_TRUE(button.pressed());
    EXPECT_EQ(button.owner().ownedCount(), 3u);  // press, slide-off and release
    root.removeChild(button);
    EXPECT_EQ(button.owner().ownedCount(), 0u);
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(face.currentFrame(), 1);
    // Moves and releases on the stage no longer reach it.
    pointer(Kind::Move, 700, 300);
    pointer(Kind::Release, 700, 300);
    EXPECT_EQ(face.currentFrame(), 1);

    // Back on the stage: one press listener again, and a press that works.
    root.addChild(keep);
    EXPECT_EQ(button.owner().ownedCount(), 1u);
    pointer(Kind::Press, 400, 300);
    EXPECT_TRUE(button.pressed());
    pointer(Kind::Move, 700, 300);
    EXPECT_EQ(face.currentLabel(), StandardButton::kReleaseLabel);
    EXPECT_EQ(button.owner().ownedCount(), 1u);
}

TEST_F(WidgetsTest, TheBulletsPictureFollowsTheIconsFrames) {
    PopupRoot& root = atSafehouse();
    BulletsIcon& icon = place<BulletsIcon>(root, BulletsIcon::kSymbol);
    rt::Clip& picture = child(icon, BulletsIcon::kPicture);
    EXPECT_EQ(icon.currentFrame(), 1);
    EXPECT_FALSE(icon.isPlaying());
    EXPECT_EQ(picture.currentFrame(), 1);
    icon.gotoAndStop(4);
    EXPECT_EQ(picture.currentFrame(), 4);
    // Played through its frames, the picture follows each one and rests with the icon on frame 1.
    icon.gotoAndPlay(2);
    std::vector<std::pair<int, int>> seen{{icon.currentFrame(), picture.currentFrame()}};
    for (int t = 0; t < 5; ++t) {
        host->tick();
        seen.emplace_back(icon.currentFrame(), picture.currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {1, 1}, {1, 1}}));
    EXPECT_FALSE(icon.isPlaying());
}

TEST_F(WidgetsTest, CaptionsReadTheTableInTheLanguagesFont) {
    struct Case {
        const char* language;
        const char* font;  // the captions are bold in the art
        const char* off;
        const char* on;
        const char* level;
    };
    const Case cases[] = {
        {"en", "Arial", "OFF", "ON", "Level"},
        {"ja", "Noto Sans JP Bold", nullptr, nullptr, nullptr},
        {"ko", "Noto Sans KR Bold", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        std::string language = c.language;
        PopupRoot& root = atSafehouse({.onLoad = [language](GameRoot& r) { r.language = language; }});
        ASSERT_EQ(root.langManager->getLoadedLanguage(), c.language);
        root.xp = 500;
        ToggleCaptions& toggle = place<ToggleCaptions>(root, ToggleCaptions::kSymbol);
        LevelCaption& level = place<LevelCaption>(root, LevelCaption::kSymbol);
        const std::string off = c.off ? c.off : root.getString("l400");
        const std::string on = c.on ? c.on : root.getString("l399");
        const std::string lvl = c.level ? c.level : root.getString("l60");
        EXPECT_EQ(field(toggle, "txt1").text(), off);
        EXPECT_EQ(field(toggle, "txt2").text(), on);
        EXPECT_EQ(field(level, "lvl_txt").text(), lvl + " 2");
        for (rt::TextField* t : {&field(toggle, "txt1"), &field(toggle, "txt2"), &field(level, "lvl_txt")})
            EXPECT_EQ(t->styleAt(0).font, c.font) << t->name();
    }
}

TEST_F(WidgetsTest, ALevelCaptionPlacedAfterALevelUpShowsTheNewLevel) {
    PopupRoot& root = atSafehouse();
    root.xp = 500;
    LevelCaption& before = place<LevelCaption>(root, LevelCaption::kSymbol);
    EXPECT_EQ(field(before, "lvl_txt").text(), "Level 2");
    root.xpBeforeMission = root.xp;
    root.xp = 5000;
    root.checkIfLevelUp();
    ASSERT_TRUE(root.presentLevelUpPending);
    // Set once: the caption already shown keeps its level; a new one shows the new level.
    host->tick(20);
    EXPECT_EQ(field(before, "lvl_txt").text(), "Level 2");
    LevelCaption& after = place<LevelCaption>(root, LevelCaption::kSymbol);
    EXPECT_EQ(field(after, "lvl_txt").text(), "Level 9");
    // Coming on stage again counts as coming on stage.
    std::shared_ptr<rt::DisplayObject> keep = before.shared_from_this();
    root.removeChild(before);
    root.addChild(keep);
    EXPECT_EQ(field(before, "lvl_txt").text(), "Level 9");
}

TEST_F(WidgetsTest, TheLoadingBarsRunStaggered) {
    PopupRoot& root = atSafehouse();
    LoadingAnimation& loading = place<LoadingAnimation>(root, LoadingAnimation::kSymbol);
    const char* names[] = {"b1", "b2", "b3", "b4"};
    for (int i = 0; i < LoadingAnimation::kBars; ++i) {
        EXPECT_EQ(child(loading, names[i]).currentFrame(), LoadingAnimation::kStartFrames[i]) << names[i];
        EXPECT_TRUE(child(loading, names[i]).isPlaying()) << names[i];
    }
    // A whole pulse later each bar is where it started, still as far from its neighbours.
    const int pulse = child(loading, "b1").totalFrames();
    host->tick(pulse);
    for (int i = 0; i < LoadingAnimation::kBars; ++i)
        EXPECT_EQ(child(loading, names[i]).currentFrame(), LoadingAnimation::kStartFrames[i]) << names[i];
}

}  // namespace
}  // namespace shell::testing
