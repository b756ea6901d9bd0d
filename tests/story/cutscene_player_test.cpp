// The cutscene player on the real clips and the real story: each film's end and its skip, by the
// path the root takes back to scene "Game", the tall layout, the sounds and the analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/sound/sound.h"
#include "shell/ui/popup_widgets.h"
#include "story/cutscene_player.h"
#include "story/story.h"
#include "tests/shell/game_root_fixture.h"
#include "tests/story/cinema_fixture.h"

namespace story::testing {
namespace {

using CutscenePlayerTest = CinemaTest;

// `frame` is the root's timeline frame for the label. The recorder puts the root's frame before
// each trace line, so it is also the prefix expected while the film shows. `skip` chooses between
// pressing the button and watching to the end.
struct Case {
    const char* label;
    int frame;
    bool skip;
};
// The order matters: the even entries are the watched runs, one per film, and the tall screen test
// picks them by index 0, 2 and 4.
constexpr Case kCases[] = {{"cutscene_intro", 78, false}, {"cutscene_intro", 78, true}, {"cutscene_2", 79, false},
                           {"cutscene_2", 79, true},      {"cutscene_3", 80, false},    {"cutscene_3", 80, true}};

// The two ways out differ by one trace line: a finish goes from the film's frame straight to 66,
// while a skip passes 77 first, where the fixture's marker records it.
TEST_F(CutscenePlayerTest, AFinishLeavesFromItsFrameAndASkipThroughTheEmptyFrameBothOnceToGame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.label) + (c.skip ? " skipped" : " watched"));
        CinemaRoot& root = atSafehouse();
        show(c.label);
        ASSERT_NE(film(), nullptr);
        // Holds the film after the root drops it, so its frame, playing state and parent can still
        // be read.
        std::shared_ptr<rt::DisplayObject> kept = film()->shared_from_this();
        const std::string f = std::to_string(c.frame), label = c.label;
        std::vector<std::string> want = {f + ":event cinematic start " + label, f + ":screen cinematic"};
        if (c.skip) {
            // Moves the film off frame 1 first; otherwise the check that a skip rewinds it there
            // would prove nothing.
            host->tick(40);
            clickSkip();
            want.insert(want.end(), {f + ":event cinematic skip " + label, "77:Cutscenes 1", "66:gameEntry"});
            EXPECT_EQ(kept->asClip()->currentFrame(), 1);
        } else {
            watchToTheEnd();
            want.push_back("66:gameEntry");
            EXPECT_EQ(kept->asClip()->currentFrame(), kept->asClip()->totalFrames());
        }
        EXPECT_FALSE(kept->asClip()->isPlaying());
        EXPECT_EQ(kept->parent(), nullptr);  // off the stage with its frame
        // Long enough for a second arrival to show up. The whole trace is compared, so a repeated
        // or misplaced line fails as well as an absent one.
        host->tick(300);  // nothing wraps back: one arrival, on to the safehouse
        want.push_back("67:safehouse");
        EXPECT_EQ(rec.lines, want);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        EXPECT_EQ(diag.countContaining("error"), 0u);
    }
}

TEST_F(CutscenePlayerTest, ASkipAfterTheFinishDoesNothing) {
    CinemaRoot& root = atSafehouse();
    show("cutscene_intro");
    // Taken while the cutscene frame is up, because the finish leaves that frame and the button
    // could no longer be looked up by name.
    std::shared_ptr<rt::DisplayObject> button = skipButton()->shared_from_this();
    watchToTheEnd();
    EXPECT_FALSE(button->hasEventListener(rt::events::kClick));
    rec.lines.clear();
    // Calls the story directly, since the button no longer has a click listener to go through.
    story->skipCutscene(root);
    EXPECT_EQ(rec.lines, std::vector<std::string>{});
    EXPECT_LT(root.timelineFrame(), 77);  // back in "Game"
    // And a second click of a skip already made does nothing either.
    show("cutscene_2");
    clickSkip();
    rec.lines.clear();
    story->skipCutscene(root);
    EXPECT_EQ(rec.lines, std::vector<std::string>{});
}

TEST_F(CutscenePlayerTest, OnATallScreenTheFirstTwoHideTheSquaresAndMoveTheSkipTheThirdKeepsThem) {
    const char* squares[] = {"blackSquare_left", "blackSquare_right", "blackSquare_top", "blackSquare_bottom"};
    for (bool tall : {false, true}) {
        for (const Case& c : {kCases[0], kCases[2], kCases[4]}) {
            SCOPED_TRACE(std::string(c.label) + (tall ? " tall" : " wide"));
            CinemaRoot& root = atSafehouse(tall);
            // Shown beforehand, so a square found hidden can only have been hidden by the
            // cutscene's start.
            for (const char* s : squares) root.getChildByName(s)->setVisible(true);
            show(c.label);
            // Frame 80 is the third film. On a tall screen frames 78 and 79 give hidden squares
            // and a skip button at 1180; every other combination keeps the squares and 1016.
            const bool adjusted = tall && c.frame != 80;
            for (const char* s : squares) EXPECT_EQ(root.getChildByName(s)->visible(), !adjusted) << s;
            EXPECT_EQ(skipButton()->x(), adjusted ? 1180 : 1016);
            EXPECT_EQ(shell::widgets::textIn(skipButton()->asContainer(), "txt")->text(), root.getString("l497"));
        }
    }
}

TEST_F(CutscenePlayerTest, EverySoundAndTheCityMusicStopAtTheStart) {
    CinemaRoot& root = atSafehouse();
    shell::playCitySounds(root, host->audio());
    ASSERT_TRUE(root.cityMusicLoopPlaying || root.cityMapAmbiencePlaying);
    // Compared as a difference, so stops made before the cutscene don't count and exactly one more
    // is required.
    const int before = host->audio().stopAllCount();
    show("cutscene_2");
    EXPECT_EQ(host->audio().stopAllCount(), before + 1);
    EXPECT_FALSE(root.cityMusicLoopPlaying);
    EXPECT_FALSE(root.cityMapAmbiencePlaying);
    EXPECT_TRUE(host->audio().playingChannels().empty());
}

TEST_F(CutscenePlayerTest, TheFinishTakesThePlaceOfTheFilmsOwnLastFrameAction) {
    CinemaRoot& root = atSafehouse();
    // The third film arrives with an action of its own on its last frame.
    root.setFrameScript(80, [this, &root] {
        root.stop();
        // Set before the cutscene is initiated, so the player finds an action already on the last
        // frame and has to replace it.
        film()->setFrameScript(film()->totalFrames(), [this] { rec.add("the film's own ending"); });
        root.story().initiateCutscene(root);
    });
    show("cutscene_3");
    watchToTheEnd();
    // Shows that the player's finish did run, so the missing line below isn't just a film that
    // never reached its end.
    EXPECT_EQ(rec.count("66:gameEntry"), 1u);
    EXPECT_EQ(std::count(rec.lines.begin(), rec.lines.end(), "80:the film's own ending"), 0);
}

}  // namespace
}  // namespace story::testing
