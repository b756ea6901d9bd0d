// The profile: the accuracy's rounding and cap, the figures as they stand at each showing, the
// captions in every language, one back listener however often it opens, and where it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "hub/profile_screen.h"
#include "shell/hud/player_bar.h"
#include "localisation/language_manager.h"
#include "localisation/string_tables.h"
#include "shell/services/language_fonts.h"
#include "tests/hub/hub_fixture.h"

namespace hub::testing {
namespace {

// Checks the profile's accuracy figure first as a plain function, then through the real screen,
// using the same table for both. On the screen, open() taps the player bar's button and back()
// taps the profile's own, so the path runs from the counters on the root through a showing to the
// text fields. The figures are read when the page is shown, which means a test has to set the
// counters before open() and call back() before it can see new ones. The largest int32 value
// serves as the extreme count of shots and hits.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The expected text includes the percent sign, as the screen shows it.
struct AccuracyCase {
    int32_t fired, hits;
    const char* shown;
};
// Halves round up; hits above shots (one bullet, several people) show 100 %; nothing fired is 0 %.
constexpr AccuracyCase kAccuracy[] = {{0, 0, "0%"},     {4, 3, "75%"},     {3, 2, "67%"},      {8, 1, "13%"},
                                      {4, 5, "100%"},   {kMax, kMax, "100%"}, {kMax, kMax - 1, "100%"},
                                      {200, 1, "1%"},   {201, 1, "0%"},    {-5, 3, "0%"},      {0, 7, "0%"},
                                      {kMax, 1, "0%"}};

// The rows sit on the edges of the rounding: 1 of 8 is 12.5 and gives 13, 1 of 200 is 0.5 and
// gives 1, while 1 of 201 falls just under a half and gives 0. The rows with the largest int32
// fail if hits are multiplied by 100 in 32 bits. A negative shot count is treated like zero shots.
TEST(ProfileAccuracy, RoundsHalvesUpCapsAtAHundredAndIsZeroWithoutShots) {
    for (const auto& c : kAccuracy)
        EXPECT_EQ(std::to_string(accuracyPercent(c.fired, c.hits)) + "%", c.shown) << c.fired << " fired, " << c.hits << " hit";
}

// HubTest's constructor removes the shell's screen classes, so the player bar's class has to be
// registered afterwards, in this derived constructor.
class ProfileTest : public HubTest {
protected:
    // The player bar's own class, whose button opens the profile.
    ProfileTest() { shell::registerPlayerBarClasses(); }
    // Runs before HubTest's destructor, which then drops the host and unregisters the hub's
    // classes.
    ~ProfileTest() override { shell::unregisterShellScreens(); }

    rt::Clip& profile() { return clip(root(), "screen_profile"); }
    // The player bar's profile button, and the screen's back button.
    void open() {
        rt::DisplayObject* button = clip(root(), "player_bar").getChildByName("profile_btn");
        // A fatal assertion ends only this helper; the calling test continues with its own checks.
        ASSERT_NE(button, nullptr);
        tapOn(*button);
    }
    void back() {
        rt::DisplayObject* button = profile().getChildByName("backWorld_btn");
        ASSERT_NE(button, nullptr);
        tapOn(*button);
    }
    std::string value(const char* name) { return text(profile(), name); }
    // Counts exact matches of the whole string, so an event with extra text is not included.
    size_t count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), item));
    }
};

// Frame 1 is the closed state and holds no children; the fields and the back button exist only on
// the "profile" frame. Closing therefore means returning to frame 1.
TEST_F(ProfileTest, ANewGameShowsNothingDoneAndTheFirstFrameShowsNothing) {
    HubRoot& root = atSafehouse();
    EXPECT_EQ(profile().currentFrame(), 1);
    EXPECT_EQ(profile().numChildren(), 0);
    open();
    EXPECT_EQ(profile().currentFrameLabel(), "profile");
    EXPECT_EQ(value("totalShotsFired_txt"), "0");
    EXPECT_EQ(value("totalShotsHit_txt"), "0");
    EXPECT_EQ(value("missionsCompleted_txt"), "0");
    EXPECT_EQ(value("totalAccuracy_txt"), "0%");
    EXPECT_EQ(value("totalScore_txt"), "0");
    EXPECT_EQ(root.totalAccuracy, 0);
    EXPECT_EQ(count(root.events, "screen profile"), 1u);
    EXPECT_EQ(count(root.sounds, "generalButtonTap"), 1u);
    back();
    EXPECT_EQ(profile().currentFrame(), 1);
    EXPECT_EQ(count(root.sounds, "generalBackButton"), 1u);
}

