// Buying through the phone store: the billing set-up, one purchase at a time, every state the store
// reports, and the grant. A purchase is granted only when the store's signature over its record
// holds with the app's key, and only once per transaction: the granted ids stay in the save.
// Nothing of a purchase's token, signature or record, nor the key, goes to the log.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/value.h"
#include "runtime/services/billing.h"
#include "runtime/stage/owner.h"
#include "shell/neighbours/store_services.h"
#include "shell/save_load.h"
#include "shell/store/purchase_verifier.h"

namespace shell {

class GameRoot;

// Sets the billing service up with the key of the build, once it is supported and no product list
// has come; an unusable key leaves it unset. Its reports then reach handleBillingReport.
void loadInAppBilling(GameRoot& root);
// Starts a purchase of one unless one is under way. Before set-up has succeeded, or for an id of
// no product, it fails at once with the failure notice.
void buy_iAP(GameRoot& root, const std::string& productID);
void restorePurchases(GameRoot& root);
// Asks the store for the purchases it still holds, where it can tell.
void getPurchases(GameRoot& root);

// What a purchase of the product gives, then the save and the player bar. With a transaction id,
// that id is recorded as granted before the save.
void giveItemPurchased(GameRoot& root, const std::string& productID, const std::string& transactionId = "");
// A restored Supporter Package: the flag and its celebration (every time); other ids only log.
void giveRestoredProducts(GameRoot& root, const std::string& productID);
// The two ends of a purchase that gave nothing: the guard released and the notice.
void onPurchaseCancelUniversal(GameRoot& root);
void onPurchaseFailedUniversal(GameRoot& root);
// Consumes a finished purchase when it verifies, its product is consumable and it was granted.
void consumeValidItems(GameRoot& root, const rt::Purchase& purchase);
// The buttons' waiting looks return by themselves; nothing to reset yet.
void resetStoreVisuals(GameRoot& root);

// The record of a purchase whose signature holds with the app's key; nothing otherwise.
std::optional<PurchaseRecord> verifiedRecord(const GameRoot& root, const rt::Purchase& purchase);

// The transactions granted so far (grantedTransactionIds).
bool transactionGranted(const GameRoot& root, std::string_view transactionId);
void recordGrantedTransaction(GameRoot& root, const std::string& transactionId);

// The store's reports, one handler each, and the dispatch of a report to its handler.
void handleBillingReport(GameRoot& root, const rt::BillingEvent& report);
void setup_successHandler(GameRoot& root, const rt::BillingEvent& report);
void setup_failureHandler(GameRoot& root, const rt::BillingEvent& report);
void products_loadedHandler(GameRoot& root, const rt::BillingEvent& report);
void products_failedHandler(GameRoot& root, const rt::BillingEvent& report);
void product_invalidHandler(GameRoot& root, const rt::BillingEvent& report);
void purchases_updatedHandler(GameRoot& root, const rt::BillingEvent& report);
void purchase_failedHandler(GameRoot& root, const rt::BillingEvent& report);
void purchaseRequest_shouldAddPurchaseHandler(GameRoot& root, const rt::BillingEvent& report);
void consumePurchase_successHandler(GameRoot& root, const rt::BillingEvent& report);
void consumePurchase_failedHandler(GameRoot& root, const rt::BillingEvent& report);
void restorePurchases_successHandler(GameRoot& root, const rt::BillingEvent& report);
void restorePurchases_failedHandler(GameRoot& root, const rt::BillingEvent& report);
void finishPurchase_successHandler(GameRoot& root, const rt::BillingEvent& report);
void finishPurchase_failedHandler(GameRoot& root, const rt::BillingEvent& report);
void getPurchasesCompleteHandler(GameRoot& root, const rt::BillingEvent& report);
void getPurchasesFailedHandler(GameRoot& root, const rt::BillingEvent& report);

// The store as the shell calls it: products and purchases. The rest of the store's operations
// (chests, free gold, the refill popups, the daily-bonus guard) keep their defaults for now.
class InAppStore : public StoreServices {
public:
    void setiAPProducts(GameRoot& root) override;
    void loadInAppBilling(GameRoot& root) override;
    void iapCampaignCheck(GameRoot& root) override;
    void buy_iAP(GameRoot& root, const std::string& productID) override;
    void giveItemPurchased(GameRoot& root, const std::string& productID) override;
    void restorePurchases(GameRoot& root) override;
    void giveRestoredProducts(GameRoot& root, const std::string& productID) override;
    // The two special offers and the holiday offer, as the safehouse would offer them now
    // (link_offers.cpp).
    bool offerMayOpen(GameRoot& root, std::string_view kind) override;

    // Free gold for a social follow (free_gold.cpp): the flag, the gold, the page opened and, a
    // second later, the notice; the notice's timer outlives the shop page that asked.
    void getFreeGold_facebook(GameRoot& root) override;
    void getFreeGold_instagram(GameRoot& root) override;
    void getFreeGold_twitter(GameRoot& root) override;
    void tellAFriend_popup_reward(GameRoot& root) override;

private:
    rt::Owner rewards_;
};

}  // namespace shell
