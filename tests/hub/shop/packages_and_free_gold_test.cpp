// The packages page's enabling by what the player owns and what the store lists, the grant's
// refresh and the chest, and the free-gold page's grants, notices and collected buttons.
#include "tests/hub/shop/shop_fixture.h"

namespace hub::testing {
namespace {

// Drives the shop's packages and free-gold pages by pressing real buttons and then reading what
// the clips show. Each test begins with atSafehouse(), which builds a new game, and sets ownership
// and the product list on that root before a page is opened. A purchase stops at the recording
// store, so the grant test plays the store's answer itself. The free-gold tests advance the clock
// in two steps, because the reward is paid at the tap while its notice follows about a second
// later.
TEST_F(ShopTest, APackageOwnedOrUnlistedIsBlockedGreyAndInert) {
    struct Case {
        const char* what;
        std::function<void(shell::GameRoot&)> set;
        // The rifle indices 2, 5 and 4 belong to buttons 1, 2 and 3, so button order is not index
        // order.
        int blocked;  // the button, 1 to 4
        bool unlisted;
    };
    const Case cases[] = {
        {"rifle 2", [](shell::GameRoot& r) { (*r.wpnObjectArray)[2]->owned = true; }, 1, false},
        {"rifle 5", [](shell::GameRoot& r) { (*r.wpnObjectArray)[5]->owned = true; }, 2, false},
        {"rifle 4", [](shell::GameRoot& r) { (*r.wpnObjectArray)[4]->owned = true; }, 3, false},
        {"supporter", [](shell::GameRoot& r) { r.supporter = true; }, 4, false},
        {"unlisted", [](shell::GameRoot&) {}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        atSafehouse();
        std::vector<std::string> listed = packageIds();
        // Index 2 is kPackage3, the product behind button 3, which is why this case expects button
        // 3 to be blocked.
        if (c.unlisted) listed.erase(listed.begin() + 2);
        listProducts(listed);
        c.set(root());
        openGold();
        openPage("packages_btn");
        for (int n = 1; n <= 4; ++n) {
            rt::Container* b = tile("iap" + std::to_string(n) + "_btn");
            const bool blocked = n == c.blocked;
            EXPECT_EQ(visible(b, "purchased_mc"), blocked) << n;
            // An open button's face has no label, so its expected value is the empty string.
            EXPECT_EQ(boardFace(b), blocked ? "grey" : "") << n;
            EXPECT_EQ(b->hasEventListener(rt::events::kClick), !blocked) << n;
        }
        if (c.unlisted) {
            EXPECT_EQ(text(tile("iap3_btn"), "price_txt"), "");
        }
        // Read in every case, even where button 3 is open and purchased_mc is hidden, since the
        // text can be read from a hidden clip.
        EXPECT_EQ(text(shell::widgets::clipIn(tile("iap3_btn"), "purchased_mc"), "txt1"), "UNAVAILABLE");
    }
}

// The fourth picture has no rifle clip, marked by nullptr. Both sides turn a missing rifle into
// "(none)", so an unexpected rifle on picture 4 fails just as a missing one on pictures 1 to 3
// does.
TEST_F(ShopTest, EachPackageShowsItsOwnPictureWithOrWithoutTheStoresList) {
    const char* rifles[] = {"The H\u00fclk", "The Badass", "The Silence", nullptr};
    for (bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "listed" : "no store list");
        atSafehouse();
        if (listed) listProducts(packageIds());
        else root().iAPArray = rt::List{};
        // With an empty product list the pictures must still be 1 to 4, so a button's picture may
        // not depend on its product being found.
        openGold();
        openPage("packages_btn");
        for (int n = 1; n <= 4; ++n) {
            rt::Clip* pic = shell::widgets::clipIn(tile("iap" + std::to_string(n) + "_btn"), "holder_image");
            ASSERT_NE(pic, nullptr) << n;
            EXPECT_EQ(pic->currentFrame(), n);
            rt::Clip* rifle = shell::widgets::clipIn(pic, "rifle");
            EXPECT_EQ(rifle ? rifle->currentFrameLabel() : "(none)", rifles[n - 1] ? rifles[n - 1] : "(none)") << n;
        }
    }
}

// The page stays open throughout: the tile must go from "processing" to purchased without a new
// visit.
TEST_F(ShopTest, AGrantWhileThePackagesPageShowsDisablesThatPackage) {
    atSafehouse();
    listProducts(packageIds());
    openGold();
    openPage("packages_btn");
    click(tile("iap2_btn"));
    EXPECT_EQ(shopStore->bought, std::vector<std::string>{shell::iap::kPackage2});
    EXPECT_EQ(clipOf("iap2_btn")->currentFrameLabel(), "processing");
    // ShopStore grants nothing, so the test hands over the item and then clears the in-progress
    // flag, and the next tick has to show both changes.
    shell::giveItemPurchased(root(), shell::iap::kPackage2);
    root().iAPPurchaseInProgress = false;
    host->tick(1);
    EXPECT_TRUE(visible(tile("iap2_btn"), "purchased_mc"));
    EXPECT_FALSE(tile("iap2_btn")->hasEventListener(rt::events::kClick));
    EXPECT_EQ(clipOf("iap2_btn")->currentFrame(), 1);
}

TEST_F(ShopTest, TheChestButtonOpensThePartsChestAndTwoInfoTapsRestoreTheFirstLook) {
    atSafehouse();
    listProducts(packageIds());
    openGold();
    openPage("packages_btn");
    rt::Container* chest = tile("chest1_btn");
    // The first look is recorded rather than assumed. If the chest picture shows first, one tap
    // must hide it and show ic_rifleParts, and if it starts hidden the reverse holds.
    const bool pictureFirst = visible(chest, "chest");
    click(menu().getChildByName("info_btn"));
    EXPECT_NE(visible(chest, "chest"), pictureFirst);
    EXPECT_NE(visible(chest, "ic_rifleParts"), !pictureFirst);
    click(menu().getChildByName("info_btn"));
    EXPECT_EQ(visible(chest, "chest"), pictureFirst);
    EXPECT_EQ(text(chest, "price_txt"), "20");
    click(chest);
    host->tick(2);
    auto* holder = dynamic_cast<shell::BonusPopupHolder*>(root().getChildByName("bonusPopup_mc"));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->bonusContent, "bonus_chest_parts");
}

TEST_F(ShopTest, ASocialTapGrantsOnceOpensThePageAndTheNoticeComesBeforeThePageUpdate) {
    struct Case {
        int button;
        // A pointer to member lets one loop body check a different flag of the root for each
        // button.
        bool shell::GameRoot::*flag;
        int32_t gold;
        const char* notice;
    };
    const Case cases[] = {{1, &shell::GameRoot::facebookLiked, 10, "fb_reward"},
                          {2, &shell::GameRoot::instagramLiked, 15, "goldReward"},
                          {3, &shell::GameRoot::twitterLiked, 10, "goldReward"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        atSafehouse();
        openGold();
        openPage("freeGold_btn");
        const int32_t gold = root().gold;
        const size_t opened = host->links().opened().size();
        rt::Container* b = tile("iap" + std::to_string(c.button) + "_btn");
        EXPECT_FALSE(visible(b, "collected_mc"));
        click(b);
        // The second tap comes before any tick and must add neither gold nor another opened link.
        click(b);
        EXPECT_EQ(root().gold, gold + c.gold);
        EXPECT_TRUE(root().*c.flag);
        EXPECT_EQ(host->links().opened().size(), opened + 1);
        // The notice must appear between the two waits, after a nominal 900 ms and by 1040 ms. The
        // button is checked as collected only after that, once the notice is up.
        ms(900);
        EXPECT_EQ(shown(root()), "");
        ms(140);
        EXPECT_EQ(shown(root()), c.notice);
        EXPECT_TRUE(visible(b, "collected_mc"));
        EXPECT_EQ(boardFace(b), "grey");
        EXPECT_EQ(text(b, "title_txt"), "Unavailable...");
        EXPECT_FALSE(b->hasEventListener(rt::events::kClick));
    }
}

// The exit empties the shop's owned objects before the second is over, so the notice must not
// depend on anything the page owned. The later visit has to show the button as collected at once,
// with no further wait.
TEST_F(ShopTest, LeavingWithinTheSecondStillShowsTheNoticeAndTheNextVisitIsCollected) {
    atSafehouse();
    openGold();
    openPage("freeGold_btn");
    click(tile("iap2_btn"));
    openPage("exit_btn");
    EXPECT_EQ(shop().ownedCount(), 0u);
    ms(1100);
    EXPECT_EQ(shown(root()), "goldReward");
    openGold();
    openPage("freeGold_btn");
    EXPECT_TRUE(visible(tile("iap2_btn"), "collected_mc"));
    EXPECT_EQ(boardFace(tile("iap2_btn")), "grey");
    EXPECT_FALSE(tile("iap2_btn")->hasEventListener(rt::events::kClick));
}

// The reward is called directly on the store, with no shop page open. ShopStore does not override
// this call, so the game's own code pays, and the link count must stay as it was.
TEST_F(ShopTest, TellingAFriendPaysAtOnceAndOpensNothing) {
    atSafehouse();
    const int32_t gold = root().gold;
    const size_t opened = host->links().opened().size();
    root().store().tellAFriend_popup_reward(root());
    host->tick(2);
    EXPECT_EQ(root().gold, gold + root().tellAFriendReward);
    EXPECT_EQ(root().friendsTold, 1);
    EXPECT_EQ(shown(root()), "tellAFriendReward");
    EXPECT_EQ(host->links().opened().size(), opened);
}

}  // namespace
}  // namespace hub::testing
