// The not-enough-bucks prompt (what it shows, what paying in gold takes and grants, where a gold
// shortage leads), the level-up's reward screen and the not-enough-energy notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/shell/bar_fixture.h"
#include "shell/popups/reward_screens.h"

namespace shell::testing {
namespace {

// The rifle shop's purchase box as the prompt reaches it: records what it was told.
struct RecordingBox : PurchaseBox {
    void purchaseSuccessFunctions(bool buyWBucks, int32_t amount) override {
        // Currency and amount go into one string per call, so a single comparison also catches a
        // wrong currency or a second grant.
        calls.push_back((buyWBucks ? "bucks " : "gold ") + std::to_string(amount));
    }
    std::vector<std::string> calls;
};

class RewardScreensTest : public BarTest {
protected:
    PopupContent& content(GameRoot& root) { return *holder(root).content(); }
    void confirm(GameRoot& root) { tapOn(*content(root).getChildByName("confirm_btn")); }
};

TEST_F(RewardScreensTest, NoBucksShowsTheMissingBucksAndTheirPriceInGold) {
    // The rows fit one gold for each hundred missing bucks, rounded up: 350 - 100 leaves 250,
    // which costs 3, while 100 costs 1 and 101 costs 2. When the money equals or exceeds the
    // price, nothing is missing and both texts are empty.
    struct Case {
        int32_t price, money;
        const char* number;  // "" for no price at all
        const char* goldPrice;
    } cases[] = {{350, 0, "350", "4"}, {350, 100, "250", "3"}, {1201, 1200, "1", "1"}, {1300, 1200, "100", "1"},
                 {1301, 1200, "101", "2"}, {1200, 1200, "", ""}, {5, 1200, "", ""}};
    PopupRoot& root = atHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " with " + std::to_string(c.money));
        root.money = c.money;
        root.genericPopup("noBucks", c.price);
        ASSERT_EQ(shown(root), "noBucks");
        EXPECT_EQ(text(content(root), "txt1"), "NOT ENOUGH BUCKS!");
        EXPECT_EQ(text(content(root), "price_txt"), c.goldPrice);
        auto* sentence = dynamic_cast<rt::TextField*>(content(root).getChildByName("txt"));
        if (*c.number) {
            const std::string first = "Buy the missing ";
            EXPECT_EQ(sentence->text(), first + c.number + " bucks?");
            // The sentence's opening has 16 characters, so the number starts at index 16. For
            // "350" the colour must cover 16 to 18, and the characters at 15 and 19 must not have
            // it.
            const int at = static_cast<int>(first.size());
            EXPECT_EQ(sentence->styleAt(at).color, 0xFF9900u);
            EXPECT_EQ(sentence->styleAt(at + static_cast<int>(std::string(c.number).size()) - 1).color, 0xFF9900u);
            EXPECT_NE(sentence->styleAt(at - 1).color, 0xFF9900u);
            EXPECT_NE(sentence->styleAt(at + static_cast<int>(std::string(c.number).size())).color, 0xFF9900u);
        } else {
            // Nothing is missing: no price, and the button only closes.
            EXPECT_EQ(sentence->text(), "");
            const int32_t gold = root.gold;
            confirm(root);
            EXPECT_EQ(shown(root), "");
            EXPECT_EQ(root.money, c.money);
            EXPECT_EQ(root.gold, gold);
        }
        // All cases share one root, and those with a price leave the prompt open. Going to frame 1
        // puts the holder back to idle before the next request.
        holder(root).gotoAndStop(1);
    }
}

