// Binds the classes and popup kinds named in shell_screens.h.
#include "shell/classes/shell_screens.h"

#include "hub/rifle_shop/rifle_shop.h"
#include "hub/shop/shop.h"
#include "runtime/stage/class_registry.h"
#include "shell/hud/currency_animations.h"
#include "shell/daily_bonus.h"
#include "shell/hud/player_bar.h"
#include "shell/popup_kinds.h"
#include "shell/popups/reward_screens.h"

namespace shell {

// Binds the shell's screens and the hub's two shops by calling each one's own registration, and
// takes them away again by symbol or kind name.
void registerShellScreens() {
    registerPlayerBarClasses();
    registerCurrencyIconClass();
    registerDailyBonusPopup();
    registerRewardScreens();
    hub::registerRifleShopClasses();
    hub::registerShopClasses();
}

void unregisterShellScreens() {
    // These names are listed by hand, so a class or kind added to the registrations above must be
    // added here too, or it stays bound.
    for (const char* c : {PlayerBar::kSymbol, LimitedOfferBoard::kClass, CurrencyIcon::kSymbol})
        rt::ClassRegistry::remove(c);
    for (const char* k : {"dailyBonus", "levelUpRewardScreen", "noBucks", "noEnergyMessage"}) PopupKinds::remove(k);
    hub::unregisterRifleShopClasses();
    hub::unregisterShopClasses();
}

}  // namespace shell
