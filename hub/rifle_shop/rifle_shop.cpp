// The rifle shop's entries for the hub, each on the screen the root shows.
#include "hub/rifle_shop/rifle_shop.h"

#include "hub/rifle_shop/purchase_box.h"
#include "hub/rifle_shop/rifle_shop_screen.h"
#include "hub/rifle_shop/shop_looks.h"
#include "runtime/stage/class_registry.h"
#include "shell/game_root.h"
#include "shell/services/performance_hub.h"

namespace hub {

// Prepares the root for the shop and passes the hub's calls on to the shop screen. The class holds
// no pointer to that screen: each forwarding call looks it up again through rifleShopOf, so a
// screen that has come or gone since the last call is handled. The two purchase calls go one step
// further, to the confirmation box inside the screen.
void RifleShop::weapons(shell::GameRoot& root) {
    if (root.performanceHub) root.performanceHub->startLatencyCheck("weapons");
    root.stop();
    // A do-nothing handler replaces the one set before, so a late purchase result can't run an
    // earlier handler through this field.
    root.purchaseSuccess = [](bool, int32_t) {};
    root.val_firerate_Max = 100;
    root.val_firerate_MaxText = 100;
    if (root.tallScreen()) root.hideLetterbox();
    if (root.performanceHub) root.performanceHub->finishLatencyCheck("weapons");
}

void RifleShop::cleanUp(shell::GameRoot& root) {
    if (screen_weapons* s = rifleShopOf(root)) s->cleanUpForSafehouse();
}

void RifleShop::previewWeapon(shell::GameRoot& root) {
    if (screen_weapons* s = rifleShopOf(root)) s->previewWeapon();
}

void RifleShop::equipItemExecute(shell::GameRoot& root) {
    if (screen_weapons* s = rifleShopOf(root)) s->equipItemExecute();
}

void RifleShop::stockSelect(shell::GameRoot& root) {
    if (screen_weapons* s = rifleShopOf(root)) s->stockSelect();
}

void RifleShop::frameSelect(shell::GameRoot& root) {
    if (screen_weapons* s = rifleShopOf(root)) s->frameSelect();
}

void RifleShop::scopeSelect(shell::GameRoot& root) {
    if (screen_weapons* s = rifleShopOf(root)) s->scopeSelect();
}

void RifleShop::magSelect(shell::GameRoot& root) {
    if (screen_weapons* s = rifleShopOf(root)) s->magSelect();
}

void RifleShop::adjustEquipPurchaseBtns(shell::GameRoot& root) {
    if (screen_weapons* s = rifleShopOf(root)) s->adjustEquipPurchaseBtns();
}

void RifleShop::attemptPurchase(shell::GameRoot& root) {
    screen_weapons* s = rifleShopOf(root);
    // The box must exist and be open, so a purchase can't start from a box that is closed.
    if (popup_confirmation* b = s ? s->box() : nullptr; b && b->isOpen()) b->attemptPurchase();
}

void RifleShop::purchaseSuccessFunctions(shell::GameRoot& root, bool buyWBucks, int32_t amount) {
    screen_weapons* s = rifleShopOf(root);
    // Here the box need not be open: a result that arrives after it has closed is still handed
    // over.
    if (popup_confirmation* b = s ? s->box() : nullptr) b->purchaseSuccessFunctions(buyWBucks, amount);
}

void registerRifleShopClasses() {
    registerRifleShopScreen();
    registerPurchaseBox();
    registerShopLooks();
}

// Mirrors the registration above; a class added there needs its removal here.
void unregisterRifleShopClasses() {
    rt::ClassRegistry::remove(screen_weapons::kClass);
    rt::ClassRegistry::remove(popup_confirmation::kClass);
    unregisterShopLooks();
}

}  // namespace hub
