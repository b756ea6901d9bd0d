// The shop's entry for the hub, on the screen the root shows, and its classes' binding.
#include "hub/shop/shop.h"

#include "hub/shop/campaign_banner.h"
#include "hub/shop/shop_buttons.h"
#include "hub/shop/shop_screen.h"
#include "runtime/stage/class_registry.h"
#include "shell/game_root.h"

namespace hub {

void Shop::viewiAPPackages(shell::GameRoot& root) {
    if (screen_iAP* s = shopOf(root)) s->viewiAPPackages();
}

void registerShopClasses() {
    registerShopScreen();
    registerShopButtons();
    registerCampaignBanner();
}

void unregisterShopClasses() {
    rt::ClassRegistry::remove(screen_iAP::kClass);
    unregisterShopButtons();
    unregisterCampaignBanner();
}

}  // namespace hub
