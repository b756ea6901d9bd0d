// The billing service's state names, the reading of a purchase record, and the queue that holds
// every report until a host-event phase.
#include "runtime/services/billing.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/core/errors.h"

namespace rt {

namespace {

constexpr std::array<std::pair<PurchaseState, std::string_view>, 9> kStateNames{{
    {PurchaseState::Purchased, "transaction:purchased"},
    {PurchaseState::Restored, "transaction:restored"},
    {PurchaseState::Cancelled, "transaction:cancelled"},
    {PurchaseState::Failed, "transaction:failed"},
    {PurchaseState::Refunded, "transaction:refunded"},
    {PurchaseState::Removed, "transaction:removed"},
    {PurchaseState::NotAllowed, "transaction:notallowed"},
    {PurchaseState::Purchasing, "transaction:purchasing"},
    {PurchaseState::Deferred, "transaction:deferred"},
}};

std::string textMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

PurchaseState purchaseStateFromText(std::string_view text) {
    for (const auto& [state, name] : kStateNames)
        if (name == text) return state;
    return PurchaseState::Unknown;
}

std::string_view purchaseStateText(PurchaseState state) {
    for (const auto& [s, name] : kStateNames)
        if (s == state) return name;
    return "transaction:unknown";
}

Purchase Purchase::fromSignedData(PurchaseState state, std::string signedData, std::string signature) {
    Purchase p;
    p.state = state;
    const nlohmann::json data = nlohmann::json::parse(signedData, nullptr, false);
    if (data.is_object()) {
        p.productId = textMember(data, "productId");
        p.transactionId = textMember(data, "orderId");
        p.token = textMember(data, "purchaseToken");
    }
    p.signedData = std::move(signedData);
    p.signature = std::move(signature);
    return p;
}

Billing::~Billing() {
    *alive_ = false;
}

void Billing::attach(BillingLoop loop) {
    loop_ = std::move(loop);
    pollPosted_ = false;
    schedulePoll();
}

void Billing::detach() {
    queue_.clear();
    listener_ = {};
    loop_ = {};
    pollPosted_ = false;
}

void Billing::report(BillingEvent event, double delayMs) {
    const double due = now() + std::max(0.0, delayMs);
    // Stable: a report never overtakes one that is due no later.
    auto at = std::upper_bound(queue_.begin(), queue_.end(), due,
                               [](double d, const Queued& q) { return d < q.dueMs; });
    queue_.insert(at, Queued{due, std::move(event)});
    schedulePoll();
}

void Billing::schedulePoll() {
    if (pollPosted_ || queue_.empty() || !loop_.post) return;
    pollPosted_ = true;
    loop_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) poll();
    });
}

void Billing::poll() {
    pollPosted_ = false;
    // Only what is due now; a report made while these are delivered waits for the next phase.
    const double t = now();
    std::vector<BillingEvent> due;
    while (!queue_.empty() && queue_.front().dueMs <= t) {
        due.push_back(std::move(queue_.front().event));
        queue_.pop_front();
    }
    schedulePoll();
    for (const BillingEvent& e : due) {
        if (!loop_.post) break;  // detached by a listener
        if (!listener_) continue;
        Listener l = listener_;  // a listener may replace itself
        // Each report is an entry of its own: one that throws leaves the rest to be heard.
        guarded("billing report", [&] { l(e); });
    }
}

}  // namespace rt
