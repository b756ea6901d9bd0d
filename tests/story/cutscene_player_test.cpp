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

namespace story::testing {
namespace {

using shell::GameRoot;
using shell::testing::ProbeOptions;
using shell::testing::Recorder;

// The probe root with its analytics in the trace.
class CinemaRoot : public shell::testing::ProbeRoot {
public:
    CinemaRoot(Recorder& rec, ProbeOptions options) : ProbeRoot(rec, options), rec_(rec) {}
    void GATracking_event(std::string_view category, std::string_view action, std::string_view label, double) override {
        rec_.add("event " + std::string(category) + " " + std::string(action) + " " + std::string(label));
    }
    void GATracking_screen(std::string_view screen) override { rec_.add("screen " + std::string(screen)); }

private:
    Recorder& rec_;
};

class CutscenePlayerTest : public ::testing::Test {
protected:
    CutscenePlayerTest() { shell::unregisterShellScreens(); }
    ~CutscenePlayerTest() override {
        host.reset();
        rt::ClassRegistry::remove(GameRoot::kSymbol);
    }

    // A returning player who has seen every cutscene, at the safehouse; the trace starts here.
    CinemaRoot& atSafehouse(bool tall = false) {
        rt::ClassRegistry::add(GameRoot::kSymbol, [this, tall] {
            auto root = std::make_shared<CinemaRoot>(rec, ProbeOptions{.tallScreen = tall});
            root->setNeighbours({sniping, hub, nullptr, nullptr, story});
            return root;
        });
        host.reset();  // one runtime at a time
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, shell::testing::gameLibrary());
        root_ = &dynamic_cast<CinemaRoot&>(host->start(GameRoot::kSymbol));
        rec.frame = [r = root_] { return r->timelineFrame(); };
        hub->onGameEntry = [](GameRoot& root) { root.play(); };
        host->tick(66);  // the recording hub's entry shows no cutscene
        EXPECT_EQ(root_->currentLabel(), "safehouse");
        // "Cutscenes" frame 1, the way out of a skip, has no step of its own: mark it.
        root_->setFrameScript(77, [this] { rec.add("Cutscenes 1"); });
        rec.lines.clear();
        return *root_;
    }
    // The cutscene frame as the trigger shows it.
    void show(const std::string& label) { root_->gotoAndStop(label, "Cutscenes"); }
    rt::Clip* film() { return dynamic_cast<rt::Clip*>(root_->getChildByName("cutscene")); }
    rt::DisplayObject* skipButton() { return root_->getChildByName("btn_skip"); }
    // A press and a release on the skip button, as the player's finger makes them.
    void clickSkip() {
        rt::DisplayObject* skip = skipButton();
        ASSERT_NE(skip, nullptr);
        rt::Rect r = skip->bounds();
        for (auto kind : {rt::PointerInput::Kind::Press, rt::PointerInput::Kind::Release})
            host->runtime().post({kind, r.x + r.width / 2, r.y + r.height / 2});
        host->tick();
    }
    void watchToTheEnd() { host->tick(249); }  // the film starts on frame 1 and shows 250

    shell::testing::DiagCapture diag;
    Recorder rec;
    std::shared_ptr<shell::testing::RecordingSniping> sniping = std::make_shared<shell::testing::RecordingSniping>(rec);
    std::shared_ptr<shell::testing::RecordingHub> hub = std::make_shared<shell::testing::RecordingHub>(rec);
    std::shared_ptr<Story> story = std::make_shared<Story>();
    std::unique_ptr<rt::HeadlessHost> host;
    CinemaRoot* root_ = nullptr;
};

struct Case {
    const char* label;
    int frame;
    bool skip;
};
constexpr Case kCases[] = {{"cutscene_intro", 78, false}, {"cutscene_intro", 78, true}, {"cutscene_2", 79, false},
                           {"cutscene_2", 79, true},      {"cutscene_3", 80, false},    {"cutscene_3", 80, true}};

TEST_F(CutscenePlayerTest, AFinishLeavesFromItsFrameAndASkipThroughTheEmptyFrameBothOnceToGame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.label) + (c.skip ? " skipped" : " watched"));
        CinemaRoot& root = atSafehouse();
        show(c.label);
        ASSERT_NE(film(), nullptr);
        std::shared_ptr<rt::DisplayObject> kept = film()->shared_from_this();
        const std::string f = std::to_string(c.frame), label = c.label;
        std::vector<std::string> want = {f + ":event cinematic start " + label, f + ":screen cinematic"};
        if (c.skip) {
            host->tick(40);
            clickSkip();
            want.insert(want.end(), {f + ":event cinematic skip " + label, "77:Cutscenes 1", "66:gameEntry"});
            EXPECT_EQ(kept->asClip()->currentFrame(), 1);
        } else {
            watchToTheEnd();
            want.push_back("66:gameEntry");
            EXPECT_EQ(kept->asClip()->currentFrame(), 250);
        }
        EXPECT_FALSE(kept->asClip()->isPlaying());
        EXPECT_EQ(kept->parent(), nullptr);  // off the stage with its frame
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
    std::shared_ptr<rt::DisplayObject> button = skipButton()->shared_from_this();
    watchToTheEnd();
    EXPECT_FALSE(button->hasEventListener(rt::events::kClick));
    rec.lines.clear();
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
            for (const char* s : squares) root.getChildByName(s)->setVisible(true);
            show(c.label);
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
        film()->setFrameScript(250, [this] { rec.add("the film's own ending"); });
        root.story().initiateCutscene(root);
    });
    show("cutscene_3");
    watchToTheEnd();
    EXPECT_EQ(rec.count("66:gameEntry"), 1u);
    EXPECT_EQ(std::count(rec.lines.begin(), rec.lines.end(), "80:the film's own ending"), 0);
}

}  // namespace
}  // namespace story::testing
