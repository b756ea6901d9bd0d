// The scripted store and the report queue of the billing service: reports come only in a later
// host-event phase, after their delay, in order; held purchases feed restore and the pending list.
#include "backends/headless/fakes/scripted_billing.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace rt {
namespace {

using Kind = BillingEvent::Kind;

// A stand-in for the runtime: a clock and the queue of the host-event phase, 20 ms a tick.
struct Loop {
    double clock = 0;
    std::deque<std::function<void()>> tasks;
    BillingLoop loop() {
        return {[this] { return clock; }, [this](std::function<void()> t) { tasks.push_back(std::move(t)); }};
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock += 20;
            // The queue is moved out before it runs, so a task posted meanwhile waits for the next
            // tick. The clear is needed because a moved-from deque is only guaranteed to be valid,
            // not empty.
            auto now = std::move(tasks);
            tasks.clear();
            for (auto& t : now) t();
        }
    }
};

class ScriptedBillingTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.attach(loop.loop());
        store.setListener([this](const BillingEvent& e) { heard.push_back(e); });
        store.addProduct({"gold", "Gold", "$0.99", 0.99});
        store.addProduct({"vip", "VIP", "$19.99", 19.99});
        // The signature depends only on the length of the signed data, so a test can work out the
        // right one from the purchase it receives and tell a forged one from it.
        store.setSigner([](const std::string& data) { return "sig(" + std::to_string(data.size()) + ")"; });
    }
    std::vector<Kind> kinds() const {
        std::vector<Kind> k;
        for (auto& e : heard) k.push_back(e.kind);
        return k;
    }
    Loop loop;
    ScriptedBilling store;
    std::vector<BillingEvent> heard;
};

// The purchase is reported twice, first as deferred and then as bought. The deferred report comes
// at the first tick; three more make 80 ms, still short of 100, and the fifth tick delivers the
// purchase under the same transaction id.
TEST_F(ScriptedBillingTest, ReportsComeInALaterPhaseAfterTheirDelayAndInOrder) {
    store.setOutcome("gold", ScriptedBilling::deferredThenPurchased(100));
    store.purchase("gold", 1);
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    loop.tick();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].purchases.at(0).state, PurchaseState::Deferred);
    loop.tick(3);
    EXPECT_EQ(heard.size(), 1u) << "80 ms of 100";
    loop.tick();
    ASSERT_EQ(heard.size(), 2u);
    // This refers to an element of heard, so it must not be used after the clear further down.
    const Purchase& p = heard[1].purchases.at(0);
    EXPECT_EQ(p.state, PurchaseState::Purchased);
    EXPECT_EQ(p.productId, "gold");
    EXPECT_EQ(p.transactionId, heard[0].purchases[0].transactionId) << "one transaction";
    EXPECT_FALSE(p.token.empty());
    EXPECT_EQ(p.signature, "sig(" + std::to_string(p.signedData.size()) + ")");

    // A report made while another is delivered waits for the next phase.
    heard.clear();
    // The new listener asks for products while the setup report is being delivered. The answer
    // must not arrive inside that delivery, so it takes a second tick to appear.
    store.setListener([this](const BillingEvent& e) {
        heard.push_back(e);
        if (e.kind == Kind::SetupSucceeded) store.queryProducts({"gold"});
    });
    store.setup("key");
    loop.tick();
    EXPECT_EQ(kinds(), std::vector<Kind>{Kind::SetupSucceeded});
    loop.tick();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::SetupSucceeded, Kind::ProductsLoaded}));
}

