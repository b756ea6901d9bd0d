// A returning player's game on the real clips with the shop's classes bound and the hub handing the
// shop its entries; a store that keeps the game's products and free gold but records the billing
// set-up and the purchases it is asked for; helpers to fill the store's list and press the pages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hub/hub.h"
#include "hub/shop/shop_screen.h"
#include "runtime/stage/text_field.h"
#include "shell/classes/shell_screens.h"
#include "shell/records/weapon_handler.h"
#include "shell/store/iap_products.h"
#include "shell/store/purchases.h"
#include "shell/ui/popup_widgets.h"
#include "tests/shell/popup_test_support.h"

namespace hub::testing {

using shell::testing::click;

// Starts a complete game in a headless host and gives tests short calls to reach the shop and read
// its clips. atSafehouse() has to come first, since it creates the host and sets the root that the
// other helpers use. A further call in the same test replaces both, so references taken from the
// earlier game must not be kept. The store object belongs to the fixture instead, so its recorded
// purchases and billing count add up over such restarts.
struct ShopStore : shell::InAppStore {
    void loadInAppBilling(shell::GameRoot&) override { ++billingLoads; }
    // Leaves the purchase pending: nothing is granted here, and the flag stays set until the test
    // clears it.
    void buy_iAP(shell::GameRoot& root, const std::string& productID) override {
        bought.push_back(productID);
        root.iAPPurchaseInProgress = true;
    }
    int billingLoads = 0;
    std::vector<std::string> bought;
};

class ShopTest : public shell::testing::PopupTest {
protected:
    ShopTest() {
        shell::registerShellScreens();
        registerHubClasses();
    }
    // Undoes the registrations in reverse order, so the bindings do not reach the next test.
    ~ShopTest() override {
        unregisterHubClasses();
        shell::unregisterShellScreens();
    }

    // Runs the optional callback after the root has started but before the ticks that lead to the
    // safehouse, so it can change state the entry will read.
    shell::GameRoot& atSafehouse(std::function<void(shell::GameRoot&)> before = {}) {
        auto hub = std::make_shared<Hub>();
        rt::ClassRegistry::add(shell::GameRoot::kSymbol, [this, hub] {
            auto root = std::make_shared<shell::testing::PopupRoot>(rec, shell::testing::PopupRootOptions{.onLoad = [](shell::GameRoot& r) {
                // Marking the first main-story cutscene as played makes this a returning player. A
                // null or empty list is left alone.
                if (r.cutscenes_mainStory && !r.cutscenes_mainStory->empty())
                    (*r.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
            }});
            root->setNeighbours({sniping, hub, shopStore, events, story});
            return root;
        });
        // Destroys the old host before the new one is built. With the assignment alone, both would
        // exist while the new one is constructed.
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, shell::testing::gameLibrary());
        root_ = &dynamic_cast<shell::GameRoot&>(host->start(shell::GameRoot::kSymbol));
        if (before) before(*root_);
        host->tick(67);
        // EXPECT is used because ASSERT needs a function that returns void, so a wrong label is
        // reported and the test goes on.
        EXPECT_EQ(root_->currentLabel(), "safehouse");
        return *root_;
    }

    // The store's list with these products at their reference prices (ordered by price).
    void listProducts(const std::vector<std::string>& ids) {
        std::vector<rt::StoreProductInfo> all = shell::referenceStoreProducts(), some;
        // Walks the reference list, not ids, so the result keeps the reference order whatever
        // order the caller used. An id without a reference product is dropped silently.
        for (const rt::StoreProductInfo& p : all)
            if (std::find(ids.begin(), ids.end(), p.id) != ids.end()) some.push_back(p);
        // Starts from an empty list so that products from an earlier call do not remain.
        root().iAPArray = rt::List{};
        shell::addStoreProducts(root(), some);
        root().productsLoaded = true;
    }
    std::vector<std::string> goldIds() const {
        return {shell::iap::kGoldBars, shell::iap::kPileOfBars, shell::iap::kCaseOfGold,
                shell::iap::kBagOfGold, shell::iap::kTrunkOfGold, shell::iap::kVaultOfGold};
    }
    std::vector<std::string> packageIds() const {
        return {shell::iap::kPackage1, shell::iap::kPackage2, shell::iap::kPackage3, shell::iap::kSupporterPackage};
    }

    screen_iAP& shop() { return *shopOf(root()); }
    screen_iAP& openGold() {
        root().enteriAPShopFunc();
        host->tick(1);
        return shop();
    }
    // Takes any named button of the shop, "exit_btn" included. The tick lets the jump happen
    // before the caller looks.
    screen_iAP& openPage(const char* tab) {
        click(shop().getChildByName(tab));
        host->tick(1);
        return shop();
    }
    rt::Container& menu() { return *shop().getChildByName("holder_menu")->asContainer(); }
    rt::Container* tile(const std::string& name) {
        rt::DisplayObject* o = menu().getChildByName(name);
        return o ? o->asContainer() : nullptr;
    }
    rt::Clip* clipOf(const std::string& name) { return dynamic_cast<rt::Clip*>(tile(name)); }
    // A missing field fails the test here, so an expected empty text cannot pass by accident.
    std::string text(rt::Container* in, const std::string& name) {
        rt::TextField* f = shell::widgets::textIn(in, name);
        EXPECT_NE(f, nullptr) << name;
        return f ? f->text() : "";
    }
    // A missing child counts as hidden, so a false result does not prove that the clip exists.
    bool visible(rt::Container* in, const std::string& name) {
        rt::DisplayObject* o = in ? in->getChildByName(name) : nullptr;
        return o && o->visible();
    }
    std::string boardFace(rt::Container* button) {
        rt::Container* board = button ? button->getChildByName("board")->asContainer() : nullptr;
        rt::Clip* face = shell::widgets::clipIn(board, "btn");
        return face ? face->currentFrameLabel() : "";
    }
    // Rounds down to whole ticks, so a time shorter than one tick advances nothing.
    void ms(double n) { host->tick(static_cast<int>(n / rt::Runtime::kTickMs)); }

    shell::GameRoot& root() { return *root_; }
    std::shared_ptr<ShopStore> shopStore = std::make_shared<ShopStore>();

private:
    shell::GameRoot* root_ = nullptr;
};

}  // namespace hub::testing
