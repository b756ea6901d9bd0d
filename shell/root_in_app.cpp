// The start-up steps of the in-app store: 33 (the native extensions), 40 (the store's state and the
// product records) and 41 (the store's public key, a build setting).
#include "runtime/core/value.h"
#include "shell/services/build_settings.h"
#include "shell/game_root.h"

namespace shell {

// The platform's billing service comes with the runtime's services, made by the back end before
// the root; nothing is left to start here.
void GameRoot::initNativeExtensions() {}

void GameRoot::setInAppDefaults() {
    iAPon = true;
    iAPArray = rt::List{};
    iAPObjectsArray = rt::List{};
    productIDsArray = rt::List{};
    productsLoaded = false;
    iAPPurchaseInProgress = false;
    iAPPurchaseProductID.reset();
    iap1_campaign = iap2_campaign = iap3_campaign = iap4_campaign = iap5_campaign = iap6_campaign = false;
    StoreKitAvailable = false;
    inAppBillingAvailable = false;
    // A new game has granted nothing; a saved game brings its own list.
    grantedTransactionIds = rt::List{};
    store().setiAPProducts(*this);
    const double amount = iAPProduct1 ? (*iAPProduct1)["amount"].toNumber() : 0;
    const double dollars = iAPProduct1 ? (*iAPProduct1)["price_in_dollars"].toNumber() : 0;
    goldPerDollar_baseline = rt::toInt32(amount / dollars);
}

void GameRoot::setBillingKey() {
    GOOGLE_PLAY_INAPP_BILLING_KEY = build::kBillingPublicKey;
}

}  // namespace shell
