// The product records, the store's price list as the game keeps it, the value labels of the gold
// packs and the store campaign's window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/shell/store_fixture.h"

namespace shell::testing {
namespace {

using IapProductsTest = StoreTest;

TEST_F(IapProductsTest, StartUpBuildsTheThirteenRecordsAndAsksTheStoreForThem) {
    run();
    ASSERT_TRUE(root->iAPObjectsArray && root->productIDsArray);
    ASSERT_EQ(root->iAPObjectsArray->size(), 13u);
    EXPECT_EQ((*root->productIDsArray)[0].toText(), iap::kGoldBars);
    EXPECT_EQ((*root->productIDsArray)[5].toText(), iap::kVaultOfGold);
    EXPECT_EQ((*root->productIDsArray)[12].toText(), iap::kHolidaySpecial);
    EXPECT_EQ(root->goldPerDollar_baseline, 20);  // 20 / 0.99, cut
    EXPECT_EQ(productRecord(*root, iap::kPackage2)->amount, 500);
    EXPECT_FALSE(productRecord(*root, iap::kSupporterPackage)->consumable);
    EXPECT_EQ(productRecord(*root, iap::kHolidaySpecial)->amount, 0);
    EXPECT_EQ((*root->iAPPackage3)["amount"], rt::Value(100));
    EXPECT_FALSE(productRecord(*root, "com.quenmar.hlv.none"));
    // Set-up asked for all 13 and the list came ordered by price.
    EXPECT_TRUE(root->productsLoaded);
    ASSERT_EQ(root->iAPArray->size(), 13u);
    for (size_t i = 1; i < root->iAPArray->size(); ++i)
        EXPECT_LE((*root->iAPArray)[i - 1]["price"].toNumber(), (*root->iAPArray)[i]["price"].toNumber());

    // The records follow the gold table and the campaign flags as they stand at each rebuild.
    (*root->iAP_goldArray)[2] = 260;
    root->iap3_campaign = true;
    setiAPProducts(*root);
    EXPECT_EQ(productRecord(*root, iap::kCaseOfGold)->amount, 260);
    EXPECT_TRUE(productRecord(*root, iap::kCaseOfGold)->campaign);
    EXPECT_FALSE(productRecord(*root, iap::kBagOfGold)->campaign);
}

TEST_F(IapProductsTest, TheStoresAnswerIsCheckedCutAndKeptByPriceAndASecondListDoublesIt) {
    run();
    root->iAPArray = rt::List{};
    const std::string longTitle = std::string(255, 'x') + "\xc3\xa4" + "tail";  // a two-byte letter across the cap
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    addStoreProducts(*root, {{iap::kVaultOfGold, longTitle, std::string(300, '9'), 99.99},
                             {"com.elsewhere.gold", "x", "$1", 1},
                             {iap::kPileOfBars, "p", "$-1", -1},
                             {iap::kBagOfGold, "n", "?", nan},
                             {iap::kTrunkOfGold, "i", "?", inf},
                             {iap::kGoldBars, "g", "$0.99", 0.99}});
    ASSERT_EQ(root->iAPArray->size(), 2u);
    EXPECT_EQ((*root->iAPArray)[0]["id"].toText(), iap::kGoldBars);
    const rt::Record* vault = storeProduct(*root, iap::kVaultOfGold);
    ASSERT_TRUE(vault);
    EXPECT_EQ(vault->at("title").toText(), std::string(255, 'x'));  // not half a letter
    EXPECT_EQ(vault->at("priceString").toText().size(), iap::kMaxStoreTextBytes);
    EXPECT_FALSE(checkIfproductIsAvailable(*root, iap::kBagOfGold));

    // Two answers (the set-up's and a campaign's reload) leave each product twice; lookups and
    // labels read the first of each and show the same as with one.
    addStoreProducts(*root, {{iap::kGoldBars, "g2", "$0.99", 0.99}});
    EXPECT_EQ(root->iAPArray->size(), 3u);
    EXPECT_EQ(storeProduct(*root, iap::kGoldBars)->at("title").toText(), "g");
}

struct LabelCase {
    const char* name;
    const char* product;
    std::vector<std::pair<const char*, double>> prices;  // the store's list
    const char* label;
};

TEST_F(IapProductsTest, ValueLabels) {
    run();
    auto reference = [](const char* product, const char* label) {
        return LabelCase{product, product,
                         {{iap::kGoldBars, 0.99}, {iap::kPileOfBars, 4.99}, {iap::kCaseOfGold, 9.99},
                          {iap::kBagOfGold, 19.99}, {iap::kTrunkOfGold, 49.99}, {iap::kVaultOfGold, 99.99}},
                         label};
    };
    // 250 gold at 20 gold a unit would cost 12.5; 7.5 % and 8.5 % more gold per unit.
    const std::vector<LabelCase> cases = {
        reference(iap::kGoldBars, ""),
        reference(iap::kPileOfBars, ""),
        reference(iap::kCaseOfGold, "25% FREE!"),
        reference(iap::kBagOfGold, "35% FREE!"),
        reference(iap::kTrunkOfGold, "40% FREE!"),
        reference(iap::kVaultOfGold, "50% FREE!"),
        {"7 percent", iap::kCaseOfGold, {{iap::kGoldBars, 1}, {iap::kCaseOfGold, 250 / 21.5}}, ""},
        {"8 percent", iap::kCaseOfGold, {{iap::kGoldBars, 1}, {iap::kCaseOfGold, 250 / 21.7}}, "10% FREE!"},
        {"price 0", iap::kCaseOfGold, {{iap::kGoldBars, 1}, {iap::kCaseOfGold, 0}}, ""},
        {"baseline at 0", iap::kCaseOfGold, {{iap::kGoldBars, 0}, {iap::kCaseOfGold, 1}}, ""},
        {"no baseline", iap::kCaseOfGold, {{iap::kPileOfBars, 0.5}, {iap::kCaseOfGold, 1}}, ""},
        {"not listed", iap::kBagOfGold, {{iap::kGoldBars, 1}}, ""},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        root->iAPArray = rt::List{};
        std::vector<rt::StoreProductInfo> list;
        for (const auto& [id, price] : c.prices) list.push_back({id, id, "", price});
        addStoreProducts(*root, list);
        EXPECT_EQ(iap_value_extra(*root, c.product), c.label);
    }
    EXPECT_DOUBLE_EQ(root->goldPerCurrency_baseline, 20);  // kept by the last computation
}

TEST_F(IapProductsTest, TheCampaignOpensOnlyStrictlyInsideItsWindow) {
    run();
    const size_t queries = store->count("query");
    struct Case {
        int32_t start, end;
        double now;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{{0, 2000, 1000, false},
                                           {1000, 2000, 1000, false},
                                           {1000, 2000, 2000, false},
                                           {1000, 2000, 1001, true}}) {
        SCOPED_TRACE(c.now);
        root->iap_campaign_active = false;
        root->iap_campaign_currentTime = 0;
        root->iap_campaign_startTime = c.start;
        root->iap_campaign_endTime = c.end;
        root->serverTimeStamp = c.now;
        iapCampaignCheck(*root);
        EXPECT_EQ(root->iap_campaign_active, c.opens);
        EXPECT_EQ(root->iap_campaign_currentTime, c.opens ? 2000 - 1000 - 1 : 0);
    }
    // The open window asks the store for its prices again, starting from an empty list.
    EXPECT_TRUE(root->iAPArray->empty());
    EXPECT_EQ(store->count("query"), queries + 1);
    settle();
    EXPECT_EQ(root->iAPArray->size(), 13u);
}

}  // namespace
}  // namespace shell::testing
