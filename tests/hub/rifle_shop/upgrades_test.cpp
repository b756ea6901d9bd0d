// The rifle shop's landing and part upgrades on the real clips: the offers by part level, the
// previews of the stats panel, and a part bought through the confirmation box.
#include "tests/hub/rifle_shop/rifle_shop_fixture.h"

namespace hub::testing {
namespace {

using shell::economy::Currency;

TEST_F(RifleShopTest, TheLandingShowsTheEquippedRifleWithItsStatsAndNoPreview) {
    screen_weapons& s = atShop();
    EXPECT_EQ(s.currentFrame(), 1);
    EXPECT_TRUE(static_cast<bool>(root().purchaseSuccess));
    EXPECT_EQ(root().val_firerate_Max, 100);
    EXPECT_EQ(root().scopeID, "The Huntsman");
    rt::Clip* view = shell::widgets::clipIn(&s, "wpn_holder");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->currentFrameLabel(), "The Huntsman");
    EXPECT_EQ(shell::widgets::clipIn(view, "stock")->currentFrame(), 1);
    // Power 5 of 15, the fire rate shown as 100 minus its delay, the magazine without a bar.
    EXPECT_EQ(stat("power_txt"), "5/15");
    EXPECT_EQ(stat("firerate_txt"), "0/100");
    EXPECT_EQ(stat("stability_txt"), "4/15");
    EXPECT_EQ(stat("magSize_txt"), "1");
    EXPECT_DOUBLE_EQ(stats().getChildByName("power_bar")->scaleX(), 5.0 / 15);
    EXPECT_DOUBLE_EQ(stats().getChildByName("firerate_bar")->scaleX(), 0);
    EXPECT_FALSE(stats().getChildByName("power_barsim")->visible());
    EXPECT_EQ(stat("statdiff_power_txt"), "");
    EXPECT_EQ(text(stats(), "txt1"), "POWER");
    EXPECT_EQ(text(s, "upgr_txt"), "UPGRADES");
}

TEST_F(RifleShopTest, ChoosingTheStockOffersLevelTwoAndPreviewsItsTwoStats) {
    screen_weapons& s = atUpgrades();
    EXPECT_FALSE(part("purchase_btn").visible());
    EXPECT_FALSE(part("purchaseWgold_btn").visible());
    click(rowButton("stock_btn"));
    ms(600);
    EXPECT_TRUE(part("purchase_btn").visible());
    EXPECT_EQ(price("purchase_btn"), "300");
    EXPECT_EQ(price("purchase_btn", "price2_txt"), "300");
    EXPECT_EQ(price("purchaseWgold_btn"), "3");
    EXPECT_EQ(text(*part("purchase_btn").asContainer(), "txt1"), "BUY NOW!");
    EXPECT_EQ(stat("stability_txt"), "8/15");
    EXPECT_EQ(stat("statdiff_stability_txt"), "+4");
    EXPECT_EQ(stat("recoil_txt"), "20/30");
    EXPECT_EQ(stat("statdiff_recoil_txt"), "+10");
    for (const char* d : {"statdiff_power_txt", "statdiff_firerate_txt", "statdiff_maxZoom_txt", "statdiff_magSize_txt"})
        EXPECT_EQ(stat(d), "") << d;
    EXPECT_NEAR(stats().getChildByName("stability_barsim")->scaleX(), 8.0 / 15, 1e-9);
    // The rifle view shows the stock as it would look; the rest stays fitted.
    rt::Clip* view = shell::widgets::clipIn(&s, "wpn_holder");
    EXPECT_EQ(shell::widgets::clipIn(view, "stock")->currentFrame(), 2);
    EXPECT_EQ(shell::widgets::clipIn(view, "frame")->currentFrame(), 1);
    // Choosing the frame afterwards: the stock back at its level, fire rate +5 and power +5.
    click(rowButton("frame_btn"));
    ms(600);
    EXPECT_EQ(shell::widgets::clipIn(view, "stock")->currentFrame(), 1);
    EXPECT_EQ(stat("statdiff_firerate_txt"), "+5");
    EXPECT_EQ(stat("statdiff_power_txt"), "+5");
    EXPECT_EQ(stat("statdiff_stability_txt"), "");
    EXPECT_EQ(price("purchase_btn"), "325");
    EXPECT_EQ(price("purchaseWgold_btn"), "4");
}

TEST_F(RifleShopTest, OffersFollowThePartLevel) {
    struct Case {
        int32_t level;
        int look;
        const char* bucks;
        const char* gold;
        const char* powerText;
        const char* powerDiff;
    };
    // 1 and 2 offer the next level; 3 previews the unique level 4 without prices; 4 is maxed out.
    for (Case c : {Case{1, 1, "325", "4", "10/15", "+5"}, Case{2, 1, "570", "6", "15/15", "+5"},
                   Case{3, 3, "", "", "60/15", "+45"}, Case{4, 1, "MAXED OUT", "MAXED OUT", "60/15", ""}}) {
        SCOPED_TRACE(c.level);
        atSafehouse();
        rifle(0).frame_lvl = c.level;
        click(root().getChildByName("btn_weapon"));
        host->tick(2);
        click(shop().getChildByName("upgrades_btn"));
        host->tick(2);
        click(rowButton("frame_btn"));
        ms(600);
        EXPECT_EQ(part("purchase_btn").asClip()->currentFrame(), c.look);
        EXPECT_EQ(part("purchaseWgold_btn").asClip()->currentFrame(), c.look == 1 ? 2 : 3);
        EXPECT_EQ(price("purchase_btn"), c.bucks);
        EXPECT_EQ(price("purchaseWgold_btn", "price2_txt"), c.gold);
        EXPECT_EQ(stat("power_txt"), c.powerText);
        EXPECT_EQ(stat("statdiff_power_txt"), c.powerDiff);
        if (c.level == 4) {
            EXPECT_DOUBLE_EQ(stats().getChildByName("power_bar")->scaleX(), 1);
        }
        // A part at 3 or 4 is not for sale: the tap sounds and nothing opens.
        if (c.level >= 3) {
            click(&part("purchase_btn"));
            EXPECT_FALSE(box().isOpen());
            EXPECT_EQ(root().sounds.back(), "generalButtonTap");
        }
    }
}

TEST_F(RifleShopTest, AStockBoughtWithBucksRisesSavesAndHidesTheBuyButtons) {
    atUpgrades();
    setBalance(Currency::Bucks, 1200);
    click(rowButton("stock_btn"));
    click(&part("purchase_btn"));
    ASSERT_TRUE(box().isOpen());
    EXPECT_EQ(box().currentFrameLabel(), "stock");
    EXPECT_EQ(text(boxPanel(), "info_txt"), "BUY STOCK?");
    EXPECT_EQ(text(boxPanel(), "price_txt"), "300");
    EXPECT_EQ(shell::widgets::clipIn(&boxPanel(), "ic_currency")->currentFrameLabel(), "Bucks");
    EXPECT_EQ(root().purchaseBox.lock().get(), static_cast<shell::PurchaseBox*>(&box()));
    const int savesBefore = saves;
    confirm();
    EXPECT_EQ(root().money, 900);
    EXPECT_EQ(rifle(0).stock_lvl, 2);
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_EQ(root().wpn_stability, 8);
    EXPECT_FALSE(box().isOpen());
    EXPECT_FALSE(part("purchase_btn").visible());
    EXPECT_FALSE(part("purchaseWgold_btn").visible());
    EXPECT_EQ(root().events.back(), "weapon_shop/purchase_with_bucks/The Huntsman_stock_2");
    EXPECT_TRUE(shop().getChildByName("spinShine")->visible());
    // The next tap offers level 3.
    click(rowButton("stock_btn"));
    EXPECT_EQ(price("purchase_btn"), "560");
}

TEST_F(RifleShopTest, TheGlowEndsAfterASecondEvenBackOnTheLandingAndTheLandingsCleanUpCancelsIt) {
    screen_weapons& s = atUpgrades();
    setBalance(Currency::Gold, 50);
    click(rowButton("frame_btn"));
    click(&part("purchaseWgold_btn"));
    confirm();
    EXPECT_EQ(root().gold, 46);
    EXPECT_EQ(root().events.back(), "weapon_shop/purchase_with_gold/The Huntsman_frame_2");
    ASSERT_TRUE(s.upgradeTimerPending());
    click(s.getChildByName("back_btn"));
    host->tick(2);
    EXPECT_EQ(s.currentFrame(), 1);
    ms(1000);
    EXPECT_FALSE(s.getChildByName("spinShine")->visible());
    EXPECT_FALSE(s.upgradeTimerPending());
    EXPECT_TRUE(shell::widgets::clipIn(&s, "wpn_holder")->colorTransform().isIdentity());
    // Buying again and leaving through the landing before the second is up: nothing stays on.
    click(s.getChildByName("upgrades_btn"));
    click(rowButton("frame_btn"));
    click(&part("purchaseWgold_btn"));
    confirm();
    click(s.getChildByName("back_btn"));
    click(s.getChildByName("upgrades_btn"));
    EXPECT_FALSE(s.upgradeTimerPending());
    EXPECT_FALSE(s.getChildByName("spinShine")->visible());
}

TEST_F(RifleShopTest, EachStateCleansUpWhatItStartedAndTheBackWayLeavesNothing) {
    screen_weapons& s = atUpgrades();
    ASSERT_NE(s.list(), nullptr);
    click(rowButton("scope_btn"));
    click(s.getChildByName("back_btn"));
    host->tick(1);
    ASSERT_EQ(s.currentFrame(), 1);
    EXPECT_EQ(s.list(), nullptr);
    click(s.getChildByName("arsenal_btn"));
    host->tick(1);
    ASSERT_NE(s.list(), nullptr);
    auto kept = s.shared_from_this();
    auto back = s.getChildByName("back_btn")->shared_from_this();
    root().goSafehouse();
    host->tick(2);
    EXPECT_EQ(root().currentLabel(), "safehouse");
    EXPECT_EQ(rifleShopOf(root()), nullptr);
    EXPECT_EQ(s.ownedCount(), 0u);
    EXPECT_FALSE(back->hasEventListener(rt::events::kClick));
}

TEST_F(RifleShopTest, PackagesOpensTheShopOverTheLandingWhichStaysWired) {
    screen_weapons& s = atShop();
    click(s.getChildByName("packages_btn"));
    host->tick(1);
    rt::Clip* iap = shell::widgets::clipIn(&root(), "screen_iAP");
    EXPECT_EQ(iap->currentFrameLabel(), "packages");
    EXPECT_TRUE(s.getChildByName("upgrades_btn")->hasEventListener(rt::events::kClick));
    iap->gotoAndStop(1);
    click(s.getChildByName("upgrades_btn"));
    EXPECT_EQ(s.currentLabel(), "upgrades");
}

// A tall phone spreads every state into the wider screen: the back buttons at iPhoneX_backBtn_x from
// the stage centre, the rifle larger, the panel and the buy buttons further right; a second visit to
// the landing leaves the panel where the first put it.
TEST_F(RifleShopTest, OnATallPhoneEachStateSpreadsIntoTheWiderScreen) {
    atSafehouse();
    root().device = std::string("iPhoneX");
    click(root().getChildByName("btn_weapon"));
    host->tick(2);
    screen_weapons& s = shop();
    const double back = 568.0 + root().iPhoneX_backBtn_x;
    EXPECT_DOUBLE_EQ(s.getChildByName("backWorld_btn")->x(), back);
    EXPECT_DOUBLE_EQ(s.getChildByName("wpn_holder")->scaleX(), 1.2);
    EXPECT_DOUBLE_EQ(s.getChildByName("stats_mc")->x(), 696);
    click(s.getChildByName("upgrades_btn"));
    host->tick(2);
    EXPECT_DOUBLE_EQ(s.getChildByName("back_btn")->x(), back);
    EXPECT_DOUBLE_EQ(s.getChildByName("purchaseWgold_btn")->x(), 1056);
    click(s.getChildByName("back_btn"));
    host->tick(2);
    click(s.getChildByName("arsenal_btn"));
    host->tick(2);
    EXPECT_DOUBLE_EQ(s.getChildByName("btn_equip")->x(), 936);
    EXPECT_DOUBLE_EQ(s.getChildByName("btn_locked")->x(), 936);
    EXPECT_DOUBLE_EQ(s.getChildByName("stats_mc")->x(), 696);
}

TEST_F(RifleShopTest, AnOrdinaryScreenKeepsThePlacedLayout) {
    screen_weapons& s = atShop();
    EXPECT_DOUBLE_EQ(s.getChildByName("backWorld_btn")->x(), 70);
    EXPECT_DOUBLE_EQ(s.getChildByName("stats_mc")->x(), 636);
}

}  // namespace
}  // namespace hub::testing
