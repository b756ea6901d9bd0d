// The arsenal's row, previews, purchases and equipping, and the confirmation box's payments, its
// shortages and the completion that "noBucks" runs after it took gold.
#include "tests/hub/rifle_shop/rifle_shop_fixture.h"

namespace hub::testing {
namespace {

using shell::economy::Currency;

// Plays the weapon shop through taps: a row button selects a rifle or part, a purchase button
// picks the currency and opens the confirmation box, and confirming either pays or opens the popup
// for the missing currency. The tests then read the rifle records, the balances, the visible
// buttons and the recorded events. Paying in the "noBucks" popup finishes the purchase the box had
// offered, whatever the row has selected since. Ownership and lock flags are set before the shop
// is entered, balances once it is open. Saves are mostly compared with a count taken just before
// the step under test.
TEST_F(RifleShopTest, TheArsenalListsElevenRiflesWithTheEquippedOneShowingEquipped) {
    screen_weapons& s = atArsenal();
    rt::Container* row = s.getChildByName("holder_menu")->asContainer();
    ASSERT_EQ(row->numChildren(), 11 + 1);  // and the list's blocker
    EXPECT_EQ(rowButton("10")->x(), 3000);
    EXPECT_EQ(text(*rowButton("2")->asContainer(), "name_txt"), rifle(2).visualName);
    EXPECT_EQ(shell::widgets::clipIn(rowButton("0")->asContainer(), "ic_owned")->currentFrameLabel(), "true");
    EXPECT_EQ(text(*shell::widgets::clipIn(rowButton("1")->asContainer(), "ic_owned"), "txt"), "NOT OWNED");
    EXPECT_EQ(s.list()->travel(), -2194);
    EXPECT_TRUE(part("btn_equip").visible());
    EXPECT_EQ(part("btn_equip").asClip()->currentFrameLabel(), "equipped");
    EXPECT_EQ(text(*part("btn_equip").asContainer(), "txt1"), "EQUIPPED");
    EXPECT_FALSE(part("purchase_btn").visible());
    EXPECT_FALSE(part("btn_locked").visible());
}

// Gains are drawn on the scale of the equipped rifle, not on that of the one previewed. The
// equipped power is 5 and the selected 13, a difference of +8, and the overlay reaches 13 / 15
// although the text reads "13/40".
TEST_F(RifleShopTest, AStrongerRifleFillsTheEquippedRiflesScaleAndAWeakerOneShowsItsLosses) {
    atArsenal();
    click(rowButton("1"));
    ms(600);
    EXPECT_EQ(stat("power_txt"), "13/40");
    EXPECT_EQ(stat("statdiff_power_txt"), "+8");
    EXPECT_NEAR(stats().getChildByName("power_barsim")->scaleX(), 13.0 / 15, 1e-9);
    EXPECT_EQ(price("purchase_btn"), "8025");
    // The gold price is a hundredth of the bucks price in whole gold: 8025 bucks come to 80.
    EXPECT_EQ(price("purchaseWgold_btn"), "80");
    EXPECT_EQ(root().scopeID, "The Huntsman");
    // Far above the scale: the overlay ends exactly full.
    click(rowButton("2"));
    ms(600);
    EXPECT_DOUBLE_EQ(stats().getChildByName("power_barsim")->scaleX(), 1);
    // Against a stronger equipped rifle the first one loses everywhere.
    root().goSafehouse();
    host->tick(2);
    // Rifle 1 is made owned and equipped while the player is out of the shop, so that the next
    // visit compares against it.
    rifle(1).owned = true;
    shell::equipWeapon(root(), 1);
    click(root().getChildByName("btn_weapon"));
    host->tick(2);
    click(shop().getChildByName("arsenal_btn"));
    host->tick(2);
    click(rowButton("0"));
    ms(600);
    EXPECT_EQ(stat("statdiff_power_txt"), "-8");
    // A loss swaps the overlays: the red bar shows and the one for gains is hidden.
    EXPECT_TRUE(stats().getChildByName("redpower_barsim")->visible());
    EXPECT_FALSE(stats().getChildByName("power_barsim")->visible());
    // The scale now belongs to rifle 1, the equipped one, so a power of 5 fills 5 / 40 of the bar.
    EXPECT_NEAR(stats().getChildByName("power_bar")->scaleX(), 5.0 / 40, 1e-9);
    rt::TextField* mag = shell::widgets::textIn(&stats(), "magSize_txt");
    EXPECT_EQ(mag->text(), "1");
    EXPECT_EQ(mag->styleAt(0).color, 0xe2574au);
    EXPECT_TRUE(part("btn_equip").visible());
    EXPECT_EQ(part("btn_equip").asClip()->currentFrame(), 1);
    // Back on the landing: the equipped rifle in its own colours, no differences.
    click(shop().getChildByName("back_btn"));
    host->tick(1);
    EXPECT_EQ(stat("statdiff_power_txt"), "");
    EXPECT_EQ(shell::widgets::clipIn(&shop(), "wpn_holder")->currentFrameLabel(), "The Professional");
}

// Equipping takes the flag from rifle 0, gives it to rifle 3, and copies that rifle's scope and
// power to the root. The button stays active once it reads "equipped": a second tap saves and
// sounds again, hence two saves in total.
TEST_F(RifleShopTest, EquippingEquipsSavesAndCanBeDoneTwice) {
    atSafehouse();
    rifle(3).owned = true;
    click(root().getChildByName("btn_weapon"));
    host->tick(2);
    click(shop().getChildByName("arsenal_btn"));
    click(rowButton("3"));
    ASSERT_TRUE(part("btn_equip").visible());
    EXPECT_EQ(text(*part("btn_equip").asContainer(), "txt1"), "EQUIP");
    const int before = saves;
    click(&part("btn_equip"));
    EXPECT_EQ(root().wpnInArrayEquippedID, 3);
    EXPECT_TRUE(rifle(3).equipped);
    EXPECT_FALSE(rifle(0).equipped);
    EXPECT_EQ(root().scopeID, "The Russian");
    EXPECT_EQ(root().wpn_power, 100);
    EXPECT_EQ(saves, before + 1);
    EXPECT_EQ(part("btn_equip").asClip()->currentFrameLabel(), "equipped");
    click(&part("btn_equip"));
    EXPECT_EQ(saves, before + 2);
    EXPECT_EQ(root().sounds.back(), "selectUpgradeSound");
}

TEST_F(RifleShopTest, ALockedRifleShowsItsSilhouetteAndOnlyLocked) {
    atSafehouse();
    rifle(4).lockedFromBeginning = true;
    click(root().getChildByName("btn_weapon"));
    host->tick(2);
    click(shop().getChildByName("arsenal_btn"));
    EXPECT_TRUE(rowButton("4")->asContainer()->getChildByName("ic_lock")->visible());
    EXPECT_FALSE(rowButton("3")->asContainer()->getChildByName("ic_lock")->visible());
    click(rowButton("4"));
    rt::Clip* view = shell::widgets::clipIn(&shop(), "wpn_holder");
    // With the red multiplier at 0 and alpha still at 1, the rifle loses its colour but stays
    // opaque, which gives the silhouette.
    EXPECT_EQ(view->colorTransform().redMultiplier, 0);
    EXPECT_EQ(view->colorTransform().alphaMultiplier, 1);
    EXPECT_TRUE(part("btn_locked").visible());
    EXPECT_EQ(text(*part("btn_locked").asContainer(), "txt1"), "LOCKED");
    for (const char* b : {"purchase_btn", "purchaseWgold_btn", "btn_equip"}) EXPECT_FALSE(part(b).visible()) << b;
    click(shop().getChildByName("back_btn"));
    // The landing shows its rifle in the same holder, so the dark transform has to be undone on
    // the way back or the equipped rifle would be dark as well.
    EXPECT_TRUE(shell::widgets::clipIn(&shop(), "wpn_holder")->colorTransform().isIdentity());
}

TEST_F(RifleShopTest, TheBoxPaysWhatTheBalanceAllowsAndSendsTheShortToTheirPopup) {
    struct Case {
        bool gold;
        int32_t balance, price;
        const char* popup;
        int32_t popupValue, left;
    };
    // The two popups receive different values. "noGold" gets the shortage, 13 - 10 = 3, while
    // "noBucks" gets the full price of 8025, not the missing 25. A balance equal to the price is
    // enough and leaves 0.
    for (Case c : {Case{true, 13, 13, "", 0, 0}, Case{true, 10, 13, "noGold", 3, 10},
                   Case{false, 8025, 8025, "", 0, 0}, Case{false, 8000, 8025, "noBucks", 8025, 8000}}) {
        SCOPED_TRACE(std::string(c.gold ? "gold " : "bucks ") + std::to_string(c.balance));
        atArsenal();
        setBalance(c.gold ? Currency::Gold : Currency::Bucks, c.balance);
        click(rowButton("1"));
        // The record holds the price in bucks, so a gold price of 13 is stored as 1300. It is
        // changed after the row is selected and before the purchase button is tapped, and the box
        // has to show the new price.
        rifle(1).price = c.gold ? c.price * 100 : c.price;
        click(&part(c.gold ? "purchaseWgold_btn" : "purchase_btn"));
        ASSERT_EQ(box().item().price, c.price);
        EXPECT_EQ(shell::widgets::clipIn(&boxPanel(), "ic_currency")->currentFrameLabel(), c.gold ? "Gold" : "Bucks");
        confirm();
        host->tick(2);
        EXPECT_FALSE(box().isOpen());
        EXPECT_EQ(c.gold ? root().gold : root().money, c.left);
        // An empty popup name marks the rows that were paid, so the rifle must be owned in exactly
        // those.
        EXPECT_EQ(rifle(1).owned, !*c.popup);
        EXPECT_EQ(shown(root()), c.popup);
        if (*c.popup) EXPECT_EQ(holder(root()).scope()->value(), c.popupValue);
        else {
            EXPECT_EQ(root().wpnInArrayEquippedID, 1);
            EXPECT_EQ(shell::widgets::clipIn(rowButton("1")->asContainer(), "ic_owned")->currentFrameLabel(), "true");
            EXPECT_EQ(part("btn_equip").asClip()->currentFrameLabel(), "equipped");
        }
    }
}

// The price is 8025 and the player has 8000 bucks. The missing 25 cost 1 gold, so the gold falls
// from 5 to 4 and the bucks are used up.
TEST_F(RifleShopTest, NoBucksPaysTheMissingBucksInGoldAndCompletesTheRifleItsBoxShowed) {
    atArsenal();
    setBalance(Currency::Bucks, 8000);
    setBalance(Currency::Gold, 5);
    click(rowButton("1"));
    click(&part("purchase_btn"));
    confirm();
    host->tick(2);
    ASSERT_EQ(shown(root()), "noBucks");
    // The screen moves on to another rifle before the player pays: the box's rifle is the one bought.
    click(rowButton("2"));
    const int before = saves;
    click(holder(root()).content()->getChildByName("confirm_btn"));
    host->tick(2);
    EXPECT_EQ(root().gold, 4);
    EXPECT_EQ(root().money, 0);
    // Rifle 2 is the one selected when the popup is confirmed, so these two checks tell the box's
    // item from the screen's selection.
    EXPECT_TRUE(rifle(1).owned);
    EXPECT_FALSE(rifle(2).owned);
    EXPECT_EQ(root().wpnInArrayEquippedID, 1);
    EXPECT_GE(saves, before + 2);  // the equip step and the purchase
    EXPECT_EQ(root().events.back(), "weapon_shop/purchase_with_gold/The Professional");
}

// The missing bucks are converted at 100 to a gold, rounded up: 225 cost 3, which takes the gold
// from 10 to 7. The stock is selected before the payment and must stay at level 1, while the frame
// rises to 2.
TEST_F(RifleShopTest, APartPaidThroughNoBucksRisesToTheLevelItsBoxOffered) {
    atUpgrades();
    setBalance(Currency::Bucks, 100);
    setBalance(Currency::Gold, 10);
    click(rowButton("frame_btn"));
    click(&part("purchase_btn"));
    confirm();
    host->tick(2);
    ASSERT_EQ(shown(root()), "noBucks");
    click(rowButton("stock_btn"));
    click(holder(root()).content()->getChildByName("confirm_btn"));
    host->tick(2);
    EXPECT_EQ(rifle(0).frame_lvl, 2);
    EXPECT_EQ(rifle(0).stock_lvl, 1);
    EXPECT_EQ(root().gold, 7);  // 225 bucks missing: 3 gold
    EXPECT_EQ(root().events.back(), "weapon_shop/purchase_with_gold/The Huntsman_frame_2");
}

// The first opening asks for 2 gold and is cancelled, which must cost nothing. The second uses the
// other button and takes 200 bucks, from 1000 to 800, with the gold still at 10; a currency kept
// from the first opening would show up here.
TEST_F(RifleShopTest, EachOpeningChargesTheCurrencyOfItsButton) {
    atUpgrades();
    setBalance(Currency::Bucks, 1000);
    setBalance(Currency::Gold, 10);
    click(rowButton("scope_btn"));
    click(&part("purchaseWgold_btn"));
    EXPECT_EQ(box().item().price, 2);
    click(boxPanel().getChildByName("exit_btn"));
    EXPECT_FALSE(box().isOpen());
    EXPECT_EQ(root().sounds.back(), "generalBackButton");
    EXPECT_EQ(root().gold, 10);
    click(&part("purchase_btn"));
    confirm();
    EXPECT_EQ(root().money, 800);
    EXPECT_EQ(root().gold, 10);
    EXPECT_EQ(rifle(0).scope_lvl, 2);
    // After a completed purchase the box must hold no owned items, so nothing of one opening
    // remains for the next.
    EXPECT_EQ(box().ownedCount(), 0u);
}

// The player is at the safehouse, so these entries have no shop screen to act on. Each has to
// return without equipping rifle 3 or saving.
TEST_F(RifleShopTest, WithTheShopGoneTheShopsEntriesDoNothing) {
    atSafehouse();
    RifleShop shopEntries;
    shopEntries.attemptPurchase(root());
    shopEntries.purchaseSuccessFunctions(root(), false, 3);
    shopEntries.equipItemExecute(root());
    EXPECT_EQ(root().wpnInArrayEquippedID, 0);
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace hub::testing