TEST_F(RewardScreensTest, PayingInGoldTakesEveryBuckAndTheGoldPriceAndGrantsTheBoxsItem) {
    PopupRoot& root = atHub();
    auto box = std::make_shared<RecordingBox>();
    root.purchaseBox = box;
    // The 100 bucks held go towards the price of 350, and the missing 250 cost 3 gold. That leaves
    // 0 bucks and 10 - 3 = 7 gold, and the box hears of the gold part alone.
    root.money = 100;
    root.gold = 10;
    root.genericPopup("noBucks", 350);
    // Drops what opening the prompt may have played, so the list below is the tap's own.
    root.sounds.clear();
    confirm(root);
    EXPECT_EQ(root.money, 0);
    EXPECT_EQ(root.gold, 7);
    EXPECT_EQ(box->calls, std::vector<std::string>{"gold 3"});
    EXPECT_EQ(shown(root), "");
    EXPECT_EQ(root.sounds, (std::vector<std::string>{"generalButtonTap", "purchaseUpgradeSound"}));
    EXPECT_EQ(text(bar(root), "money_txt"), "0");
    EXPECT_EQ(text(bar(root), "gold_txt"), "7");

    // The shop gone before the tap: nothing taken, nothing granted, the prompt only closes.
    root.money = 100;
    root.genericPopup("noBucks", 350);
    // This case works only if the root does not own the box: dropping the test's pointer has to
    // end it while the prompt is still open.
    box.reset();
    confirm(root);
    EXPECT_EQ(shown(root), "");
    EXPECT_EQ(root.money, 100);
    EXPECT_EQ(root.gold, 7);
}

TEST_F(RewardScreensTest, TooLittleGoldLeadsToTheGoldOfferOrTheFailureNotice) {
    for (bool shop : {true, false}) {
        SCOPED_TRACE(shop ? "with the shop" : "without the shop");
        PopupRoot& root = atHub();
        auto box = std::make_shared<RecordingBox>();
        root.purchaseBox = box;
        root.iAPon = shop;
        root.money = 0;
        root.gold = 1;
        // All 350 bucks are missing, which costs 4 gold. With 1 held the shortage is 3, and that
        // is the value handed on to the gold offer. The failure notice gets 0.
        root.genericPopup("noBucks", 350);
        host->tick(1);
        confirm(root);
        EXPECT_EQ(shown(root), shop ? "noGold" : "iAPfail");
        EXPECT_EQ(root.genericPopupValue, shop ? 3 : 0);
        EXPECT_EQ(root.gold, 1);
        // The box must not be told of a purchase that was not paid for.
        EXPECT_TRUE(box->calls.empty());
    }
}

TEST_F(RewardScreensTest, TheLevelUpRewardsAndTheEnergyNoticeShowTheirTextsAndClose) {
    PopupRoot& root = atHub();
    root.genericPopup("levelUpRewardScreen", 0);
    // This reference, like the button's below, is used only until the tap that closes the popup.
    // The energy notice afterwards fetches its content anew.
    PopupContent& c = content(root);
    EXPECT_EQ(text(c, "levelUpTitle_txt"), "LEVEL UP!");
    EXPECT_EQ(text(c, "txt2"), "Rewards:");
    EXPECT_EQ(text(c, "txt3"), "Full Energy");
    EXPECT_EQ(text(c, "txt4"), root.getString("l61"));
    // The level is worked out from the root's xp; the value of the request, 0 here, has no part in
    // it.
    EXPECT_EQ(text(c, "level_txt"), "Level " + std::to_string(root.getLevelfromXP(root.xp)));
    rt::DisplayObject& button = *c.getChildByName("btn");
    // The button starts invisible and has to be fully opaque after 25 ticks, before the test taps
    // it.
    EXPECT_EQ(button.alpha(), 0);
    host->tick(25);
    EXPECT_DOUBLE_EQ(button.alpha(), 1);
    root.sounds.clear();
    tapOn(button);
    EXPECT_EQ(shown(root), "");
    EXPECT_EQ(root.sounds, std::vector<std::string>{"generalBackButton"});

    root.genericPopup("noEnergyMessage", 0);
    EXPECT_EQ(text(content(root), "txt1"), "NOT ENOUGH ENERGY!");
    EXPECT_EQ(text(content(root), "txt2"), "OK");
    host->tick(20);
    confirm(root);
    EXPECT_EQ(shown(root), "");
}

}  // namespace
}  // namespace shell::testing
