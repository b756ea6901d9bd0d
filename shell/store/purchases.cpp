// The purchase flow. Order for a new purchase: grant, record its transaction, save, finish, and
// consume only on finish success; a transaction seen before is finished and consumed, never granted
// again. Reports that cannot be trusted (no signature that holds, no ids) change nothing.
#include "shell/store/purchases.h"

#include <algorithm>
#include <set>

#include "runtime/stage/runtime.h"
#include "shell/services/build_settings.h"
#include "shell/economy/economy.h"
#include "shell/game_root.h"
#include "shell/neighbours/hub_services.h"
#include "shell/store/iap_products.h"
#include "shell/popup_holder.h"
#include "shell/records/weapon_handler.h"

namespace shell {

namespace {

// Asked for anew at each use, and null when the platform has no billing; callers test it before
// calling through it.
rt::Billing* billingService() {
    return rt::Runtime::current().services().billing;
}

SignatureDigest signatureDigest() {
    return build::kBillingSignsWithSha256 ? SignatureDigest::Sha256 : SignatureDigest::Sha1;
}

// Whether a report about this product is the outcome of the purchase under way.
bool underWay(const GameRoot& root, std::string_view productId) {
    // A report that names no product counts as being about the purchase under way, whichever that
    // is. With no purchase in progress the answer is false even for a matching id.
    return root.iAPPurchaseInProgress &&
           (productId.empty() || root.iAPPurchaseProductID.value_or("") == productId);
}

// Both fields are cleared together: the flag lets buy_iAP start again, and the id no longer
// matches late reports.
void releaseGuard(GameRoot& root) {
    root.iAPPurchaseInProgress = false;
    root.iAPPurchaseProductID.reset();
}

// The store's kinds never cover the start-up's own questions (the first language, the terms, the
// update notice while the start-up is halted for it); the grant and the save stand regardless.
void storePopup(GameRoot& root, const std::string& kind, const std::string& text = "") {
    // When there is no popup holder, or it has no scope, nothing can be covered and the popup
    // opens directly.
    if (auto* holder = dynamic_cast<GenericPopupHolder*>(root.getChildByName("genericPopup1"))) {
        if (PopupScope* shown = holder->scope()) {
            const std::string& k = shown->kind();
            // "update" blocks only until the start-up halt is Done; the other two kinds block
            // whenever they are showing. A popup held back is logged and dropped, not queued.
            if (k == "language" || k == "acceptTOFPP" ||
                (k == "update" && root.startupHalt() != StartupHalt::Done)) {
                root.log("InAppBilling: " + kind + " held back behind " + k);
                return;
            }
        }
    }
    root.genericPopup(kind, 0, text);
}

void ownRifle(GameRoot& root, size_t index) {
    // The index is checked against the list and the entry against null, so a grant made without
    // the weapon records logs the gap and carries on with the rest.
    if (!root.wpnObjectArray || index >= root.wpnObjectArray->size() || !(*root.wpnObjectArray)[index]) {
        root.log("InAppBilling: no rifle " + std::to_string(index) + " to give");
        return;
    }
    (*root.wpnObjectArray)[index]->owned = true;
}

void addGold(GameRoot& root, int32_t amount) {
    economy::earn(root, economy::Currency::Gold, amount, "purchase");
}

// The shop's packages page marks a bought package while it shows.
void refreshPackagesPage(GameRoot& root) { root.hub().viewiAPPackages(root); }

// The outcome arrives later as a report. On FinishSucceeded, consumeValidItems decides whether the
// purchase is consumed too.
void finishPurchase(GameRoot& root, const rt::Purchase& purchase) {
    if (rt::Billing* billing = billingService())
        billing->finish(purchase);
    else
        root.log("InAppBilling: nothing to finish with");
}

void consumePurchase(GameRoot& root, const rt::Purchase& purchase) {
    if (rt::Billing* billing = billingService())
        billing->consume(purchase);
    else
        root.log("InAppBilling: nothing to consume with");
}

// The billing service supplies the codes that mean a cancel. Without a service no code counts as
// one, and the report is treated as a failure.
bool isCancelCode(int code) {
    rt::Billing* billing = billingService();
    if (!billing) return false;
    const std::vector<int> codes = billing->cancelCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The step-1 grant of one product by its id; an id of no product grants nothing.
void grantProduct(GameRoot& root, const std::string& productID) {
    // The amount, name and price come from the root's product record, not from the store's answer,
    // so what is granted does not depend on the texts or prices the store lists.
    std::optional<ProductInfo> product = productRecord(root, productID);
    if (!product) {
        root.log("InAppBilling: no product " + productID + " to grant");
        return;
    }
    // The six packs share one branch because they differ only in amount; the popup is given the id
    // to tell them apart.
    if (isGoldPack(root, productID)) {
        addGold(root, product->amount);
        storePopup(root, "bought_gold", productID);
    } else if (productID == iap::kSpecialOffer1) {
        addGold(root, product->amount);
        storePopup(root, "bought_special1");
        ownRifle(root, 2);
        // Zero ends the offer: InAppStore::offerMayOpen asks for a time above 0 before a link may
        // open it.
        root.specialOfferCurrentTime = 0;
    } else if (productID == iap::kSpecialOffer2) {
        addGold(root, product->amount);
        storePopup(root, "bought_special2");
        ownRifle(root, 5);
        root.specialOffer2CurrentTime = 0;
    } else if (productID == iap::kPackage1 || productID == iap::kPackage2 || productID == iap::kPackage3) {
        addGold(root, product->amount);
        // Package 1 gives rifle 2, package 2 rifle 5 and package 3 rifle 4. Rifles 2 and 5 are
        // also the ones in the two special offers; setting owned twice changes nothing.
        ownRifle(root, productID == iap::kPackage1 ? 2 : productID == iap::kPackage2 ? 5 : 4);
        refreshPackagesPage(root);
        storePopup(root, productID == iap::kPackage1   ? "bought_package1"
                         : productID == iap::kPackage2 ? "bought_package2"
                                                       : "bought_package3");
    } else if (productID == iap::kSupporterPackage) {
        // The supporter package gives no gold and no rifle, just this flag, which
        // giveRestoredProducts can set again.
        root.supporter = true;
        refreshPackagesPage(root);
        storePopup(root, "bought_package4");
    } else if (productID == iap::kHolidaySpecial) {
        storePopup(root, "bought_holidaySpecial_4thoj");
        ownRifle(root, 10);
    }
    // The event carries the record's reference price in dollars, not the price in the player's
    // currency. The holiday product sends none.
    if (productID != iap::kHolidaySpecial)
        root.GATracking_event("iap", "purchase", product->name, product->priceInDollars);
}

// A purchase the store says is complete: verified, new, and of a product, it is granted.
void onPurchased(GameRoot& root, const rt::Purchase& purchase) {
    // From here on the ids are taken from the signed record. The purchase's own productId is not
    // covered by the signature, so it serves only for log lines and for matching the purchase
    // under way.
    std::optional<PurchaseRecord> record = verifiedRecord(root, purchase);
    if (!record) {
        root.log("InAppBilling: purchase not verified: " + purchase.productId);
        // The player is told of a failure only if they are waiting for this purchase; an
        // unverified report about another product is just logged.
        if (underWay(root, purchase.productId)) onPurchaseFailedUniversal(root);
        return;
    }
    // Released before the tests below, so a repeated transaction or an unknown product does not
    // leave the player unable to buy.
    if (underWay(root, record->productId)) releaseGuard(root);
    if (transactionGranted(root, record->transactionId)) {
        root.log("InAppBilling: purchase granted before: " + record->productId);
        // Finished again because an earlier run may have stopped between the save and the finish.
        // Its success report then leads on to the consume.
        finishPurchase(root, purchase);
        return;
    }
    if (!productRecord(root, record->productId)) {
        // Kept unfinished: a later version that knows the product can still grant it.
        root.log("InAppBilling: purchase of no product: " + record->productId);
        return;
    }
    // The grant is saved before the store is told. If the app stops in between, the store still
    // holds the purchase, and the recorded transaction keeps the next report from granting it
    // twice.
    giveItemPurchased(root, record->productId, record->transactionId);
    finishPurchase(root, purchase);
}

// Goods kept for good go through giveRestoredProducts on each restore, while a consumable is
// granted only if its transaction is new. An unverified purchase or an unknown product returns
// before the finish, so the store keeps it.
void onRestored(GameRoot& root, const rt::Purchase& purchase) {
    std::optional<PurchaseRecord> record = verifiedRecord(root, purchase);
    if (!record) {
        root.log("InAppBilling: restored purchase not verified: " + purchase.productId);
        return;
    }
    std::optional<ProductInfo> product = productRecord(root, record->productId);
    if (!product) {
        root.log("InAppBilling: restored purchase of no product: " + record->productId);
        return;
    }
    if (!product->consumable) {
        giveRestoredProducts(root, record->productId);
        // The id is listed once however often the player restores, so repeats do not push other
        // ids out of the capped list.
        if (!transactionGranted(root, record->transactionId))
            recordGrantedTransaction(root, record->transactionId);
    } else if (!transactionGranted(root, record->transactionId)) {
        // Bought and never consumed: the player paid and may never have had it.
        giveItemPurchased(root, record->productId, record->transactionId);
    } else {
        root.log("InAppBilling: restored purchase granted before: " + record->productId);
    }
    finishPurchase(root, purchase);
}

// One purchase the store still holds: granted when it never was, then let go of.
void onPending(GameRoot& root, const rt::Purchase& purchase) {
    if (purchase.state != rt::PurchaseState::Purchased) return;  // still pending payment
    std::optional<PurchaseRecord> record = verifiedRecord(root, purchase);
    if (!record) {
        root.log("InAppBilling: pending purchase not verified: " + purchase.productId);
        return;
    }
    // The product is looked up before the grant because its consumable flag also decides below how
    // the purchase is let go of.
    std::optional<ProductInfo> product = productRecord(root, record->productId);
    if (!product) {
        root.log("InAppBilling: pending purchase of no product: " + record->productId);
        return;
    }
    if (!transactionGranted(root, record->transactionId))
        giveItemPurchased(root, record->productId, record->transactionId);
    // A consume acknowledges as well; what is kept for good is only acknowledged.
    if (product->consumable)
        consumePurchase(root, purchase);
    else
        finishPurchase(root, purchase);
}

std::string codeText(const rt::BillingEvent& report) {
    return " (code " + std::to_string(report.code) + ")";
}

}  // namespace

// The single gate between a store report and the player's goods. The verifier is built from the
// key at each call, and a root without a key passes an empty text, which fromKey refuses, so
// nothing verifies. The record is read only after the signature has held over exactly those bytes.
std::optional<PurchaseRecord> verifiedRecord(const GameRoot& root, const rt::Purchase& purchase) {
    std::optional<PurchaseVerifier> verifier =
        PurchaseVerifier::fromKey(root.GOOGLE_PLAY_INAPP_BILLING_KEY.value_or(""));
    if (!verifier || !verifier->verify(purchase.signedData, purchase.signature, signatureDigest()))
        return std::nullopt;
    std::optional<PurchaseRecord> record = readPurchaseRecord(purchase.signedData);
    // An overlong id is refused whole and not cut, since two ids with the same beginning would
    // then count as one transaction.
    if (record && record->transactionId.size() > kMaxTransactionIdBytes) return std::nullopt;
    return record;
}

bool transactionGranted(const GameRoot& root, std::string_view transactionId) {
    // No list means that nothing has been recorded yet, the same as an empty list.
    if (!root.grantedTransactionIds) return false;
    // Entries that are not text are passed over, so an odd value in the list cannot match or break
    // the search.
    return std::any_of(root.grantedTransactionIds->begin(), root.grantedTransactionIds->end(),
                       [&](const rt::Value& v) { return v.isText() && v.asText() == transactionId; });
}

// Appends without looking for a duplicate; callers ask transactionGranted first. The list runs
// from oldest to newest.
void recordGrantedTransaction(GameRoot& root, const std::string& transactionId) {
    if (!root.grantedTransactionIds) root.grantedTransactionIds = rt::List{};
    rt::List& ids = *root.grantedTransactionIds;
    ids.emplace_back(transactionId);
    // The surplus goes from the front, so the newest ids stay. One id over the cap drops one
    // entry, and a longer list is brought down to the cap in a single step.
    if (ids.size() > kMaxGrantedTransactionIds)
        ids.erase(ids.begin(),
                  ids.begin() + static_cast<std::ptrdiff_t>(ids.size() - kMaxGrantedTransactionIds));
}

// Starts the set-up, and the rest follows from the reports: a successful set-up queries the
// products and the pending purchases, and the loaded products fill the store's list.
void loadInAppBilling(GameRoot& root) {
    rt::Billing* billing = billingService();
    if (!billing || !billing->isSupported()) {
        root.log("InAppBilling not supported");
        return;
    }
    // Set by products_loadedHandler and cleared by products_failedHandler, so a later call can set
    // up again after a failed load but not after a good one.
    if (root.productsLoaded) {
        root.log("InAppBilling: products already loaded");
        return;
    }
    std::string why;
    const std::string key = root.GOOGLE_PLAY_INAPP_BILLING_KEY.value_or("");
    // The verifier built here is thrown away; the call only proves that the key is usable. With a
    // bad key no purchase could ever be verified, so the store is not opened at all.
    if (!PurchaseVerifier::fromKey(key, &why)) {
        root.log("InAppBilling: billing left unset: " + why);
        return;
    }
    try {
        // The reports may outlive the root (a test's, or a run's end): they find it gone then.
        std::weak_ptr<rt::DisplayObject> weak = root.weak_from_this();
        // The listener is in place before setup, so that a report sent during the set-up call is
        // not lost.
        billing->setListener([weak](const rt::BillingEvent& report) {
            if (auto self = weak.lock()) handleBillingReport(static_cast<GameRoot&>(*self), report);
        });
        billing->setup(key);
        root.log("InAppBilling version: " + billing->version());
    } catch (const std::exception& e) {
        root.log(std::string("InAppBilling set-up error: ") + e.what());
    }
}

void buy_iAP(GameRoot& root, const std::string& productID) {
    // A second tap while a purchase is open is ignored without a popup. The guard stays until a
    // report or a failure releases it.
    if (root.iAPPurchaseInProgress) return;
    rt::Billing* billing = billingService();
    // Being supported is not enough: inAppBillingAvailable turns true only when the set-up success
    // report has come in.
    if (!billing || !billing->isSupported() || !root.inAppBillingAvailable) {
        root.log("InAppBilling: no purchase before the store is set up");
        // Nothing has been started yet, but the failure path still gives the player an answer to
        // the tap.
        onPurchaseFailedUniversal(root);
        return;
    }
    if (!productRecord(root, productID)) {
        root.log("InAppBilling: no product " + productID + " to buy");
        onPurchaseFailedUniversal(root);
        return;
    }
    // Guard and id are set before the store is called: a report that came back during the call
    // would otherwise not count as under way.
    root.iAPPurchaseInProgress = true;
    root.iAPPurchaseProductID = productID;
    billing->purchase(productID, 1);
}

// Only asks. The purchases come back in a PurchasesUpdated report with the state Restored and are
// handled by onRestored.
void restorePurchases(GameRoot& root) {
    rt::Billing* billing = billingService();
    if (!billing || !billing->isSupported() || !root.inAppBillingAvailable) {
        root.log("InAppBilling: nothing to restore from");
        return;
    }
    billing->restore();
}

// Asks for what the store still holds; the answer reaches onPending through the PendingLoaded
// report. Both a successful set-up and a cancelled purchase lead here.
void getPurchases(GameRoot& root) {
    rt::Billing* billing = billingService();
    if (!billing || !billing->pendingPurchasesSupported()) {
        root.log("InAppBilling: pending purchases not supported");
        return;
    }
    billing->getPendingPurchases();
}

// Goods and transaction id are in place before the one save, so a saved game holds both. Saving
// between the two could leave goods without their id, and the same purchase would be granted
// again. An empty id is not recorded.
void giveItemPurchased(GameRoot& root, const std::string& productID, const std::string& transactionId) {
    grantProduct(root, productID);
    if (!transactionId.empty()) recordGrantedTransaction(root, transactionId);
    root.saveGame();
    root.updatePlayerBar_goldAnim();  // the bar's update and gold nudge, when the bar is on the stage
    resetStoreVisuals(root);
}

// Gives back only the supporter package. It is a flag, so a repeated restore adds nothing more;
// gold or rifles are not handed out on this path.
void giveRestoredProducts(GameRoot& root, const std::string& productID) {
    if (productID != iap::kSupporterPackage) {
        root.log("InAppBilling: restored, nothing given: " + productID);
        return;
    }
    root.supporter = true;
    storePopup(root, "bought_package4");
}

// Once the guard is released, a further report about the same product no longer counts as under
// way, so it does not bring up a second popup.
void onPurchaseCancelUniversal(GameRoot& root) {
    releaseGuard(root);
    storePopup(root, "iAPCancelled");
    resetStoreVisuals(root);
}

void onPurchaseFailedUniversal(GameRoot& root) {
    releaseGuard(root);
    storePopup(root, "iAPfail");
    resetStoreVisuals(root);
}

// Consuming lets the product be bought again, so it needs a verified record, a consumable product
// and a transaction already recorded as granted. A finished purchase that was cancelled before any
// grant fails the last test and is left alone.
void consumeValidItems(GameRoot& root, const rt::Purchase& purchase) {
    std::optional<PurchaseRecord> record = verifiedRecord(root, purchase);
    if (!record) return;
    std::optional<ProductInfo> product = productRecord(root, record->productId);
    if (product && product->consumable && transactionGranted(root, record->transactionId))
        consumePurchase(root, purchase);
}

void resetStoreVisuals(GameRoot&) {}

// ---- The reports.

void handleBillingReport(GameRoot& root, const rt::BillingEvent& report) {
    using K = rt::BillingEvent::Kind;
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // later; until it is handled, such a report does nothing.
    switch (report.kind) {
        case K::SetupSucceeded:
            return setup_successHandler(root, report);
        case K::SetupFailed:
            return setup_failureHandler(root, report);
        case K::ProductsLoaded:
            return products_loadedHandler(root, report);
        case K::ProductsFailed:
            return products_failedHandler(root, report);
        case K::ProductsInvalid:
            return product_invalidHandler(root, report);
        case K::PurchasesUpdated:
            return purchases_updatedHandler(root, report);
        case K::PurchaseFailed:
            return purchase_failedHandler(root, report);
        case K::FinishSucceeded:
            return finishPurchase_successHandler(root, report);
        case K::FinishFailed:
            return finishPurchase_failedHandler(root, report);
        case K::ConsumeSucceeded:
            return consumePurchase_successHandler(root, report);
        case K::ConsumeFailed:
            return consumePurchase_failedHandler(root, report);
        case K::RestoreSucceeded:
            return restorePurchases_successHandler(root, report);
        case K::RestoreFailed:
            return restorePurchases_failedHandler(root, report);
        case K::PendingLoaded:
            return getPurchasesCompleteHandler(root, report);
        case K::PendingFailed:
            return getPurchasesFailedHandler(root, report);
        case K::ShouldAddPurchase:
            return purchaseRequest_shouldAddPurchaseHandler(root, report);
    }
}

void setup_successHandler(GameRoot& root, const rt::BillingEvent&) {
    // Opens buy_iAP and restorePurchases, which both refuse until this is true.
    root.inAppBillingAvailable = true;
    rt::Billing* billing = billingService();
    if (!billing) return;
    std::vector<std::string> ids;
    if (root.productIDsArray)
        for (const rt::Value& v : *root.productIDsArray) ids.push_back(v.toText());
    // The ids are those of productIDsArray, so setiAPProducts has to have run by now; without the
    // array the query is empty.
    billing->queryProducts(ids);
    // A purchase paid while the app was gone is granted now.
    getPurchases(root);
}

void setup_failureHandler(GameRoot& root, const rt::BillingEvent& report) {
    root.log("InAppBilling: set-up failed" + codeText(report));
}

void products_loadedHandler(GameRoot& root, const rt::BillingEvent& report) {
    // From now on loadInAppBilling returns early instead of setting up a second time.
    root.productsLoaded = true;
    addStoreProducts(root, report.products);
}

void products_failedHandler(GameRoot& root, const rt::BillingEvent& report) {
    root.productsLoaded = false;
    root.log("InAppBilling: products failed" + codeText(report));
}

void product_invalidHandler(GameRoot& root, const rt::BillingEvent& report) {
    std::string ids;
    // Each id is cut before it is joined, so one long text cannot swell the log line. The
    // separator goes before every id but the first: "a, b".
    for (const std::string& id : report.invalidIds)
        ids += (ids.empty() ? "" : ", ") + id.substr(0, iap::kMaxStoreTextBytes);
    root.log("InAppBilling: invalid products: " + ids);
}

void purchases_updatedHandler(GameRoot& root, const rt::BillingEvent& report) {
    using S = rt::PurchaseState;
    // One report may carry several purchases in different states; each is handled by itself, and
    // one that is refused does not stop the others.
    for (const rt::Purchase& p : report.purchases) {
        switch (p.state) {
            case S::Purchased:
                onPurchased(root, p);
                break;
            case S::Restored:
                onRestored(root, p);
                break;
            case S::Cancelled:
                // A cancelled purchase is finished whether or not it was the one under way, so the
                // store can let go of it.
                finishPurchase(root, p);
                if (underWay(root, p.productId))
                    onPurchaseCancelUniversal(root);
                else
                    root.log("InAppBilling: cancelled, not under way: " + p.productId);
                break;
            case S::Failed:
            case S::Refunded:
            case S::Removed:
            case S::NotAllowed:
                // The four states share one outcome: a popup if the player is waiting for this
                // product, otherwise a log line that names the state.
                if (underWay(root, p.productId))
                    onPurchaseFailedUniversal(root);
                else
                    root.log("InAppBilling: " + std::string(rt::purchaseStateText(p.state)) + ": " +
                             p.productId);
                finishPurchase(root, p);
                break;
            // Still running at the store, so the guard stays and no other purchase can begin.
            case S::Purchasing:
                break;
            case S::Deferred:
                // Waiting for someone else's approval may take days: the player may buy other things.
                if (underWay(root, p.productId)) releaseGuard(root);
                root.log("InAppBilling: purchase deferred: " + p.productId);
                break;
            case S::Unknown:
                root.log("InAppBilling: purchase in an unknown state: " + p.productId);
                break;
        }
    }
}

void purchase_failedHandler(GameRoot& root, const rt::BillingEvent& report) {
    root.log("InAppBilling: purchase failed" + codeText(report));
    // A failure report may name no product; underWay then takes it as being about the current
    // purchase.
    const bool mine = underWay(root, report.productId);
    if (isCancelCode(report.code)) {
        // The guard is released before the pending purchases are asked for. If the purchase did go
        // through, onPending grants it without needing the guard.
        if (mine) onPurchaseCancelUniversal(root);
        // A cancel can hide a purchase that went through after all.
        getPurchases(root);
    } else if (mine) {
        // A failure about some other product is only logged, and the purchase under way keeps its
        // guard.
        onPurchaseFailedUniversal(root);
    }
}

// Only noted in the log: no guard is set and no purchase is started from here.
void purchaseRequest_shouldAddPurchaseHandler(GameRoot& root, const rt::BillingEvent& report) {
    root.log("InAppBilling: the store offers a purchase begun outside the game: " + report.productId);
}

void consumePurchase_successHandler(GameRoot& root, const rt::BillingEvent&) {
    root.log("InAppBilling: consumed");
}

void consumePurchase_failedHandler(GameRoot& root, const rt::BillingEvent& report) {
    root.log("InAppBilling: consume failed" + codeText(report));
}

// Marks the end of the restore and grants nothing; the restored purchases are handled as they
// arrive in purchases_updatedHandler.
void restorePurchases_successHandler(GameRoot& root, const rt::BillingEvent&) {
    root.log("InAppBilling: restored");
}

void restorePurchases_failedHandler(GameRoot& root, const rt::BillingEvent& report) {
    root.log("InAppBilling: restore failed" + codeText(report));
}

// Second half of the finish: the first purchase named in the report goes on to the consume step,
// which checks it again from its signature up.
void finishPurchase_successHandler(GameRoot& root, const rt::BillingEvent& report) {
    if (report.purchases.empty()) {
        root.log("InAppBilling: finished, no purchase named");
        return;
    }
    consumeValidItems(root, report.purchases.front());
}

// Nothing is undone. The grant and its transaction id are already saved, so when the store reports
// the purchase again it is recognised and let go of without a second grant.
void finishPurchase_failedHandler(GameRoot& root, const rt::BillingEvent& report) {
    root.log("InAppBilling: finish failed" + codeText(report));
}

// Purchases still waiting for payment may be in this list too; onPending passes over them.
void getPurchasesCompleteHandler(GameRoot& root, const rt::BillingEvent& report) {
    for (const rt::Purchase& p : report.purchases) onPending(root, p);
}

void getPurchasesFailedHandler(GameRoot& root, const rt::BillingEvent& report) {
    root.log("InAppBilling: pending purchases failed" + codeText(report));
}

// ---- The store neighbour.

void InAppStore::setiAPProducts(GameRoot& root) {
    // The shell:: prefix matters in these forwarders: without it the name would find the member
    // itself, and the call would recurse or fail to match.
    shell::setiAPProducts(root);
}
void InAppStore::loadInAppBilling(GameRoot& root) {
    shell::loadInAppBilling(root);
}
void InAppStore::iapCampaignCheck(GameRoot& root) {
    shell::iapCampaignCheck(root);
}
void InAppStore::buy_iAP(GameRoot& root, const std::string& productID) {
    shell::buy_iAP(root, productID);
}
void InAppStore::giveItemPurchased(GameRoot& root, const std::string& productID) {
    shell::giveItemPurchased(root, productID);
}
void InAppStore::restorePurchases(GameRoot& root) {
    shell::restorePurchases(root);
}
void InAppStore::giveRestoredProducts(GameRoot& root, const std::string& productID) {
    shell::giveRestoredProducts(root, productID);
}

}  // namespace shell
