// The headless phone store: nothing leaves the machine. It sells what its catalogue lists, moves
// each purchase through the steps a test or script gave that product, holds what was bought until
// it is consumed (the restore and pending lists), and signs every purchase record with whatever
// signer it was handed. Every call is recorded. It keeps no file: the player's save never sees it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/services/billing.h"

namespace rt {

class ScriptedBilling : public Billing {
public:
    // Failure codes, as the phone stores number them.
    static constexpr int kUserCancelled = 1;
    static constexpr int kPaymentCancelled = 2;
    static constexpr int kItemUnavailable = 4;
    static constexpr int kError = 6;

    // One step of a purchase; its delay counts from the step before (the first from the request).
    struct Step {
        enum class Kind {
            Update,   // a purchases-updated report with the purchase in `state`
            Failure,  // a purchase-failed report with `code`
            Hold      // the store completes the purchase, but the app never hears of it
        };
        Kind kind = Kind::Update;
        PurchaseState state = PurchaseState::Purchased;
        int code = 0;
        double delayMs = 0;
        bool badSignature = false;  // the signature is spoilt by one byte
    };
    using Outcome = std::vector<Step>;

    static Outcome purchased(double delayMs = 0);
    static Outcome inState(PurchaseState state, double delayMs = 0);
    static Outcome cancelled(double delayMs = 0);  // a failure with the first cancel code
    static Outcome failed(int code = kError, double delayMs = 0);
    static Outcome deferredThenPurchased(double laterMs);
    static Outcome deliveredTwice();   // one transaction reported purchased twice
    static Outcome heldForNextRun();   // bought, but the report is lost with the app
    static Outcome forgedSignature();  // purchased, with a spoilt signature

    using Signer = std::function<std::string(const std::string& signedData)>;

    // The catalogue, in the order the store answers; prices and texts are taken as given.
    void addProduct(StoreProductInfo product);
    // What a purchase of the product goes through; purchased() when nothing was set.
    void setOutcome(const std::string& productId, Outcome outcome);
    // The base64 signature of each purchase record; without one, signatures are empty.
    void setSigner(Signer signer) { signer_ = std::move(signer); }

    void setSupported(bool on) { supported_ = on; }
    void setPendingSupported(bool on) { pendingSupported_ = on; }
    void setSetupSucceeds(bool on) { setupSucceeds_ = on; }
    void setQueriesFail(bool on) { queriesFail_ = on; }
    void setFinishFails(bool on) { finishFails_ = on; }
    void setConsumeFails(bool on) { consumeFails_ = on; }
    void setRestoreFails(bool on) { restoreFails_ = on; }
    void setPendingFails(bool on) { pendingFails_ = on; }
    // The delay of every report that is not a purchase step: set-up, products, finish, consume...
    void setReplyDelayMs(double ms) { replyDelayMs_ = ms; }

    // A purchase the store holds without this run having asked for it (bought on another device,
    // or in an earlier run whose report was lost).
    Purchase addOwned(const std::string& productId);
    // Held purchases, oldest first: bought and not yet consumed.
    const std::vector<Purchase>& owned() const { return owned_; }

    struct Call {
        std::string op;  // "setup", "query", "purchase", "finish", "consume", "restore", "pending"
        std::string productId;
        std::string transactionId;
    };
    const std::vector<Call>& calls() const { return calls_; }
    size_t count(const std::string& op) const;
    size_t count(const std::string& op, const std::string& productId) const;
    const std::vector<std::string>& setupKeys() const { return setupKeys_; }

    bool isSupported() const override { return supported_; }
    void setup(const std::string& publicKey) override;
    std::string version() const override { return "headless 1"; }
    void queryProducts(const std::vector<std::string>& ids) override;
    void purchase(const std::string& productId, int quantity) override;
    void finish(const Purchase& purchase) override;
    void consume(const Purchase& purchase) override;
    void restore() override;
    bool pendingPurchasesSupported() const override { return pendingSupported_; }
    void getPendingPurchases() override;
    std::vector<int> cancelCodes() const override { return {kUserCancelled, kPaymentCancelled}; }

private:
    Purchase makePurchase(const std::string& productId, PurchaseState state);
    Purchase restate(const Purchase& p, PurchaseState state, bool badSignature) const;
    std::string sign(const std::string& data) const { return signer_ ? signer_(data) : std::string(); }

    std::vector<StoreProductInfo> catalogue_;
    std::map<std::string, Outcome> outcomes_;
    Signer signer_;
    bool supported_ = true;
    bool pendingSupported_ = true;
    bool setupSucceeds_ = true;
    bool queriesFail_ = false;
    bool finishFails_ = false;
    bool consumeFails_ = false;
    bool restoreFails_ = false;
    bool pendingFails_ = false;
    double replyDelayMs_ = 0;
    std::vector<Purchase> owned_;
    std::vector<Call> calls_;
    std::vector<std::string> setupKeys_;
    int nextTransaction_ = 0;
};

}  // namespace rt
