// The confirmation box: one opening per purchase, its listeners and opening tween ended by its
// clean-up, and the completion that grants what the opening showed.
#include "hub/rifle_shop/purchase_box.h"

#include <memory>

#include "hub/rifle_shop/rifle_shop_screen.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/text_field.h"
#include "shell/economy/economy.h"
#include "shell/game_root.h"
#include "shell/records/root_weapons.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

// Frame 1 is the closed state, which isOpen tests for, so reaching it also ends what the last
// opening had wired.
popup_confirmation::popup_confirmation() {
    setFrameScript(1, [this] { cleanUpConfirmBox(); });
}

popup_confirmation::~popup_confirmation() { own_.clear(); }

// The box finds its shop through its direct parent; placed under anything else it gets null here,
// and show then does nothing.
screen_weapons* popup_confirmation::screen() { return dynamic_cast<screen_weapons*>(parent()); }

// Everything about one sale is set up here, in order: the old opening is cleared, the frame
// chosen, the panel filled and wired, and the action installed on the root. Paying comes later, in
// attemptPurchase.
void popup_confirmation::show(const PurchaseItem& item) {
    screen_weapons* shop = screen();
    auto* root = dynamic_cast<shell::GameRoot*>(this->root());
    if (!shop || !root) return;
    cleanUpConfirmBox();
    item_ = item;
    // The frame changes before the panel is looked up, so the children filled and wired below are
    // those of the item's own page.
    gotoAndStop(item.wholeRifle ? "wpn" : info(item.part).kind);

    rt::DisplayObject* panelObject = getChildByName("popup");
    rt::Container* panel = panelObject ? panelObject->asContainer() : nullptr;
    if (panel) {
        shell::widgets::setText(*root, panel, "info_txt", root->getString("l394") + " " + item.infoText + "?");
        if (rt::TextField* price = shell::widgets::textIn(panel, "price_txt")) price->setText(std::to_string(item.price));
        if (rt::Clip* ic = shell::widgets::clipIn(panel, "ic_currency")) ic->gotoAndStop(item.inGold ? "Gold" : "Bucks");
        if (rt::DisplayObject* confirm = panel->getChildByName("confirm_btn"))
            own_.listen(*confirm, rt::events::kClick, "attemptPurchase", [this](rt::Event&) { attemptPurchase(); });
        if (rt::DisplayObject* exit = panel->getChildByName("exit_btn")) {
            own_.listen(*exit, rt::events::kClick, "exit_confirm", [this](rt::Event&) { exit_confirm(); });
            if (rt::Clip* c = exit->asClip()) c->gotoAndStop("grey");
        }
        rt::TweenOptions grow;
        grow.ease = rt::Ease::BounceInOut;
        // Tracked by own_, so closing the box while it is still growing ends the tween too.
        own_.track(rt::Runtime::current().tweens().to(panelObject->shared_from_this(), 0.3, shell::widgets::scaled(1), grow));
    }

    // The action grants the item of this opening, whatever the screen shows when it completes.
    std::weak_ptr<rt::DisplayObject> weakShop = shop->shared_from_this();
    // A copy of its own, since item_ is overwritten by the next opening while the action may still
    // be waiting.
    const PurchaseItem bought = item;
    // The shop is held weakly and may be gone when this runs; the rifle is then granted without
    // touching any screen. The rifle is looked up again by index, so no pointer to it is kept
    // between opening and completion.
    root->purchaseSuccess = [root, weakShop, bought](bool buyWithBucks, int32_t value) {
        auto shopObject = weakShop.lock();
        auto* s = dynamic_cast<screen_weapons*>(shopObject.get());
        shell::Weapon* rifle = rifleAt(*root, bought.rifle);
        if (!rifle) return;
        if (bought.wholeRifle) {
            rifle->owned = true;
            if (s) {
                // With the shop present this equips, refreshes the stats and saves; the button
                // update follows, because it depends on the new owned and equipped flags.
                s->equipItemExecute(bought.rifle);
                s->adjustEquipPurchaseBtns();
                rt::DisplayObject* row = s->getChildByName("holder_menu");
                rt::DisplayObject* btn = row && row->asContainer() ? row->asContainer()->getChildByName(bought.activeBtn) : nullptr;
                if (rt::Clip* owned = shell::widgets::clipIn(btn ? btn->asContainer() : nullptr, "ic_owned")) owned->gotoAndStop("true");
            } else {
                // Without the shop only the equipping and the reticle are left to do;
                // purchaseSuccessFunctions saves after the action returns.
                shell::equipWeapon(*root, bought.rifle);
                root->scopeID = rifle->name;
            }
            root->playSound("Positive_Reward");
        } else {
            // partLevel gives a reference into the rifle, so this assignment is the upgrade
            // itself. selectPart comes after it and reads the new level.
            partLevel(*rifle, bought.part) = bought.level;
            if (s) s->selectPart(bought.part);
        }
        std::string label = rifle->name;
        if (!bought.wholeRifle) label += "_" + std::string(info(bought.part).kind) + "_" + std::to_string(bought.level);
        root->GATracking_event("weapon_shop", buyWithBucks ? "purchase_with_bucks" : "purchase_with_gold", label, value);
    };
    // This pointer shares the clip's reference count but points at its PurchaseBox base, so no
    // second owner of the same object is created.
    root->purchaseBox = std::shared_ptr<shell::PurchaseBox>(shared_from_this(), static_cast<shell::PurchaseBox*>(this));
}