TEST_F(ProfileTest, EachShowingReadsTheCountersAndWorksOutTheAccuracy) {
    HubRoot& root = atSafehouse();
    for (const auto& c : kAccuracy) {
        root.totalShotsFired = c.fired;
        root.totalShotsHit = c.hits;
        root.totalMissionsCompleted = 12;
        // Derived from the shots so that the score changes along with the rows. Integer division
        // cuts towards zero, so -5 gives -2, and the expectation below uses the same expression.
        root.totalScore = c.fired / 2;
        open();
        EXPECT_EQ(value("totalAccuracy_txt"), c.shown) << c.fired << " fired, " << c.hits << " hit";
        // The showing also stores the accuracy on the root, and that number has to agree with the
        // text.
        EXPECT_EQ(std::to_string(static_cast<int>(root.totalAccuracy)) + "%", c.shown);
        EXPECT_EQ(value("totalShotsFired_txt"), std::to_string(c.fired));
        EXPECT_EQ(value("totalShotsHit_txt"), std::to_string(c.hits));
        EXPECT_EQ(value("missionsCompleted_txt"), "12");
        EXPECT_EQ(value("totalScore_txt"), std::to_string(c.fired / 2));
        // The page must be closed before the next row, since a tap on the profile button while it
        // shows does not read the counters again.
        back();
    }
}

TEST_F(ProfileTest, CaptionsComeFromTheTableInEveryLanguageAndItsFace) {
    HubRoot& root = atSafehouse();
    for (std::string_view code : shell::kLanguageCodes) {
        // The language is loaded before the page opens, because the showing is what fills in the
        // captions.
        root.langManager->loadLanguage(code);
        open();
        for (int n = 1; n <= 9; ++n) {
            const std::string name = "txt" + std::to_string(n);
            auto* field = dynamic_cast<rt::TextField*>(profile().getChildByName(name));
            ASSERT_NE(field, nullptr) << name;
            // The nine captions use consecutive keys: txt1 takes "l103" and txt9 takes "l111".
            EXPECT_EQ(field->text(), root.getString("l" + std::to_string(102 + n))) << code << " " << name;
            EXPECT_FALSE(field->text().empty()) << code << " " << name;
            // The font is compared only for languages for which languageFont() gives a face.
            if (auto face = shell::languageFont(code, false)) {
                EXPECT_EQ(field->styleAt(0).font, *face) << code << " " << name;
            }
        }
        back();
    }
}

TEST_F(ProfileTest, OpeningAgainKeepsOneBackListenerAndShowsTheFiguresOfThatShowing) {
    HubRoot& root = atSafehouse();
    root.totalScore = 500;
    open();
    open();  // a second tap while it shows: the shown frame, nothing runs again
    EXPECT_EQ(value("totalScore_txt"), "500");
    root.totalScore = 800;  // the page does not follow while it stays open
    EXPECT_EQ(value("totalScore_txt"), "500");
    back();
    open();
    EXPECT_EQ(value("totalScore_txt"), "800");
    // Three taps on the profile button led to only two showings, as the one made while the page
    // was open ran nothing.
    EXPECT_EQ(count(root.events, "screen profile"), 2u);
    back();
    EXPECT_EQ(count(root.sounds, "generalBackButton"), 2u);  // one per click: one listener
    EXPECT_FALSE(profile().getChildByName("backWorld_btn"));
}

TEST_F(ProfileTest, OnATallScreenTheBackButtonStandsAtTheTallPlace) {
    HubRoot& root = atSafehouse();
    // Opens and closes the page once on the default device to read the normal position. The device
    // is changed only afterwards, and the next showing has to pick it up.
    const double placed = [&] {
        open();
        const double x = profile().getChildByName("backWorld_btn")->x();
        back();
        return x;
    }();
    EXPECT_EQ(placed, -544);
    root.device = "iPhoneX";
    open();
    EXPECT_EQ(profile().getChildByName("backWorld_btn")->x(), -590);
    EXPECT_EQ(root.iPhoneX_backBtn_x, -590);
}

// A higher child index is drawn in front. The profile has to cover the results' background and
// home button, yet stay behind the player bar.
TEST_F(ProfileTest, TheResultsBarOpensItAboveTheResultsAndBelowTheBar) {
    HubRoot& root = atSafehouse();
    root.gotoAndStop(1, "Results");
    ASSERT_EQ(root.timelineFrame(), 74);
    open();
    EXPECT_EQ(profile().currentFrameLabel(), "profile");
    const int at = root.getChildIndex(profile());
    EXPECT_GT(at, root.getChildIndex(child("goHome_btn")));
    EXPECT_GT(at, root.getChildIndex(child("results_bg")));
    EXPECT_LT(at, root.getChildIndex(child("player_bar")));
}

}  // namespace
}  // namespace hub::testing
