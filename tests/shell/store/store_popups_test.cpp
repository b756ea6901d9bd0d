// The store's popup kinds on the real holder: the celebrations wait for the app to be in front,
// animate in two steps and leave nothing running when closed at any moment; their texts in every
// language; the notices; the not-enough-gold prompt's way into the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "localisation/language_manager.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/popup_content.h"
#include "shell/popup_holder.h"
#include "tests/shell/store_fixture.h"

namespace shell::testing {
namespace {

// Opens the store's popup kinds by name on the running game and reads their texts, pictures, sizes
// and sounds. A test calls run() once, then open(), which waits out the holder's opening, and
// afterwards lets ticks of 20 ms pass or taps at points of the stage. root->appActive is the
// switch the celebrations wait for, so tests set it before opening. root->sounds gathers over the
// run; where a test counts per round, it clears the list first.
class StorePopupsTest : public StoreTest {
protected:
    // Looked up on every call, as is the content, so no test holds on to a popup that has since
    // been replaced. The cast to a reference throws if the child is of another class.
    GenericPopupHolder& holder() { return dynamic_cast<GenericPopupHolder&>(*root->getChildByName("genericPopup1")); }
    PopupContent& content() { return *holder().content(); }
    rt::DisplayObject& part(const char* name) {
        rt::DisplayObject* o = content().getChildByName(name);
        EXPECT_TRUE(o) << name;
        // A missing part fails the test but gives the content itself, so the caller still has an
        // object to read and the test goes on.
        return o ? *o : content();
    }
    std::string text(const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(content().getChildByName(name));
        // "(none)" tells a missing field from one that is there but empty, which some kinds are
        // expected to have.
        return t ? t->text() : "(none)";
    }
    std::string pictureLabel(const char* name) { return dynamic_cast<rt::Clip&>(part(name)).currentFrameLabel(); }
    size_t played(const std::string& sound) const { return static_cast<size_t>(std::count(root->sounds.begin(), root->sounds.end(), sound)); }
    // Press and release at a point of the stage; the popup's panel is centred on the stage.
    void tap(double x, double y) {
        // Both inputs are queued before the one tick that delivers them, so a tap costs 20 ms of
        // the clock.
        host->runtime().post({rt::PointerInput::Kind::Press, x, y});
        host->runtime().post({rt::PointerInput::Kind::Release, x, y});
        host->tick();
    }
    // The stage is 1136 by 640, its centre (568, 320); 150 further down gives 470.
    void tapButton() { tap(568, 470); }  // the kinds' buttons stand at (0, 150) in the panel
    // Near the corner of the stage, clear of the panel, so the cover behind it takes the tap.
    void tapCover() { tap(20, 20); }
    void open(const std::string& kind, const std::string& text = "") {
        root->genericPopup(kind, 0, text);
        settle(10);  // the holder's opening
        // A failure ends only this helper and not the test that called it. The label proves that
        // the kind has a frame of its own and the holder went to it.
        ASSERT_EQ(content().currentFrameLabel(), kind);
    }
};

TEST_F(StorePopupsTest, CelebrationsWaitForTheAppThenPlayBothSteps) {
    struct Case {
        const char* kind;
        const char* product;
        const char* secondSound;  // the sound of the picture's or the main star's second step
        const char* grown;        // what ends at its second step's size
        double end;
    };
    const std::vector<Case> cases = {
        {"bought_package2", "", "rifleShotSound6", "wpn_holder", 0.75},
        {"bought_holidaySpecial_4thoj", "", "rifleShotSound6", "wpn_holder", 0.75},
        {"bought_package4", "", "rifleShotSound6", "star_main", 1},
        {"bought_gold", iap::kTrunkOfGold, "purchaseUpgradeSound", "image_holder", 1},
    };
    run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Cleared in each round, since the counts below are meant for one celebration alone.
        root->sounds.clear();
        root->appActive = false;
        open(c.kind, c.product);
        // A full second in the background, ten intervals of the check, without a sound or a
        // visible title.
        settle(50);
        EXPECT_EQ(part("title_txt").alpha(), 0);
        EXPECT_EQ(played("missionSuccessSound"), 0u) << "nothing while in the background";
        root->appActive = true;
        settle(5);  // the next 100 ms check
        EXPECT_EQ(played("missionSuccessSound"), 1u);
        // 1.2 seconds, enough for both steps to end, so the sizes below are final ones and can be
        // compared exactly.
        settle(60);
        EXPECT_EQ(part("title_txt").alpha(), 1);
        EXPECT_EQ(played(c.secondSound), 1u);
        EXPECT_DOUBLE_EQ(part(c.grown).scaleX(), c.end);
        EXPECT_EQ(played("missionSuccessSound"), 1u) << "the checks stopped at the first";
        if (std::string(c.kind) == "bought_package4") {
            EXPECT_DOUBLE_EQ(part("star_left").scaleX(), 0.75);
            EXPECT_DOUBLE_EQ(part("ic_banner").y(), 33);
        } else if (std::string(c.kind) != "bought_gold") {
            EXPECT_DOUBLE_EQ(part("ic_goldBars").scaleX(), 1);
        }
        // Closed so that the next kind starts from a holder at rest.
        holder().closeThisWindowFunction();
    }
}

TEST_F(StorePopupsTest, ClosedAtAnyMomentACelebrationLeavesNothingRunning) {
    run();
    // The game's own tweens at rest. A closed celebration must bring the count back to exactly
    // this number.
    const size_t tweens = host->runtime().tweens().activeCount();
    struct Moment {
        const char* name;
        bool active;
        int ticks;  // after the 200 ms opening
    };
    // The three moments leave different things to stop: the repeated check, the first tweens, and
    // the tweens after 22 ticks, which is 440 ms past the opening.
    for (const Moment& m : std::vector<Moment>{{"waiting in the background", false, 5},
                                               {"first steps under way", true, 0},
                                               {"second steps under way", true, 22}}) {
        SCOPED_TRACE(m.name);
        root->sounds.clear();
        root->appActive = m.active;
        open("bought_package1");
        settle(m.ticks);
        tapButton();
        EXPECT_EQ(holder().timelineFrame(), 1);
        EXPECT_EQ(host->runtime().tweens().activeCount(), tweens);
        // Brought to the front only after closing: a check that survived would now start the
        // celebration and be heard.
        root->appActive = true;
        // Counted after the tap, so the button's own sound is not taken for a leftover.
        const size_t heard = root->sounds.size();
        settle(60);
        EXPECT_EQ(root->sounds.size(), heard) << "no check, tween or second step came after";
    }
    // The list is cleared at the start of each round, so this counts the last round's closing tap
    // alone.
    EXPECT_EQ(played("generalBackButton"), 1u);
}

TEST_F(StorePopupsTest, WhatTheCelebrationsSay) {
    run();
    open("bought_package1");
    EXPECT_EQ(text("title_txt"), "THE POWER PACK!");
    EXPECT_EQ(text("txt1"), "YOU BOUGHT");
    EXPECT_EQ(text("goldtxt1"), "150");
    EXPECT_EQ(text("goldtxt2"), "150");
    EXPECT_EQ(text("txt5"), "HELL YEAH!");
    EXPECT_FALSE(part("txt5").mouseEnabled());
    EXPECT_EQ(pictureLabel("wpn_holder"), "The H\u00fclk");
    open("bought_holidaySpecial_4thoj");
    EXPECT_EQ(pictureLabel("wpn_holder"), "Amendment II");
    EXPECT_EQ(text("txt5"), "") << "its texts are the frame's own";

    open("bought_gold", iap::kCaseOfGold);
    EXPECT_EQ(text("txt1"), "250");
    EXPECT_EQ(text("title_txt"), "Gold Bars");
    EXPECT_EQ(pictureLabel("image_holder"), iap::kCaseOfGold);
    // Another kind in between, so the gold popup is not opened on top of itself with the case's
    // amount still in it.
    open("bought_package4");
    open("bought_gold", "com.quenmar.hlv.none");
    EXPECT_EQ(text("txt1"), "") << "an id of no product shows no amount";
    // With no frame of that label to go to, the picture stays on its first frame.
    EXPECT_EQ(dynamic_cast<rt::Clip&>(part("image_holder")).currentFrame(), 1);

    for (const char* language : {"en", "sv", "de", "es", "ru", "pt", "ja", "ko"}) {
        root->langManager->loadLanguage(language);
        // Here too a different kind comes first, so the title is set anew after each change of
        // language.
        open("bought_package4");
        open("bought_special2");
        EXPECT_EQ(text("title_txt"), root->getString("l71") + " 2") << language;
    }
}

TEST_F(StorePopupsTest, TheNoticesAndTheWayIntoTheShop) {
    run();
    open("iAPfail");
    EXPECT_EQ(text("title_txt"), "PURCHASE FAILED!");
    EXPECT_EQ(text("txt"), "Your purchase didn't go through!");
    EXPECT_EQ(text("txt33"), "CLOSE");
    open("iAPCancelled");
    EXPECT_EQ(text("title_txt"), "PURCHASE CANCELLED");
    tapButton();
    EXPECT_EQ(holder().timelineFrame(), 1);
    // One sound for two notices: the first was replaced by the second, not closed by a tap, and
    // replacing plays nothing.
    EXPECT_EQ(played("generalBackButton"), 1u);

    auto& shop = dynamic_cast<rt::Clip&>(*root->getChildByName("screen_iAP"));
    open("noGoldMessage");
    EXPECT_EQ(text("title_txt"), "NOT ENOUGH GOLD!");
    EXPECT_EQ(text("txt33"), "ENTER SHOP");
    tapCover();
    EXPECT_EQ(played("generalBackButton"), 2u);
    // Frame 1 is the shop closed and frame 2 the shop open. Both ways close the popup, but only
    // the button goes on to frame 2.
    EXPECT_EQ(shop.currentFrame(), 1) << "the cover closes and opens nothing";
    EXPECT_EQ(root->logged("noGoldMessage cleaned up"), 1u);

    open("noGoldMessage");
    tapButton();
    EXPECT_EQ(shop.currentFrame(), 2);
    EXPECT_EQ(holder().timelineFrame(), 1);
    EXPECT_EQ(played("generalButtonTap"), 1u);
    // Unchanged from the cover's tap above, as is the log line: the button takes a path of its
    // own, with the tap sound and without the clean-up.
    EXPECT_EQ(played("generalBackButton"), 2u) << "no back sound";
    EXPECT_EQ(root->logged("noGoldMessage cleaned up"), 1u) << "no clean-up";
}

}  // namespace
}  // namespace shell::testing
