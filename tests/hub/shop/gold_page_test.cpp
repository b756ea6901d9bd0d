// The gold page: its buttons in record order whatever the store's price order, the product poll,
// the value banner and the campaign marks, and the tap that buys against the press that drags.
#include "tests/hub/shop/shop_fixture.h"

namespace hub::testing {
namespace {

TEST_F(ShopTest, GoldButtonsStandInRecordOrderAtTheSpacingWhateverThePriceOrder) {
    struct Case {
        std::vector<std::string> listed;
        std::vector<double> xs;
    };
    const auto ids = goldIds();
    const Case cases[] = {{ids, {0, 340, 680, 1020, 1360, 1700}},
                          {{ids[5], ids[0], ids[3], ids[2]}, {0, 340, 680, 1020}}};
    for (const Case& c : cases) {
        atSafehouse();
        listProducts(c.listed);
        screen_iAP& s = openGold();
        EXPECT_EQ(s.shown(), screen_iAP::Page::Gold);
        size_t placed = 0;
        for (const std::string& id : ids) {
            rt::Container* b = tile(id);
            const bool listed = std::find(c.listed.begin(), c.listed.end(), id) != c.listed.end();
            ASSERT_EQ(b != nullptr, listed) << id;
            if (!b) continue;
            EXPECT_EQ(b->x(), c.xs[placed++]) << id;
            EXPECT_EQ(text(b, "price_txt"), shell::storeProduct(root(), id)->at("priceString").toText());
            EXPECT_EQ(text(b, "amount_txt"), std::to_string(shell::productRecord(root(), id)->amount));
        }
        EXPECT_EQ(placed, c.listed.size());
        ASSERT_NE(s.list(), nullptr);
        EXPECT_FALSE(s.polling());
    }
}

TEST_F(ShopTest, ProductsThatComeLateAppearAtTheNextPollWhichThenStops) {
    atSafehouse();
    screen_iAP& s = openGold();
    EXPECT_GE(shopStore->billingLoads, 1);
    EXPECT_EQ(text(&menu(), "txt1"), "LOADING..");
    EXPECT_TRUE(s.polling());
    EXPECT_EQ(s.list(), nullptr);
    ms(3000);
    EXPECT_EQ(tile(shell::iap::kGoldBars), nullptr);
    listProducts(goldIds());
    ms(500);
    EXPECT_NE(tile(shell::iap::kGoldBars), nullptr);
    EXPECT_FALSE(s.polling());
    EXPECT_NE(s.list(), nullptr);
}

TEST_F(ShopTest, ALoadedButEmptyStoreListPlacesNoButtonAndPollsNoMore) {
    atSafehouse();
    root().iAPArray = rt::List{};
    root().productsLoaded = true;
    screen_iAP& s = openGold();
    ms(500);
    EXPECT_FALSE(s.polling());
    EXPECT_EQ(menu().numChildren(), 2);  // the label and the list's blocker
}

TEST_F(ShopTest, ACampaignPackShowsItsRibbonAndHighlightAndAnEmptyValueHidesTheBanner) {
    atSafehouse();
    listProducts(goldIds());
    (*root().iAPObjectsArray)[2].asRecord()["campaign"] = true;
    root().iap_campaign_active = true;
    openGold();
    rt::Container* campaign = tile(shell::iap::kCaseOfGold);
    EXPECT_TRUE(visible(campaign, "ic_limitedOffer"));
    EXPECT_TRUE(visible(campaign, "anim_highlighter"));
    EXPECT_EQ(shell::widgets::clipIn(campaign, "ic_saved")->currentFrameLabel(), "campaign");
    rt::Container* plain = tile(shell::iap::kGoldBars);
    EXPECT_FALSE(visible(plain, "ic_limitedOffer"));
    EXPECT_FALSE(visible(plain, "anim_highlighter"));
    // The first pack is the value baseline: no label, no banner.
    EXPECT_FALSE(visible(plain, "ic_saved"));
}

TEST_F(ShopTest, AShortTapBuysAndWaitsOnProcessingUntilThePurchaseEndsAndALongPressOnlyDrags) {
    atSafehouse();
    listProducts(goldIds());
    openGold();
    rt::Clip* b = clipOf(shell::iap::kPileOfBars);
    rt::Point at = b->localToGlobal({0, 0});
    tap(at.x, at.y);
    ASSERT_EQ(shopStore->bought, std::vector<std::string>{shell::iap::kPileOfBars});
    EXPECT_EQ(b->currentFrameLabel(), "processing");
    ms(200);
    EXPECT_EQ(b->currentFrameLabel(), "processing");
    root().iAPPurchaseInProgress = false;
    host->tick(1);
    EXPECT_EQ(b->currentFrame(), 1);
    // Held past the blocker's delay: the release lands on the blocker.
    host->runtime().post({rt::PointerInput::Kind::Press, at.x, at.y});
    ms(300);
    host->runtime().post({rt::PointerInput::Kind::Release, at.x, at.y});
    host->tick(1);
    EXPECT_EQ(shopStore->bought.size(), 1u);
}

}  // namespace
}  // namespace hub::testing

namespace hub::testing {
namespace {

TEST_F(ShopTest, ACampaignBannerCountsDownAndItsEndRestoresTheLabelAndHidesTheMarks) {
    const std::pair<int32_t, const char*> cases[] = {{3600, "1h 0m 0s"}, {259200, "72h 0m 0s"}, {90, "1m 30s"}};
    for (const auto& [seconds, reads] : cases) {
        SCOPED_TRACE(reads);
        atSafehouse();
        listProducts(goldIds());
        (*root().iAPObjectsArray)[3].asRecord()["campaign"] = true;
        root().iap_campaign_active = true;
        root().iap_campaign_currentTime = seconds;
        openGold();
        rt::Container* b = tile(shell::iap::kBagOfGold);
        rt::Container* banner = shell::widgets::clipIn(b, "ic_saved");
        EXPECT_EQ(text(banner, "limitedOffer_time_txt"), reads);
        EXPECT_EQ(text(banner, "txt3"), "ENDS IN:");
        EXPECT_EQ(text(shell::widgets::clipIn(b, "ic_limitedOffer"), "txt1"), "LIMITED OFFER!");
    }
    const std::string label = shell::iap_value_extra(root(), shell::iap::kBagOfGold);
    root().iap_campaign_active = false;
    ms(2000);
    rt::Container* b = tile(shell::iap::kBagOfGold);
    auto* banner = shell::widgets::clipIn(b, "ic_saved");
    EXPECT_EQ(banner->currentFrame(), 1);
    EXPECT_EQ(text(banner, "txt1"), label);
    EXPECT_FALSE(visible(b, "ic_limitedOffer"));
    EXPECT_FALSE(visible(b, "anim_highlighter"));
}

}  // namespace
}  // namespace hub::testing
