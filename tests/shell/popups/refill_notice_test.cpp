// The refill kinds' prices and refusals, the gold shortage's pack, and the notices: what each takes,
// saves, shows and leaves running.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/shell/popup_test_support.h"
#include "runtime/stage/text_field.h"
#include "shell/popups/notice_popups.h"
#include "shell/popups/refill_popups.h"

namespace shell::testing {
namespace {

// Buys, refuses and reports through the refill and notice kinds, on a root that counts its saves
// instead of writing them. A test starts a new host and root with hub(), sets gold, energy or
// platform, opens a kind with request() and then clicks named children of the content. Results are
// read from the root's fields, the save count, the text fields and the kind shown next.
// goldPackageFor is also checked on its own, without a root.
struct SavingRoot : PopupRoot {
    using PopupRoot::PopupRoot;
    bool saveGame() override {
        ++saves;
        return true;
    }
    int saves = 0;
};

class RefillTest : public PopupTest {
protected:
    RefillTest() {
        registerRefillKinds();
        registerNoticeKinds();
    }
    ~RefillTest() override {
        for (const char* k : {"refillEnergy", "confirmEnergyBuy", "refillPowerUp_breath", "refillPowerUp_spotter",
                              "refillPowerUp_power", "alreadyFullEnergy", "update", "energyRecieved", "noGold",
                              "fb_reward", "tellAFriendReward", "goldReward", "levelUp"})
            PopupKinds::remove(k);
    }
    SavingRoot& hub() {
        // The factory has to be in place before host->start, which builds the root from this
        // symbol.
        rt::ClassRegistry::add(GameRoot::kSymbol, [this] {
            auto root = std::make_shared<SavingRoot>(rec, PopupRootOptions{});
            // The qualified name is needed because this class's hub() method hides the fixture's
            // member of the same name.
            root->setNeighbours({sniping, PopupTest::hub, store, events, story});
            return root;
        });
        // The old host is destroyed before the next is built, so two are never alive together when
        // a test calls hub() in a loop.
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, gameLibrary());
        auto& root = dynamic_cast<SavingRoot&>(host->start(GameRoot::kSymbol));
        host->tick(66);
        return root;
    }
    // A request, then the frames before the player's tap.
    void request(GameRoot& root, const char* kind, int value) {
        root.genericPopup(kind, value);
        host->tick(10);
    }
    rt::DisplayObject* child(GameRoot& root, const char* name) { return holder(root).content()->getChildByName(name); }
    std::string text(GameRoot& root, const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(child(root, name));
        // A missing child and a child that is not a text field both end here, since dynamic_cast
        // passes null through. The marker keeps them apart from a field that is there but empty.
        return t ? t->text() : "<none>";
    }
};

TEST_F(RefillTest, EnergyForGold) {
    struct Case {
        int energy, gold;
        bool iAPon;
        int goldAfter, energyAfter, saves;
        const char* shownAfter;
    };
    // The price is a flat 3 gold for a fill to 10, whether one bar is missing or ten. At full
    // energy the purchase is refused before gold is taken. With 2 gold nothing changes, and iAPon
    // picks which notice follows.
    const std::vector<Case> table = {
        {9, 3, true, 0, 10, 1, ""},
        {0, 3, true, 0, 10, 1, ""},
        {10, 3, true, 3, 10, 0, "alreadyFullEnergy"},
        {5, 2, true, 2, 5, 0, "noGoldMessage"},
        {5, 2, false, 2, 5, 0, "iAPfail"},
    };
    for (const Case& c : table) {
        SavingRoot& root = hub();
        root.energy = c.energy;
        root.gold = c.gold;
        root.iAPon = c.iAPon;
        request(root, "refillEnergy", 1);
        EXPECT_EQ(text(root, "price_txt"), "3");
        click(child(root, "buy_btn"));
        // The first click only leads to the confirmation. The second buy_btn is a different
        // object, found anew because child() looks in the content now shown.
        EXPECT_EQ(shown(root), "confirmEnergyBuy");
        host->tick(10);
        root.sounds.clear();
        click(child(root, "buy_btn"));
        EXPECT_EQ(root.gold, c.goldAfter) << c.energy << "/" << c.gold;
        EXPECT_EQ(root.energy.toNumber(), c.energyAfter);
        EXPECT_EQ(root.saves, c.saves);
        EXPECT_EQ(shown(root), c.shownAfter);
        // The paid cases close the popup, and even they must do so without the back button's
        // sound.
        for (const std::string& s : root.sounds) EXPECT_NE(s, "generalBackButton");
    }
}

TEST_F(RefillTest, PowerUpsForGold) {
    // 20 is exactly the price: it leaves 0 gold and brings power_ammo to 50. One gold less takes
    // and gives nothing.
    for (int gold : {20, 19}) {
        SavingRoot& root = hub();
        root.gold = gold;
        root.power_ammo = 0;
        request(root, "refillPowerUp_power", 0);
        EXPECT_EQ(text(root, "price_txt"), "20");
        click(child(root, "buy_btn"));
        EXPECT_EQ(root.gold, gold == 20 ? 0 : 19);
        EXPECT_EQ(root.power_ammo, gold == 20 ? 50 : 0);
        EXPECT_EQ(shown(root), gold == 20 ? "" : "noGoldMessage");
    }
}

TEST_F(RefillTest, TheVideoButtonIsGreyWithoutAVideo) {
    SavingRoot& root = hub();
    root.platform = "Android";
    request(root, "refillEnergy", 0);
    auto* watch = dynamic_cast<rt::Clip*>(child(root, "watchAd_btn"));
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->currentFrameLabel(), "grey");
    // The grey frame alone would not stop a click, so the missing listener is checked as well.
    EXPECT_FALSE(watch->hasEventListener(rt::events::kClick));
    EXPECT_EQ(text(root, "videoAdbtn_txt"), root.getString("l112"));
}