// The three purchases differ in what is heard and what is held. The vip one is reported twice but
// held once, the gold one is held without a report, and the last names a product that was not
// added, so it fails and is not held.
TEST_F(ScriptedBillingTest, OutcomesAndWhatTheStoreHolds) {
    store.setOutcome("vip", ScriptedBilling::deliveredTwice());
    store.purchase("vip", 1);
    store.setOutcome("gold", ScriptedBilling::heldForNextRun());
    store.purchase("gold", 1);
    store.purchase("nothing", 1);
    loop.tick();
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::PurchasesUpdated, Kind::PurchasesUpdated, Kind::PurchaseFailed}));
    EXPECT_EQ(heard[0].purchases[0].transactionId, heard[1].purchases[0].transactionId);
    EXPECT_EQ(heard[2].code, ScriptedBilling::kItemUnavailable);
    EXPECT_EQ(heard[2].productId, "nothing");
    ASSERT_EQ(store.owned().size(), 2u) << "the twice-told purchase is held once, the unheard one too";

    heard.clear();
    store.getPendingPurchases();
    // One restore makes two reports: the held purchases, now marked as restored, and then the
    // success that closes it. The pending list was asked for first and so is reported first.
    store.restore();
    loop.tick();
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::PendingLoaded, Kind::PurchasesUpdated, Kind::RestoreSucceeded}));
    EXPECT_EQ(heard[0].purchases.size(), 2u);
    for (const Purchase& p : heard[1].purchases) EXPECT_EQ(p.state, PurchaseState::Restored);

    // Consuming lets go of exactly the purchase named by its token; a second consume fails.
    heard.clear();
    // This is a copy because consuming removes the entry from the store, and the second consume
    // still needs its token. Index 1 is the gold purchase, as vip was bought before it.
    const Purchase gold = store.owned()[1];
    store.consume(gold);
    store.consume(gold);
    loop.tick();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::ConsumeSucceeded, Kind::ConsumeFailed}));
    ASSERT_EQ(store.owned().size(), 1u);
    EXPECT_EQ(store.owned()[0].productId, "vip");
}

TEST_F(ScriptedBillingTest, ForgedSignatureAndFailuresAndADetachedStoreHearsNothing) {
    store.setOutcome("gold", ScriptedBilling::forgedSignature());
    store.purchase("gold", 1);
    loop.tick();
    const Purchase& p = heard.at(0).purchases.at(0);
    // The signed data is as usual and only the signature fails to match it, which is the case a
    // receiver's check has to catch.
    EXPECT_NE(p.signature, "sig(" + std::to_string(p.signedData.size()) + ")");

    heard.clear();
    // Each switch makes its call report a failure instead of staying quiet, so a caller waiting
    // for an outcome still gets one. The failures arrive in the order of the calls.
    store.setQueriesFail(true);
    store.setRestoreFails(true);
    store.setPendingSupported(false);
    store.queryProducts({"gold"});
    store.restore();
    store.getPendingPurchases();
    store.setOutcome("gold", ScriptedBilling::cancelled());
    store.purchase("gold", 1);
    loop.tick();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::ProductsFailed, Kind::RestoreFailed, Kind::PendingFailed,
                                          Kind::PurchaseFailed}));
    EXPECT_EQ(heard.back().code, store.cancelCodes().front());

    heard.clear();
    store.setup("key");
    // The setup report is already queued when the store is detached. Attaching again to the same
    // loop must not revive it, even though the loop goes on running the tasks posted earlier.
    store.detach();
    store.attach(loop.loop());
    loop.tick(3);
    EXPECT_TRUE(heard.empty());
}

// The ids are read out of the signed JSON. Data that is empty, not JSON, not an object, or has a
// number where text belongs leaves the ids empty instead of throwing, so callers have to expect
// empty ids.
TEST(PurchaseRecord, IdsComeFromTheSignedDataAndStateTextsRoundTrip) {
    Purchase p = Purchase::fromSignedData(PurchaseState::Purchased,
                                          R"({"orderId":"A1","productId":"p","purchaseToken":"t"})", "s");
    EXPECT_EQ(p.transactionId, "A1");
    EXPECT_EQ(p.productId, "p");
    EXPECT_EQ(p.token, "t");
    for (const char* bad : {"", "[1]", "{\"orderId\":7}", "not json"}) {
        Purchase q = Purchase::fromSignedData(PurchaseState::Purchased, bad, "");
        EXPECT_TRUE(q.transactionId.empty() && q.productId.empty() && q.token.empty()) << bad;
    }
    for (PurchaseState s : {PurchaseState::Purchased, PurchaseState::NotAllowed, PurchaseState::Deferred})
        EXPECT_EQ(purchaseStateFromText(purchaseStateText(s)), s);
    // A state text that is not recognised maps to Unknown, so it cannot pass for a purchase.
    EXPECT_EQ(purchaseStateFromText("transaction:later"), PurchaseState::Unknown);
}

}  // namespace
}  // namespace rt
