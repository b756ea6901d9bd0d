// Leaving a page: each back and tab handler's sound, clean-up and jump, an entry from outside
// that first cleans up the page shown, the list's travel, and the tall phone's surround.
#include "tests/hub/shop/shop_fixture.h"

namespace hub::testing {
namespace {

TEST_F(ShopTest, EachBackAndTabHandlerPlaysItsSoundCleansUpAndJumps) {
    struct Case {
        int from;
        const char* control;
        const char* sound;
        int to;
    };
    const Case cases[] = {
        {2, "exit_btn", "generalBackButton", 1},     {2, "packages_btn", "generalButtonTap", 3},
        {2, "freeGold_btn", "generalButtonTap", 4},  {3, "exit_btn", "generalBackButton", 1},
        {3, "gold_btn", "generalButtonTap", 2},      {3, "freeGold_btn", "generalButtonTap", 4},
        {4, "exit_btn", "generalBackButton", 1},     {4, "gold_btn", "generalButtonTap", 2},
        {4, "packages_btn", "generalButtonTap", 3},
    };
    atSafehouse();
    auto& sounds = dynamic_cast<shell::testing::PopupRoot&>(root()).sounds;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " from " + std::to_string(c.from));
        shop().gotoAndStop(c.from);
        host->tick(1);
        // The tab of the page shown has no handler.
        for (const char* tab : {"gold_btn", "packages_btn", "freeGold_btn"}) {
            const int frame = std::string(tab) == "gold_btn" ? 2 : std::string(tab) == "packages_btn" ? 3 : 4;
            EXPECT_EQ(shop().getChildByName(tab)->hasEventListener(rt::events::kClick), frame != c.from) << tab;
            EXPECT_EQ(shell::widgets::clipIn(&shop(), tab)->currentFrame(), frame == c.from ? 2 : 1) << tab;
        }
        sounds.clear();
        rt::DisplayObject* control = shop().getChildByName(c.control);
        click(control);
        host->tick(1);
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
        EXPECT_EQ(shop().currentFrame(), c.to);
        if (c.to == 1) {
            EXPECT_EQ(shop().ownedCount(), 0u);
        }
    }
}

TEST_F(ShopTest, AnEntryFromOutsideFirstCleansUpThePageShown) {
    atSafehouse();
    openGold();
    EXPECT_TRUE(shop().polling());
    root().enteriAPShopFunc();  // the bar's shop button over the gold page: its poll goes
    host->tick(1);
    openPage("packages_btn");
    ASSERT_EQ(shop().shown(), screen_iAP::Page::Packages);
    std::weak_ptr<rt::DisplayObject> oldList = menu().shared_from_this();
    click(root().getChildByName("player_bar")->asContainer()->getChildByName("iap_btn"));
    host->tick(1);
    EXPECT_EQ(shop().shown(), screen_iAP::Page::Gold);
    EXPECT_TRUE(shop().polling());
    EXPECT_EQ(shop().list(), nullptr);  // the packages page's list went with it
    ms(2000);
    EXPECT_TRUE(oldList.expired() || !oldList.lock()->hasEventListener(rt::events::kMouseDown));
}

TEST_F(ShopTest, SixGoldButtonsGiveTheListItsTravelAndTheTallPhoneMovesBackAndList) {
    atSafehouse([](shell::GameRoot&) {});
    listProducts(goldIds());
    screen_iAP& s = openGold();
    const double w = menu().width();
    EXPECT_NEAR(s.list()->travel(), std::min(0.0, 1136 - w - 50), 1);
    EXPECT_GT(w, 1700);
    s.gotoAndStop(1);
    root().device = "iPhoneX";
    root().iPhoneX_backBtn_x = -590;
    openGold();
    EXPECT_EQ(shop().getChildByName("exit_btn")->x(), -590);
    EXPECT_EQ(s.list()->startPosition(), -450);
}

}  // namespace
}  // namespace hub::testing