TEST(GoldPackage, SmallestPackCoveringTheShortage) {
    // A pack equal to the shortage covers it, so 20 gets the 20 pack while 21 moves up to 100.
    // 3000 is still covered, and 3001 yields an empty optional, written {} here.
    const std::vector<std::pair<int, std::optional<int>>> table = {{1, 20}, {20, 20}, {21, 100}, {3000, 3000}, {3001, {}}};
    for (auto [shortage, gold] : table) {
        auto pack = goldPackageFor(shortage);
        EXPECT_EQ(pack ? std::optional<int>(pack->gold) : std::nullopt, gold) << shortage;
    }
}

TEST_F(RefillTest, NoGoldOffersThePackOrNothing) {
    SavingRoot& root = hub();
    // The request's value is the shortage: 21 selects the pack of 100, and both amount fields show
    // the pack rather than the shortage.
    request(root, "noGold", 21);
    EXPECT_EQ(text(root, "amount_txt"), "100");
    EXPECT_EQ(text(root, "amount_txt2"), "100");
    holder(root).closeThisWindowFunction();
    request(root, "noGold", 3001);
    EXPECT_EQ(text(root, "amount_txt"), "");
    auto* buy = dynamic_cast<rt::Clip*>(child(root, "buy_btn"));
    EXPECT_EQ(buy->currentFrameLabel(), "grey");
    EXPECT_FALSE(buy->hasEventListener(rt::events::kClick));
}

TEST_F(RefillTest, RewardNoticesShowTheirAmountAndPayNothing) {
    SavingRoot& root = hub();
    root.gold = 7;
    request(root, "goldReward", 15);
    EXPECT_EQ(text(root, "txt1"), "15");
    EXPECT_EQ(text(root, "txt2"), "15");
    click(child(root, "confirm_btn"));
    EXPECT_EQ(shown(root), "");
    root.tellAFriendReward = 10;
    // The 99 must be ignored: this kind takes its amount from root.tellAFriendReward, while
    // goldReward above shows the value it was requested with.
    request(root, "tellAFriendReward", 99);
    EXPECT_EQ(text(root, "txt1"), "10");
    tapCover();
    EXPECT_EQ(root.gold, 7);
    EXPECT_EQ(root.saves, 0);
}

TEST_F(RefillTest, UpdateOpensThePlatformsPageAndStays) {
    for (const char* platform : {"iOS", "Android", "Desktop Windows"}) {
        SavingRoot& root = hub();
        root.platform = platform;
        request(root, "update", 0);
        click(child(root, "btn"));
        EXPECT_EQ(shown(root), "update");
        const auto& opened = host->links().opened();
        // Stays empty for the desktop, where the click must open no page.
        std::vector<std::string> expected;
        if (std::string(platform) == "iOS") expected = {*root.appStoreLink};
        if (std::string(platform) == "Android") expected = {root.googlePlayStoreLink.asText()};
        EXPECT_EQ(opened, expected) << platform;
    }
}

TEST_F(RefillTest, LevelUpTurnsIntoItsRewardScreenUnlessClosedFirst) {
    SavingRoot& root = hub();
    request(root, "levelUp", 0);
    // request() has already run 10 ticks, so this reaches tick 120 with the first screen still up;
    // the change falls within the next ten.
    host->tick(110);
    EXPECT_EQ(shown(root), "levelUp");
    host->tick(10);
    EXPECT_EQ(shown(root), "levelUpRewardScreen");
    holder(root).closeThisWindowFunction();
    for (bool replace : {false, true}) {
        request(root, "levelUp", 0);
        if (replace) request(root, "settings", 0);
        else tapCover();
        // Counted from the request, this goes well past the 130 ticks by which the change came
        // above. A timer that survived the close or the replacement would have put the reward
        // screen up by now.
        host->tick(150);
        EXPECT_EQ(shown(root), replace ? "settings" : "") << replace;
        holder(root).closeThisWindowFunction();
    }
}

}  // namespace
}  // namespace shell::testing
