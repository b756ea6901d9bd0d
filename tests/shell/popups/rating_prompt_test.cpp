// The rating prompt over a career: when the safehouse raises it, what each answer ends, and where
// "yes" sends the player on each platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/bar_fixture.h"
#include "shell/services/build_settings.h"
#include "shell/popups/rating_prompt.h"

namespace shell::testing {
namespace {

// Takes a player through arrivals at the safehouse and reads what the rating prompt does on each.
// A test sets dealer 0's progress, goes to a mission and back, then compares the kind shown with
// the root's ratingAsked and ratingAskLater flags. The platform test opens the kind directly with
// genericPopup, so progress plays no part there. The kind is registered by the fixture's
// constructor and removed by its destructor, since PopupKinds is reached by static calls and not
// through the root.
class RatingPromptTest : public BarTest {
protected:
    RatingPromptTest() { registerRatingKind(); }
    ~RatingPromptTest() override { PopupKinds::remove("rateGame"); }

    // A returning player at the safehouse; the story's first cutscene is not what these tests watch.
    PopupRoot& atSafehouse() {
        return atHub({.onLoad = [](GameRoot& r) { r.skipTutorialsAndCutscenes = true; }});
    }
    // Away to a mission and back with dealer 0 at `progress`.
    void arriveAt(GameRoot& root, int progress) {
        // Progress is written before the trip, so the return to the safehouse already sees it.
        root.dprogressArray = rt::List{progress, 0, 0, 0, 0, 0};
        toMission(root);
        host->tick();
        toSafehouse(root);
        host->tick(10);
    }
    void tapNamed(GameRoot& root, const char* name) { tapOn(*holder(root).content()->getChildByName(name)); }
};

TEST_F(RatingPromptTest, AnAnswerEndsThePromptsAndAPressBesideKeepsTheSecond) {
    enum Answer { Later, Yes, Beside };
    struct Case {
        Answer answer;
        bool secondComes;
    };
    for (const Case& c : {Case{Later, false}, Case{Yes, false}, Case{Beside, true}}) {
        SCOPED_TRACE(c.answer);
        PopupRoot& root = atSafehouse();
        // Progress 14 is one short of the first prompt and must show nothing; 15 raises it.
        arriveAt(root, 14);
        EXPECT_EQ(shown(root), "");
        arriveAt(root, 15);
        ASSERT_EQ(shown(root), "rateGame");
        EXPECT_TRUE(root.ratingAsked1);
        EXPECT_EQ(root.events.back(), "rate_app/popup_show/");
        if (c.answer == Later) tapNamed(root, "later_btn");
        if (c.answer == Yes) tapNamed(root, "yes_btn");
        if (c.answer == Beside) tapCover();
        EXPECT_EQ(shown(root), "");
        // Only a press beside leaves ratingAskLater true, and that same value decides below
        // whether the second prompt comes and ratingAsked2 is set.
        EXPECT_EQ(root.ratingAskLater, c.secondComes);
        EXPECT_EQ(root.sounds.back(), "generalBackButton");

        arriveAt(root, 15);  // the first is asked once only
        EXPECT_EQ(shown(root), "");
        arriveAt(root, kSecondRatingProgress);
        EXPECT_EQ(shown(root), c.secondComes ? "rateGame" : "");
        EXPECT_EQ(root.ratingAsked2, c.secondComes);
    }
}

TEST_F(RatingPromptTest, ARequestMarksItselfAskedWhenAnotherKindOfTheArrivalShows) {
    PopupRoot& root = atSafehouse();
    // The daily bonus and the first rating prompt fall due on the same arrival. The bonus is
    // shown, yet ratingAsked1 is set, so the next arrival at 15 stays empty: the request is spent,
    // not postponed.
    root._giveDailyBonus = true;
    arriveAt(root, 15);
    EXPECT_EQ(shown(root), "dailyBonus");
    EXPECT_TRUE(root.ratingAsked1);
    holder(root).closeThisWindowFunction();
    arriveAt(root, 15);
    EXPECT_EQ(shown(root), "");
}

TEST_F(RatingPromptTest, YesOpensTheReviewPageOfThePhonesStoreAndNothingOnTheDesktop) {
    struct Case {
        const char* platform;
        std::vector<std::string> opened;
    };
    const std::vector<Case> table = {
        {"iOS", {build::kAppStoreReviewLink}},
        {"Android", {build::kGooglePlayReviewLink}},
        {"Desktop Windows", {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.platform);
        PopupRoot& root = atSafehouse();
        root.platform = c.platform;
        root.genericPopup("rateGame", 0);
        host->tick(10);
        // Cleared once the popup is open, so the list below holds just the tap's sound and then
        // the closing one.
        root.sounds.clear();
        tapNamed(root, "yes_btn");
        EXPECT_EQ(host->links().opened(), c.opened);
        EXPECT_FALSE(root.ratingAskLater);
        EXPECT_EQ(shown(root), "");
        EXPECT_EQ(root.sounds, (std::vector<std::string>{"generalButtonTap", "generalBackButton"}));
        EXPECT_EQ(root.events.back(), "rate_app/popup_yes/");
    }
}

}  // namespace
}  // namespace shell::testing
