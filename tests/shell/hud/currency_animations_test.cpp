// The bucks and gold bursts: how many icons an amount makes, the spawn sound, the flight to the
// bar's figures in both layouts, the landings that refresh the bar, and a clean-up mid-flight.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/bar_fixture.h"
#include "shell/hud/currency_animations.h"

namespace shell::testing {
namespace {

class CurrencyAnimationsTest : public BarTest {};

TEST_F(CurrencyAnimationsTest, AnAmountMakesOneIconAHundredBucksOrTenGoldUpToThirty) {
    PopupRoot& root = atHub();
    const int32_t bucks[][2] = {{-500, 0}, {0, 0}, {99, 0}, {100, 3}, {250, 3}, {500, 5}, {3000, 30}, {5000, 30}};
    for (auto [amount, icons] : bucks) {
        icMoneySpawner(root, amount);
        EXPECT_EQ(root.buckContainer->size(), static_cast<size_t>(icons)) << amount << " bucks";
    }
    const int32_t gold[][2] = {{9, 0}, {40, 4}, {400, 30}};
    for (auto [amount, icons] : gold) {
        icGoldSpawner(root, amount);
        EXPECT_EQ(root.goldContainer->size(), static_cast<size_t>(icons)) << amount << " gold";
    }
    const std::shared_ptr<rt::Clip>& last = root.goldContainer->back();
    EXPECT_EQ(last->name(), "gold29");
    EXPECT_EQ(last->currentFrameLabel(), "gold");
    EXPECT_EQ(root.getChildIndex(*last), root.numChildren() - 1);  // on top of everything
    EXPECT_EQ(root.buckContainer->front()->currentFrameLabel(), "buck");
}

TEST_F(CurrencyAnimationsTest, IconsPopUpFlyToTheBarAndEachLandingRefreshesIt) {
    for (bool tall : {false, true}) {
        SCOPED_TRACE(tall ? "tall" : "default");
        PopupRootOptions options;
        if (tall) options.onLoad = [](GameRoot& r) { r.device = "iPhoneX"; };
        PopupRoot& root = atHub(options);
        // Three icons of 1.0 s, 1.9 s and 1.5 s of flight, the first two at the corners of their area.
        host->random().force({0.0, 0.0, 0.0, 0.9, 0.999, 0.999, 0.5, 0.5, 0.5});
        icMoneySpawner(root, 250);
        icGoldSpawner(root, 5);
        ASSERT_EQ(root.buckContainer->size(), 3u);
        ASSERT_EQ(root.goldContainer->size(), 0u);
        auto first = root.buckContainer->at(0), second = root.buckContainer->at(1);
        EXPECT_EQ(first->x(), 568);
        EXPECT_EQ(second->x(), 568 + 49);
        EXPECT_EQ(second->y(), 320 + 49);
        EXPECT_DOUBLE_EQ(first->scaleX(), 0.5);
        // The bar still shows the old figure; the reward is added beside the burst.
        root.money += 250;
        // Both spawn sounds at 100 ms, though the gold burst made no icon.
        host->tick(4);
        EXPECT_EQ(countSound(root, "Deep_Store_Item_Unlock_Open_1"), 0u);
        host->tick(1);
        EXPECT_EQ(countSound(root, "Deep_Store_Item_Unlock_Open_1"), 2u);
        EXPECT_NE(text(bar(root), "money_txt"), std::to_string(root.money));
        host->tick(45);  // 1000 ms: the flight starts
        EXPECT_TRUE(first->visible());
        EXPECT_GT(first->scaleX(), 1);
        host->tick(49);  // the first lands at 2000 ms
        EXPECT_EQ(countSound(root, "slap_cloth_short"), 0u);
        host->tick(1);
        EXPECT_FALSE(first->visible());
        EXPECT_EQ(countSound(root, "slap_cloth_short"), 1u);
        EXPECT_EQ(text(bar(root), "money_txt"), std::to_string(root.money));
        host->tick(44);  // the third at 2500 ms, the second at 2900 ms
        EXPECT_EQ(countSound(root, "slap_cloth_short"), 2u);
        host->tick(1);
        EXPECT_EQ(countSound(root, "slap_cloth_short"), 3u);
        const rt::Point to = tall ? currency::kBucksTargetTall : currency::kBucksTarget;
        for (auto& icon : *root.buckContainer) {
            EXPECT_FALSE(icon->visible());
            EXPECT_NE(icon->parent(), &root);
            EXPECT_DOUBLE_EQ(icon->x(), to.x);
            EXPECT_DOUBLE_EQ(icon->y(), to.y);
            EXPECT_DOUBLE_EQ(icon->scaleX(), 1);
        }
    }
}

TEST_F(CurrencyAnimationsTest, ACleanUpMidFlightRemovesTheIconsAndNothingLandsAfter) {
    PopupRoot& root = atHub();
    icMoneySpawner(root, 1000);
    icGoldSpawner(root, 100);
    host->tick(75);  // 1500 ms: on their way
    const auto icons = root.buckContainer;
    cleanUpMoneyAnim(root);
    cleanUpGoldAnim(root);
    EXPECT_FALSE(root.buckContainer);
    EXPECT_FALSE(root.goldContainer);
    for (auto& icon : *icons) EXPECT_FALSE(icon->parent());
    host->tick(100);
    EXPECT_EQ(countSound(root, "slap_cloth_short"), 0u);
    // An absent list removes nothing.
    cleanUpMoneyAnim(root);

    // Without a bar the icons only hide: bucks still land with their sound, gold without.
    toMission(root);
    icMoneySpawner(root, 100);
    icGoldSpawner(root, 10);
    host->tick(150);
    EXPECT_EQ(countSound(root, "slap_cloth_short"), 3u);
    EXPECT_FALSE(root.goldContainer->front()->visible());
}

}  // namespace
}  // namespace shell::testing