// The item is granted only when spend reports success. On a shortage the box still closes, but the
// installed action stays on the root for the popup to complete.
void popup_confirmation::attemptPurchase() {
    auto* root = dynamic_cast<shell::GameRoot*>(this->root());
    if (!root) return;
    const int32_t price = item_.price;
    if (item_.inGold) {
        if (shell::economy::spend(*root, shell::economy::Currency::Gold, price, "rifle shop: " + item_.infoText)) {
            root->playSound("purchaseUpgradeSound");
            purchaseSuccessFunctions(false, price);
        } else {
            // The gold popup gets the missing amount: a price of 50 with 30 gold asks for 20. The
            // bucks popup below gets the full price instead.
            root->genericPopup("noGold", rt::toInt32(static_cast<double>(price) - root->gold));
        }
    } else if (shell::economy::spend(*root, shell::economy::Currency::Bucks, price, "rifle shop: " + item_.infoText)) {
        root->playSound("purchaseUpgradeSound");
        purchaseSuccessFunctions(true, price);
    } else {
        root->genericPopup("noBucks", price);
    }
    cleanUpConfirmBox();
    gotoAndStop(1);
}

// The action runs before the save, so the purchase is part of what is saved. The amount plays no
// part in the payment; it is only passed on to the action, which reports it with the tracking
// event.
void popup_confirmation::purchaseSuccessFunctions(bool buyWBucks, int32_t amount) {
    auto* root = dynamic_cast<shell::GameRoot*>(this->root());
    if (!root) return;
    if (root->purchaseSuccess) root->purchaseSuccess(buyWBucks, amount);
    root->saveGame();
    screen_weapons* shop = screen();
    if (shop) {
        shop->calcWeaponStats();
        shop->updateUIwithStats();
        shop->upgradeAnimation();
    }
    root->refreshPlayerBar();
    if (shop) {
        shop->previewWeapon();
        // Has to come last, because the action's selectPart shows both buttons again. The player
        // taps a part once more to see its next offer.
        for (const char* b : {"purchase_btn", "purchaseWgold_btn"})
            if (rt::DisplayObject* o = shop->getChildByName(b)) o->setVisible(false);
    }
}

void popup_confirmation::exit_confirm() {
    if (auto* root = dynamic_cast<shell::GameRoot*>(this->root())) root->playSound("generalBackButton");
    cleanUpConfirmBox();
    gotoAndStop(1);
}

// Ends only the listeners and the tween. item_ and the root's purchaseSuccess are left alone, so a
// purchase waiting on the "noBucks" popup can complete after the box has closed.
void popup_confirmation::cleanUpConfirmBox() { own_.clear(); }

void registerPurchaseBox() { rt::ClassRegistry::add<popup_confirmation>(popup_confirmation::kClass); }

}  // namespace hub
