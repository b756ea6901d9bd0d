// A returning player's game on the real clips with the rifle shop's classes bound, the hub handing
// the shop its entries, and the saves counted; helpers to reach the shop's parts and to
// press its buttons.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hub/hub.h"
#include "hub/rifle_shop/purchase_box.h"
#include "hub/rifle_shop/rifle_shop.h"
#include "hub/rifle_shop/rifle_shop_screen.h"
#include "runtime/stage/text_field.h"
#include "shell/classes/shell_screens.h"
#include "shell/economy/economy.h"
#include "shell/records/root_weapons.h"
#include "shell/ui/popup_widgets.h"
#include "tests/shell/popup_test_support.h"

namespace hub::testing {

using shell::testing::click;
using shell::testing::PopupRoot;

class ShopRoot : public PopupRoot {
public:
    // A returning player who has seen the intro, so the entry step goes on to the safehouse.
    ShopRoot(shell::testing::Recorder& rec, int& saves)
        : PopupRoot(rec, {.onLoad = [](shell::GameRoot& r) {
              if (r.cutscenes_mainStory && !r.cutscenes_mainStory->empty())
                  (*r.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
          }}),
          saves_(saves) {}
    bool saveGame() override {
        ++saves_;
        return PopupRoot::saveGame();
    }

private:
    int& saves_;
};

class RifleShopTest : public shell::testing::PopupTest {
protected:
    RifleShopTest() {
        shell::registerShellScreens();
        registerHubClasses();
    }
    ~RifleShopTest() override {
        unregisterHubClasses();
        shell::unregisterShellScreens();
    }

    // The safehouse of a returning player.
    ShopRoot& atSafehouse() {
        auto hub = std::make_shared<Hub>();
        rt::ClassRegistry::add(shell::GameRoot::kSymbol, [this, hub] {
            auto root = std::make_shared<ShopRoot>(rec, saves);
            root->setNeighbours({sniping, hub, store, events, story});
            return root;
        });
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, shell::testing::gameLibrary());
        root_ = &dynamic_cast<ShopRoot&>(host->start(shell::GameRoot::kSymbol));
        host->tick(67);
        EXPECT_EQ(root_->currentLabel(), "safehouse");
        return *root_;
    }
    // The landing, by the safehouse's rifle-shop button.
    screen_weapons& atShop() {
        atSafehouse();
        click(root().getChildByName("btn_weapon"));
        host->tick(2);
        screen_weapons* s = rifleShopOf(root());
        EXPECT_NE(s, nullptr) << root().currentLabel() << " " << (root().getChildByName("screens_weapons") != nullptr);
        return *s;
    }
    screen_weapons& atUpgrades() {
        screen_weapons& s = atShop();
        click(s.getChildByName("upgrades_btn"));
        host->tick(2);
        EXPECT_EQ(s.currentLabel(), "upgrades");
        return s;
    }
    screen_weapons& atArsenal() {
        screen_weapons& s = atShop();
        click(s.getChildByName("arsenal_btn"));
        host->tick(2);
        EXPECT_EQ(s.currentLabel(), "arsenal");
        return s;
    }

    ShopRoot& root() { return *root_; }
    shell::Weapon& rifle(int id) { return *(*root().wpnObjectArray)[static_cast<size_t>(id)]; }
    screen_weapons& shop() { return *rifleShopOf(root()); }
    rt::Container& stats() { return *shop().getChildByName("stats_mc")->asContainer(); }
    std::string text(rt::Container& in, const std::string& name) {
        rt::TextField* f = shell::widgets::textIn(&in, name);
        EXPECT_NE(f, nullptr) << name;
        return f ? f->text() : "";
    }
    std::string stat(const std::string& name) { return text(stats(), name); }
    rt::DisplayObject& part(const std::string& name) {
        return *shop().getChildByName(name);
    }
    rt::DisplayObject* rowButton(const std::string& name) {
        rt::DisplayObject* row = shop().getChildByName("holder_menu");
        return row ? row->asContainer()->getChildByName(name) : nullptr;
    }
    std::string price(const char* button, const char* field = "price_txt") {
        return text(*part(button).asContainer(), field);
    }
    popup_confirmation& box() { return *shop().box(); }
    rt::Container& boxPanel() { return *box().getChildByName("popup")->asContainer(); }
    void confirm() {
        click(boxPanel().getChildByName("confirm_btn"));
        host->tick(1);
    }
    void setBalance(shell::economy::Currency c, int32_t v) { shell::economy::set(root(), c, v, "test"); }
    void ms(double n) { host->tick(static_cast<int>(n / rt::Runtime::kTickMs)); }

    int saves = 0;

private:
    ShopRoot* root_ = nullptr;
};

}  // namespace hub::testing
