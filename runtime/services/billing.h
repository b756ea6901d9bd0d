// The phone store's billing service as the game sees it: the store's product list, one purchase at
// a time, and what the store says back. Every report arrives in a later host-event phase of the
// runtime, never inside the call that caused it. The phones reach their store through a native
// extension; the desktop has none (isSupported() false) and the headless back end scripts one.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The store's transaction states, "transaction:purchased" and the rest; any other text is Unknown.
enum class PurchaseState {
    Purchased,
    Restored,
    Cancelled,
    Failed,
    Refunded,
    Removed,
    NotAllowed,
    Purchasing,
    Deferred,
    Unknown
};

PurchaseState purchaseStateFromText(std::string_view text);
// "transaction:purchased" ... ; Unknown gives "transaction:unknown".
std::string_view purchaseStateText(PurchaseState state);

// One purchase as the store reports it. The store signs `signedData` (its JSON purchase record)
// with the app's key pair; the ids and the token below are read from that data as it came and
// are not checked, so whatever grants a purchase reads the data again once the signature holds.
struct Purchase {
    PurchaseState state = PurchaseState::Unknown;
    std::string signedData;
    std::string signature;      // base64
    std::string productId;      // "productId"
    std::string transactionId;  // "orderId"
    std::string token;          // "purchaseToken"; what a consume names

    // Reads the three fields from the data; data that is no JSON object leaves them empty.
    static Purchase fromSignedData(PurchaseState state, std::string signedData, std::string signature);
};

// A product as the store lists it, in the store's language and currency.
struct StoreProductInfo {
    std::string id;
    std::string title;
    std::string priceString;
    double price = 0;
};

struct BillingEvent {
    enum class Kind {
        SetupSucceeded,
        SetupFailed,
        ProductsLoaded,  // products
        ProductsFailed,
        ProductsInvalid,   // invalidIds: asked for, unknown to the store
        PurchasesUpdated,  // purchases, each in its state
        PurchaseFailed,    // code; productId: the purchase that was asked for
        FinishSucceeded,   // purchases: the one finished
        FinishFailed,
        ConsumeSucceeded,  // purchases: the one consumed
        ConsumeFailed,
        RestoreSucceeded,
        RestoreFailed,
        PendingLoaded,  // purchases the store still holds
        PendingFailed,
        ShouldAddPurchase  // the store asks to take a purchase begun outside the app
    };
    Kind kind = Kind::SetupFailed;
    std::vector<StoreProductInfo> products;
    std::vector<std::string> invalidIds;
    std::vector<Purchase> purchases;
    std::string productId;
    int code = 0;
    std::string message;  // the store's words on a failure; may name anything, so never shown
};

// What a service needs of the runtime it serves: its clock and a queue into the next tick's
// host-event phase. The back end gives it once the runtime exists, and an empty one when it ends.
struct BillingLoop {
    std::function<double()> nowMs;
    std::function<void(std::function<void()>)> post;
};

class Billing {
public:
    using Listener = std::function<void(const BillingEvent&)>;

    Billing() = default;
    Billing(const Billing&) = delete;
    Billing& operator=(const Billing&) = delete;
    virtual ~Billing();

    // The one receiver of the reports; a second call replaces it, an empty one stops delivery.
    void setListener(Listener listener) { listener_ = std::move(listener); }
    // Reports wait while no loop is attached. Detaching (the app has ended) drops them and the
    // listener, as a closed app hears nothing; what the store holds stays for the next run.
    void attach(BillingLoop loop);
    void detach();

    // False where the platform has no in-app billing.
    virtual bool isSupported() const = 0;
    // Set-up with the app's public key: SetupSucceeded or SetupFailed.
    virtual void setup(const std::string& publicKey) = 0;
    // Only for the log.
    virtual std::string version() const = 0;
    // ProductsLoaded (the known ids, any order), ProductsInvalid, or ProductsFailed.
    virtual void queryProducts(const std::vector<std::string>& ids) = 0;
    // PurchasesUpdated with the purchase in its states as the store moves it on, or PurchaseFailed.
    virtual void purchase(const std::string& productId, int quantity) = 0;
    // The app has dealt with the purchase (acknowledged): FinishSucceeded or FinishFailed.
    virtual void finish(const Purchase& purchase) = 0;
    // A consumable may be bought again: ConsumeSucceeded or ConsumeFailed.
    virtual void consume(const Purchase& purchase) = 0;
    // RestoreSucceeded and a PurchasesUpdated with the owned purchases as Restored, or RestoreFailed.
    virtual void restore() = 0;
    virtual bool pendingPurchasesSupported() const = 0;
    // PendingLoaded with what the store still holds unconsumed, or PendingFailed.
    virtual void getPendingPurchases() = 0;
    // The failure codes of a purchase the player cancelled.
    virtual std::vector<int> cancelCodes() const = 0;

protected:
    // Queues a report for the first host-event phase at least delayMs from now.
    void report(BillingEvent event, double delayMs = 0);
    double now() const { return loop_.nowMs ? loop_.nowMs() : 0; }

private:
    struct Queued {
        double dueMs;
        BillingEvent event;
    };
    void schedulePoll();
    void poll();

    Listener listener_;
    BillingLoop loop_;
    std::deque<Queued> queue_;  // in order of due time, then of arrival
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool pollPosted_ = false;
};

}  // namespace rt
