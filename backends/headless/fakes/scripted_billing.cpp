// The scripted store: each request is answered by its report after the scripted delay; the held
// purchases are what restore and the pending list give back.
#include "backends/headless/fakes/scripted_billing.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace rt {

ScriptedBilling::Outcome ScriptedBilling::purchased(double delayMs) {
    return inState(PurchaseState::Purchased, delayMs);
}

ScriptedBilling::Outcome ScriptedBilling::inState(PurchaseState state, double delayMs) {
    Step s;
    s.state = state;
    s.delayMs = delayMs;
    return {s};
}

ScriptedBilling::Outcome ScriptedBilling::cancelled(double delayMs) {
    return failed(kUserCancelled, delayMs);
}

ScriptedBilling::Outcome ScriptedBilling::failed(int code, double delayMs) {
    Step s;
    s.kind = Step::Kind::Failure;
    s.code = code;
    s.delayMs = delayMs;
    return {s};
}

// The second delay counts from the first step, which is due at once: with laterMs 500 the deferred
// report is due at 0 ms and the purchased one 500 ms after the request, both for the same
// transaction.
ScriptedBilling::Outcome ScriptedBilling::deferredThenPurchased(double laterMs) {
    Outcome o = inState(PurchaseState::Deferred);
    o.push_back(inState(PurchaseState::Purchased, laterMs).front());
    return o;
}

// Both steps are due at once. purchase() makes a single record for the whole outcome, so the two
// reports share one transaction and the store holds it only once.
ScriptedBilling::Outcome ScriptedBilling::deliveredTwice() {
    Outcome o = purchased();
    o.push_back(o.front());
    return o;
}

ScriptedBilling::Outcome ScriptedBilling::heldForNextRun() {
    Step s;
    s.kind = Step::Kind::Hold;
    return {s};
}

// The flag spoils only the reported copy. The held purchase keeps its good signature, so a later
// restore() gives back the signed record unspoilt.
ScriptedBilling::Outcome ScriptedBilling::forgedSignature() {
    Outcome o = purchased();
    o.front().badSignature = true;
    return o;
}

void ScriptedBilling::addProduct(StoreProductInfo product) {
    catalogue_.push_back(std::move(product));
}

void ScriptedBilling::setOutcome(const std::string& productId, Outcome outcome) {
    outcomes_[productId] = std::move(outcome);
}

size_t ScriptedBilling::count(const std::string& op) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op; }));
}

size_t ScriptedBilling::count(const std::string& op, const std::string& productId) const {
    return static_cast<size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op && c.productId == productId; }));
}

// The counter rises first, so the first order ends in 00001 and its token in 1. The signature is
// taken over the exact dumped text, which then moves unchanged into the purchase; adding or
// reordering a field afterwards would break the match. The state travels beside the signed text,
// whose own purchaseState is 0 whatever state is passed.
Purchase ScriptedBilling::makePurchase(const std::string& productId, PurchaseState state) {
    ++nextTransaction_;
    char order[40];
    std::snprintf(order, sizeof order, "GPA.3300-0000-0000-%05d", nextTransaction_);
    nlohmann::ordered_json data;
    data["orderId"] = order;
    data["packageName"] = "headless.store";
    data["productId"] = productId;
    data["purchaseTime"] = static_cast<int64_t>(now());
    data["purchaseState"] = 0;
    data["purchaseToken"] = "headless-token-" + std::to_string(nextTransaction_);
    std::string signedData = data.dump();
    std::string signature = sign(signedData);
    return Purchase::fromSignedData(state, std::move(signedData), std::move(signature));
}

// Copies the purchase and changes its state, leaving the signed text alone, so the signature made
// for the original still fits each restated copy.
Purchase ScriptedBilling::restate(const Purchase& p, PurchaseState state, bool badSignature) const {
    Purchase out = p;
    out.state = state;
    if (badSignature) {
        // Change one character inside the base64 text, so it still decodes but no longer verifies.
        if (out.signature.empty()) out.signature = "AAAA";
        char& c = out.signature[out.signature.size() / 2];
        // An A turns into B and any other character into A, so the text is sure to differ: the
        // stand-by AAAA becomes AABA.
        c = c == 'A' ? 'B' : 'A';
    }
    return out;
}

// Nothing is reported or logged as a call; the app meets this purchase through restore() or the
// pending list, and can consume it by its token.
Purchase ScriptedBilling::addOwned(const std::string& productId) {
    Purchase p = makePurchase(productId, PurchaseState::Purchased);
    owned_.push_back(p);
    return p;
}

void ScriptedBilling::setup(const std::string& publicKey) {
    calls_.push_back({"setup", {}, {}});
    setupKeys_.push_back(publicKey);
    BillingEvent e;
    e.kind = setupSucceeds_ ? BillingEvent::Kind::SetupSucceeded : BillingEvent::Kind::SetupFailed;
    if (!setupSucceeds_) e.code = kError;
    report(std::move(e), replyDelayMs_);
}

// Loaded products come in catalogue order, not in the order asked. With a and b on sale, asking
// for c, b loads b and reports c as invalid. The loaded report goes out even when it is empty, the
// invalid one only when it names something.
void ScriptedBilling::queryProducts(const std::vector<std::string>& ids) {
    calls_.push_back({"query", {}, {}});
    if (queriesFail_) {
        BillingEvent e;
        e.kind = BillingEvent::Kind::ProductsFailed;
        e.code = kError;
        report(std::move(e), replyDelayMs_);
        return;
    }
    BillingEvent loaded;
    loaded.kind = BillingEvent::Kind::ProductsLoaded;
    BillingEvent invalid;
    invalid.kind = BillingEvent::Kind::ProductsInvalid;
    for (const std::string& id : ids) {
        auto it = std::find_if(catalogue_.begin(), catalogue_.end(),
                               [&](const StoreProductInfo& p) { return p.id == id; });
        if (it == catalogue_.end()) invalid.invalidIds.push_back(id);
    }
    for (const StoreProductInfo& p : catalogue_)
        if (std::find(ids.begin(), ids.end(), p.id) != ids.end()) loaded.products.push_back(p);
    report(std::move(loaded), replyDelayMs_);
    if (!invalid.invalidIds.empty()) report(std::move(invalid), replyDelayMs_);
}

