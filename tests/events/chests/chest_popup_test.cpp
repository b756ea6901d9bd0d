// The chest popup on the virtual clock: what it shows before payment, buying with enough and too
// little gold, skipping, the once-only payment, the four stages by timer and by press, the
// duplicate's badge, the full-rifle chest, and closing, which leaves nothing of the opening running.
#include <gtest/gtest.h>

#include "tests/events/chests/chest_fixture.h"

namespace events::testing {
namespace {

// Draws that give rifle 0's stock, 2000 bucks and the spotter (a parts chest), or rifle 1 with
// 8000 + 11975 bucks and the spotter (a full-rifle chest from rifle 0).
constexpr std::initializer_list<double> kStock = {0, 0, 0, 0};
constexpr std::initializer_list<double> kFirstRifle = {0, 0, 0};

class ChestPopupTest : public ChestTest {
protected:
    // The first rifle owned and exactly the price in gold: the stock chest drawn, then paid `after`
    // ms later.
    void payForStock(double after) {
        // The chest opens before the clock moves, so `after` counts from the moment it shows: 40
        // pays before the intro's first step, 2000 pays well into it. The 20 gold is the whole
        // price, so paying leaves none.
        start();
        own({0});
        setGold(20);
        open(kPartsChest, kStock);
        ms(after);
        buy();
    }
};

TEST_F(ChestPopupTest, TheChestShowsItsPriceTitleAndPreviewAndDrawsItsContents) {
    struct Case {
        const char* kind;
        const char* price;
        const char* title;
        int previewFrame;
        const char* preview;
    } cases[] = {
        {kPartsChest, "20", "RIFLE PART CHEST", 1, "1x UNIQUE RIFLE PART"},
        {kFullChest, "200", "FULL WEAPON CHEST", 2, "1x FULL RIFLE"},
    };
    for (const Case& c : cases) {
        // Each pass needs its own start(): the check below expects exactly one Unlock_Level both
        // times, and a count carried over from the parts chest would fail the second pass.
        start();
        own({0});
        open(c.kind, {0.5, 0.5, 0.5, 0.5});
        EXPECT_EQ(text("price_txt"), c.price);
        EXPECT_EQ(text("title_txt"), c.title);
        EXPECT_EQ(text("title_txt2"), c.title);
        EXPECT_EQ(text("txt1"), "YOU RECEIVED");
        EXPECT_EQ(text("skip_txt"), "SKIP");
        EXPECT_EQ(clip("ic_rifleParts")->currentFrame(), c.previewFrame);
        EXPECT_EQ(text(clip("ic_rifleParts"), "txt1"), c.preview);
        // Two ways of hiding are in play. The collect button is invisible, while the reward icons
        // have alpha 0, so whether a reward shows is read from its alpha.
        EXPECT_FALSE(part("collect_btn")->visible());
        for (const char* icon : {"ic_all", "ic_all2", "ic_all3"}) EXPECT_EQ(part(icon)->alpha(), 0) << icon;
        ASSERT_TRUE(shownChestDrop());
        EXPECT_EQ(shownChestDrop()->chestType, c.kind == kPartsChest ? "parts" : "full");
        ms(2400);  // the intro: the title in, the chest beside the preview, its idle loop
        EXPECT_EQ(part("title_txt")->alpha(), 1);
        EXPECT_EQ(part("ic_chestPowerups")->alpha(), 1);
        EXPECT_EQ(sounds("Unlock_Level"), 1u);
        // The intro has moved the chest left of x 0, the place where a chest bought before the
        // intro opens. Its frame is not yet "open", because nothing has been paid.
        EXPECT_LT(part("chest_holder")->x(), 0);
        EXPECT_EQ(clip("chest_holder")->currentFrameLabel() == "open", false);
    }
    EXPECT_EQ(diag.countContaining("errorTag"), 0u);  // no step of the opening threw
}

TEST_F(ChestPopupTest, BuyingTakesThePriceGrantsAndSavesAtOnceAndOnlyOnce) {
    start();
    own({0});
    setGold(20);
    open(kPartsChest, kStock);
    // Both are read once the chest is open, so the differences below count the payment alone. A
    // single save has to cover the gold, the stock's level and the 2000 bucks, even with two
    // presses.
    const int32_t money = root().money;
    const uint64_t before = saves();
    buy();
    buy();  // D39: the chest is paid once
    EXPECT_EQ(root().gold, 0);
    EXPECT_EQ(rifle(0).stock_lvl, 4);
    EXPECT_EQ(root().money, money + 2000);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(sounds("purchaseUpgradeSound"), 1u);
    for (const char* name : {"buy_btn", "skip_btn", "skip_txt", "price_txt", "ic_goldbar"})
        EXPECT_FALSE(part(name)->visible()) << name;
    // With the gold at 0, the second buy() could have failed merely for want of money. Now 500
    // would cover the price many times over, so an unchanged balance shows that the chest itself
    // refuses a second payment.
    setGold(500);
    click(part("buy_btn"));
    EXPECT_EQ(root().gold, 500);
}

TEST_F(ChestPopupTest, TooLittleGoldAsksForTheMissingGoldAndKeepsTheContents) {
    start();
    own({0});
    setGold(19);
    // The bar is hidden beforehand so that finding it visible later proves the refusal brought it
    // back. One gold is missing (20 - 19), which is the value the noGold popup must carry.
    root().getChildByName("player_bar")->setVisible(false);
    open(kPartsChest, {0, 0.5, 0.5, 0.5});
    // This is a copy of the drop, taken before the refusal, so the purchase below can be compared
    // with what was first drawn.
    const ChestDrop drawn = *shownChestDrop();
    buy();
    EXPECT_EQ(root().gold, 19);
    EXPECT_EQ(root().popupContent, "noGold");
    EXPECT_EQ(root().genericPopupValue, 1);
    EXPECT_TRUE(root().getChildByName("player_bar")->visible());
    EXPECT_EQ(shownChest(), kPartsChest);
    EXPECT_EQ(rifle(0).scope_lvl, 1);
    // The same open chest is now paid for: 25 - 20 leaves 5, and the scope drawn at the start goes
    // from level 1 to 4. A fresh draw after the refusal would break the promise of the contents
    // already shown.
    setGold(25);
    buy();
    EXPECT_EQ(root().gold, 5);
    EXPECT_EQ(shownChestDrop()->ic_id, drawn.ic_id);
    EXPECT_EQ(rifle(0).scope_lvl, 4);
}

TEST_F(ChestPopupTest, SkipChangesNothingAndTheNextOpeningDrawsAfresh) {
    start();
    own({0, 3});
    setGold(100);
    open(kPartsChest, {0, 0, 0, 0});
    EXPECT_EQ(shownChestDrop()->wpnID, 0);
    const int32_t money = root().money, spotters = root().spotter_ammo;
    click(part("skip_btn"));
    EXPECT_EQ(chestHolder().currentFrame(), 1);
    EXPECT_EQ(sounds("generalBackButton"), 1u);
    EXPECT_EQ(root().gold, 100);
    EXPECT_EQ(root().money, money);
    EXPECT_EQ(root().spotter_ammo, spotters);
    EXPECT_EQ(rifle(0).stock_lvl, 1);
    host->tick(1);
    // Draws of 0 picked rifle 0 of the two owned, and 0.9 picks rifle 3. The two openings are
    // forced to differ, so a drop kept from the skipped chest would show up here.
    open(kPartsChest, {0.9, 0.9, 0.9, 0.9});
    EXPECT_EQ(shownChestDrop()->wpnID, 3);
    EXPECT_EQ(shownChestDrop()->partID, 4);
}

TEST_F(ChestPopupTest, UnattendedTheStagesComeAt4_7_10And13SecondsAfterPayment) {
    payForStock(2000);
    struct Stage {
        double at;  // ms after payment
        const char* item;
        size_t slams;
    } stages[] = {{4100, "The Huntsman Stock", 1}, {7100, "money", 2}, {10100, "powerup1", 3}};
    double now = 0;
    for (const Stage& s : stages) {
        // Each stage is checked 40 ms before and 40 ms after its time. The first pass runs 4060
        // ms, then 80, and leaves `now` at 4140; the second runs 7100 - 40 - 4140 = 2920 ms to
        // reach 7060. Without taking off `now`, the waits would add up and miss the later stages.
        ms(s.at - 40 - now);
        EXPECT_EQ(sounds("item_slam"), s.slams - 1) << "before " << s.at;
        ms(80);
        now = s.at + 40;
        EXPECT_EQ(sounds("item_slam"), s.slams) << "at " << s.at;
        EXPECT_EQ(frameOf("ic_all"), s.item) << "at " << s.at;
    }
    EXPECT_EQ(text(clip("ic_all"), "txt1"), "20");
    ms(13100 - 40 - now);
    EXPECT_FALSE(part("collect_btn")->visible());
    ms(80);
    EXPECT_TRUE(part("collect_btn")->visible());
    EXPECT_EQ(sounds("Deep_Store_Item_Unlock_Open_1"), 1u);
    // During the stages ic_all was reused for the item, the money and the power-ups in turn. The
    // summary spreads them over three icons, so ic_all has to show the stock again.
    ms(1000);
    EXPECT_EQ(frameOf("ic_all"), "The Huntsman Stock");
    EXPECT_EQ(clip(("ic_all"))->getChildByName("type")->asClip()->currentFrame(), 4);
    EXPECT_EQ(frameOf("ic_all2"), "money");
    EXPECT_EQ(text(clip("ic_all2"), "txt1"), "2000");
    EXPECT_EQ(frameOf("ic_all3"), "powerup1");
    EXPECT_FALSE(part("chest_holder")->visible());
    for (const char* icon : {"ic_all", "ic_all2", "ic_all3"}) EXPECT_EQ(part(icon)->alpha(), 1) << icon;
    ms(30000);  // then it waits for COLLECT
    EXPECT_EQ(shownChest(), kPartsChest);
    EXPECT_EQ(sounds("item_slam"), 3u);
}

TEST_F(ChestPopupTest, ABuyDuringTheIntroEndsItAndTheChestOpensInPlace) {
    payForStock(40);  // before the intro's first step
    ms(3000);
    EXPECT_EQ(sounds("Unlock_Level"), 0u);
    EXPECT_EQ(part("chest_holder")->x(), 0);
    EXPECT_NEAR(part("chest_holder")->scaleX(), 0.75, 1e-9);
    // This makes 3000 + 1200 = 4200 ms since payment, just past the first stage's 4100. The stages
    // are timed from the payment, however little of the intro has played.
    ms(1200);
    EXPECT_EQ(sounds("item_slam"), 1u);
}

TEST_F(ChestPopupTest, APressAnywhereStartsTheNextStageOnlyOnceTheRevealHasBegun) {
    payForStock(2000);
    ms(2000);
    tap(20, 20);  // during the opening: nothing
    EXPECT_EQ(sounds("item_slam"), 0u);
    ms(2200);  // past 4.1 s: the item
    EXPECT_EQ(sounds("item_slam"), 1u);
    ms(1000);
    tap(20, 20);  // 5 s: the money now, and its 3000 ms from here
    EXPECT_EQ(sounds("item_slam"), 2u);
    EXPECT_EQ(frameOf("ic_all"), "money");
    // The press came about 5200 ms after payment, so the next stage is due near 8200, and the
    // checks fall at 8100 and 8300. Had the press left the old timer running, the third slam would
    // have come at about 7100 and failed the first check.
    ms(2900);
    EXPECT_EQ(sounds("item_slam"), 2u);
    ms(200);
    EXPECT_EQ(sounds("item_slam"), 3u);
    tap(20, 20);
    EXPECT_TRUE(part("collect_btn")->visible());
    tap(20, 20);  // nothing more to start
    EXPECT_EQ(sounds("Deep_Store_Item_Unlock_Open_1"), 1u);
}

TEST_F(ChestPopupTest, ADuplicateShowsItsBadgeThroughTheConversionAndNotAfter) {
    start();
    own({0});
    // The level is set before opening because the duplicate is settled when the contents are
    // drawn: alreadyOwn is checked before any payment.
    rifle(0).mag_lvl = 4;
    setGold(20);
    open(kPartsChest, {0, 0.999, 0, 0, 0});
    ASSERT_TRUE(shownChestDrop()->alreadyOwn);
    buy();
    ms(4200);
    ASSERT_NE(badge(), nullptr);
    EXPECT_TRUE(badge()->visible());
    EXPECT_EQ(text(badge(), "txt"), "ITEM ALREADY OWNED");
    // At 5400 ms the item's stage is still on, so the badge changes its text by itself, without a
    // new stage. The press that follows brings the money and the last text.
    ms(1200);
    EXPECT_EQ(badge()->currentFrame(), 50);
    EXPECT_EQ(text(badge(), "txt"), "CONVERTING TO MONEY..");
    tap(20, 20);
    EXPECT_EQ(frameOf("ic_all"), "money");
    EXPECT_EQ(text(clip("ic_all"), "txt1"), "4000");
    EXPECT_EQ(text(badge(), "txt"), "CONVERSION COMPLETE!");
    EXPECT_TRUE(shell::widgets::clipIn(clip("ic_all"), "expl")->visible());
    tap(20, 20);
    EXPECT_FALSE(badge()->visible());
    tap(20, 20);
    EXPECT_FALSE(badge()->visible());
    EXPECT_EQ(rifle(0).mag_lvl, 4);
}

TEST_F(ChestPopupTest, TheFullRifleChestShowsTheRifleAndFiftyPowerUpsWithNoSummarySound) {
    start();
    own({0});
    setGold(200);
    open(kFullChest, kFirstRifle);
    buy();
    EXPECT_TRUE(rifle(1).owned);
    EXPECT_EQ(root().gold, 0);
    ms(4200);
    EXPECT_EQ(frameOf("ic_all"), rifle(1).name);
    // Unlike the parts chest, this one clears ic_all after the rifle and plays the money and
    // power-ups in ic_all2. The 19975 is the sum of both amounts, 8000 + 11975. Only the summary
    // brings the rifle back and moves the power-ups to ic_all3.
    tap(20, 20);
    EXPECT_EQ(part("ic_all")->alpha(), 0);
    EXPECT_EQ(frameOf("ic_all2"), "money");
    EXPECT_EQ(text(clip("ic_all2"), "txt1"), "19975");
    tap(20, 20);
    EXPECT_EQ(frameOf("ic_all2"), "powerup1");
    EXPECT_EQ(text(clip("ic_all2"), "txt1"), "50");
    tap(20, 20);
    EXPECT_TRUE(part("collect_btn")->visible());
    EXPECT_EQ(frameOf("ic_all"), rifle(1).name);
    EXPECT_EQ(text(clip("ic_all3"), "txt1"), "50");
    EXPECT_EQ(sounds("Deep_Store_Item_Unlock_Open_1"), 0u);
}

TEST_F(ChestPopupTest, CollectClosesWithTheBackSoundAndLeavesTheOpeningsOwnerEmpty) {
    payForStock(0);
    ms(14000);
    // The scope is fetched while the popup is open, so that its owner can be counted after the
    // close. That count must be 0 at once, whereas the drop is checked a tick later.
    shell::PopupScope* scope = chestHolder().scope();
    ASSERT_NE(scope, nullptr);
    click(part("collect_btn"));
    EXPECT_EQ(sounds("generalBackButton"), 1u);
    EXPECT_EQ(chestHolder().currentFrame(), 1);
    EXPECT_EQ(scope->owner().ownedCount(), 0u);
    host->tick(1);
    EXPECT_FALSE(shownChestDrop());
}

TEST_F(ChestPopupTest, AChestClosedOrReplacedMidRevealLeavesNothingRunning) {
    for (bool replaced : {false, true}) {
        start();
        own({0});
        setGold(20);
        open(kPartsChest, kStock);
        buy();
        // At 5000 ms the item has been shown and the money is still to come at 7100, so the popup
        // goes away with a stage waiting.
        ms(5000);
        shell::PopupScope* scope = chestHolder().scope();
        ASSERT_NE(scope, nullptr);
        const size_t slams = sounds("item_slam");
        if (replaced) {
            // The draws are forced first because the new chest draws as it opens. It is never paid
            // for, so a further slam could only come from the first chest's stages.
            random().force(kFirstRifle);
            root().bonusPopup(kFullChest);
        } else {
            chestHolder().closeThisWindowFunction();
        }
        EXPECT_EQ(scope->owner().ownedCount(), 0u) << (replaced ? "replaced" : "closed");
        ms(20000);
        tap(20, 20);
        EXPECT_EQ(sounds("item_slam"), slams) << (replaced ? "replaced" : "closed");
        EXPECT_EQ(rifle(0).stock_lvl, 4);  // granted at payment
    }
}

}  // namespace
}  // namespace events::testing