void ScriptedBilling::purchase(const std::string& productId, int quantity) {
    (void)quantity;  // the stores sell these one at a time
    calls_.push_back({"purchase", productId, {}});
    const bool known = std::any_of(catalogue_.begin(), catalogue_.end(),
                                   [&](const StoreProductInfo& p) { return p.id == productId; });
    // The call is already logged, so a refused purchase still counts, with an empty transaction
    // id.
    if (!known) {
        BillingEvent e;
        e.kind = BillingEvent::Kind::PurchaseFailed;
        e.code = kItemUnavailable;
        e.productId = productId;
        report(std::move(e), replyDelayMs_);
        return;
    }
    auto it = outcomes_.find(productId);
    // The outcome is copied, not used up: the same script serves each later purchase of the
    // product until setOutcome() replaces it.
    const Outcome outcome = it != outcomes_.end() ? it->second : purchased();
    // One record serves all the steps, and it takes a transaction number even when the outcome is
    // a failure.
    const Purchase made = makePurchase(productId, PurchaseState::Purchased);
    calls_.back().transactionId = made.transactionId;
    bool held = false;
    double at = 0;
    for (const Step& step : outcome) {
        // Delays add up: steps of 100 and 250 ms report at 100 and 350 ms after the request. A
        // negative delay counts as zero, so no step comes due before the one ahead of it, and a
        // hold's delay still pushes back the steps behind it.
        at += std::max(0.0, step.delayMs);
        const bool completes = step.kind == Step::Kind::Hold ||
                               (step.kind == Step::Kind::Update && step.state == PurchaseState::Purchased);
        // The store holds a purchase from the moment it completes, whether or not the app hears.
        if (completes && !held) {
            owned_.push_back(made);
            held = true;
        }
        if (step.kind == Step::Kind::Hold) continue;
        BillingEvent e;
        e.productId = productId;
        if (step.kind == Step::Kind::Failure) {
            e.kind = BillingEvent::Kind::PurchaseFailed;
            e.code = step.code;
        } else {
            e.kind = BillingEvent::Kind::PurchasesUpdated;
            e.purchases.push_back(restate(made, step.state, step.badSignature));
        }
        report(std::move(e), at);
    }
}

// Finishing leaves the held list as it is; only consume() takes a purchase off it.
void ScriptedBilling::finish(const Purchase& purchase) {
    calls_.push_back({"finish", purchase.productId, purchase.transactionId});
    BillingEvent e;
    e.kind = finishFails_ ? BillingEvent::Kind::FinishFailed : BillingEvent::Kind::FinishSucceeded;
    e.purchases.push_back(purchase);
    report(std::move(e), replyDelayMs_);
}

void ScriptedBilling::consume(const Purchase& purchase) {
    calls_.push_back({"consume", purchase.productId, purchase.transactionId});
    // Matched by token, not product, since several purchases of one product may be held at once.
    // Restated copies keep the token, so a restored purchase can be consumed too. An empty token
    // matches nothing.
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const Purchase& p) {
        return !purchase.token.empty() && p.token == purchase.token;
    });
    BillingEvent e;
    e.purchases.push_back(purchase);
    // A scripted failure leaves the purchase held, so it can be tried again. Consuming the same
    // purchase twice fails the second time, as its token is no longer on the list.
    if (consumeFails_ || it == owned_.end()) {
        e.kind = BillingEvent::Kind::ConsumeFailed;
    } else {
        owned_.erase(it);
        e.kind = BillingEvent::Kind::ConsumeSucceeded;
    }
    report(std::move(e), replyDelayMs_);
}

void ScriptedBilling::restore() {
    calls_.push_back({"restore", {}, {}});
    if (restoreFails_) {
        BillingEvent e;
        e.kind = BillingEvent::Kind::RestoreFailed;
        e.code = kError;
        report(std::move(e), replyDelayMs_);
        return;
    }
    // With nothing held, only the closing success is reported. Otherwise all held purchases go in
    // one update queued ahead of it.
    if (!owned_.empty()) {
        BillingEvent updated;
        updated.kind = BillingEvent::Kind::PurchasesUpdated;
        // The copies are marked Restored while the held originals keep their own state, which is
        // the state the pending list shows.
        for (const Purchase& p : owned_)
            updated.purchases.push_back(restate(p, PurchaseState::Restored, false));
        report(std::move(updated), replyDelayMs_);
    }
    BillingEvent done;
    done.kind = BillingEvent::Kind::RestoreSucceeded;
    report(std::move(done), replyDelayMs_);
}

void ScriptedBilling::getPendingPurchases() {
    calls_.push_back({"pending", {}, {}});
    BillingEvent e;
    // An unsupported list and a scripted failure give the same report, so the app cannot tell them
    // apart by code.
    if (!pendingSupported_ || pendingFails_) {
        e.kind = BillingEvent::Kind::PendingFailed;
        e.code = kError;
    } else {
        e.kind = BillingEvent::Kind::PendingLoaded;
        e.purchases = owned_;
    }
    report(std::move(e), replyDelayMs_);
}

}  // namespace rt
