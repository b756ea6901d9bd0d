// The purchase flow against the headless store: what each state the store reports grants, saves,
// finishes, consumes and shows; each transaction granted exactly once, across runs and a kill; the
// one-at-a-time guard; a store that is missing or untrusted; and no secret in the log or the save.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/records/weapon_handler.h"
#include "tests/shell/store_fixture.h"

namespace shell::testing {
namespace {

using S = rt::PurchaseState;
using Store = rt::ScriptedBilling;

// Tests script the store's answer, act through the game's own functions and then let ticks pass.
// The store and disk outlive a run, so calling run() again acts as a restart of the app, while
// freshPhone() before it gives a first launch.
class PurchasesTest : public StoreTest {
protected:
    // A new store and disk: a first launch on a new phone.
    void freshPhone() {
        store = std::make_shared<Store>();
        listReferenceProducts(*store);
        store->setSigner([](const std::string& data) { return storeKey().sign(data); });
        disk = std::make_shared<rt::FakeFileSystem>();
        root = nullptr;
    }
    // The outcome has to be scripted before buy_iAP sends the request. Tests that want to look
    // between two steps pass fewer ticks.
    void buy(const std::string& id, Store::Outcome outcome, int ticks = 4) {
        store->setOutcome(id, std::move(outcome));
        buy_iAP(*root, id);
        settle(ticks);
    }
    // A purchase the store holds, signed by someone else.
    rt::Purchase ownedForged(const std::string& id) {
        // Static, so the signer below can use it without a capture and it stays alive as long as
        // the store may call it.
        static const BillingTestKey stranger;
        store->setSigner([](const std::string& data) { return stranger.sign(data); });
        rt::Purchase p = store->addOwned(id);
        // The stranger signs only while the purchase is added; with the right signer back, later
        // purchases in the same test verify again.
        store->setSigner([](const std::string& data) { return storeKey().sign(data); });
        return p;
    }
    // The list may be unset while nothing has been granted, which counts as zero.
    size_t granted() const { return root->grantedTransactionIds ? root->grantedTransactionIds->size() : 0; }
};

// One row of the flow table. Gold and the store calls are compared as differences across act,
// whereas saves and granted are totals after it, which works because each row starts on a fresh
// phone. An empty notice means that no popup was requested.
struct FlowCase {
    const char* name;
    std::function<void()> act;
    int32_t gold;  // gained
    bool supporter;
    size_t saves, finishes, consumes, pendingFetches;
    const char* notice;  // the last kind requested
    bool underWay;
    size_t granted;
};

TEST_F(PurchasesTest, EachStateOfAPurchaseAndWhatFollows) {
    // The id and the outcome are captured by value because the returned action runs later, from
    // the table loop.
    auto buying = [this](const char* id, Store::Outcome o) {
        return [this, id, o] { buy(id, o); };
    };
    auto restoring = [this](const char* id, bool grantedBefore) {
        return [this, id, grantedBefore] {
            rt::Purchase p = store->addOwned(id);
            // Recording the id gives no gold. It only makes the restore see a transaction already
            // granted, so that row expects a finish and a consume but neither gold nor a save.
            if (grantedBefore) recordGrantedTransaction(*root, p.transactionId);
            restorePurchases(*root);
            settle(4);
        };
    };
    // The player cancels; the store still holds a purchase from before (verified or not, granted
    // or not), which the fetch after a cancel brings in.
    auto cancelWithPending = [this](std::string how) {
        // This runs after start-up, so it is the fetch following the cancel that brings the
        // purchase in. The player cancels gold bars while the store holds the pile of bars, hence
        // 100 gold in the verified row and not 20.
        return [this, how] {
            if (how == "unverified") {
                ownedForged(iap::kPileOfBars);
            } else {
                rt::Purchase p = store->addOwned(iap::kPileOfBars);
                if (how == "granted") recordGrantedTransaction(*root, p.transactionId);
            }
            buy(iap::kGoldBars, Store::cancelled());
        };
    };
    auto unknownProduct = [this] {
        store->addProduct({"com.quenmar.hlv.future", "later", "$1", 1});
        rt::BillingEvent e;
        e.kind = rt::BillingEvent::Kind::PurchasesUpdated;
        e.purchases.push_back(store->addOwned("com.quenmar.hlv.future"));
        // The report goes straight to the handler, without buy_iAP, since the game has no record
        // for this id. The purchase is logged and otherwise left alone: no grant, finish or
        // consume.
        purchases_updatedHandler(*root, e);
        settle(4);
        EXPECT_EQ(root->logged("purchase of no product: com.quenmar.hlv.future"), 1u);
    };
    // Some rows differ in ways that are easy to miss. A purchase delivered twice is finished and
    // consumed twice but pays its 20 gold once. A purchase with a bad signature is not even
    // finished. A verified purchase found after a cancel is consumed without a finish. Purchasing
    // and unknown states keep the purchase under way, while deferred releases it without a notice.
    const std::vector<FlowCase> cases = {
        {"purchased, new consumable", buying(iap::kGoldBars, Store::purchased()), 20, false, 1, 1, 1, 0, "bought_gold", false, 1},
        {"purchased, new supporter", buying(iap::kSupporterPackage, Store::purchased()), 0, true, 1, 1, 0, 0, "bought_package4", false, 1},
        {"purchased, granted before", buying(iap::kGoldBars, Store::deliveredTwice()), 20, false, 1, 2, 2, 0, "bought_gold", false, 1},
        {"purchased, bad signature", buying(iap::kGoldBars, Store::forgedSignature()), 0, false, 0, 0, 0, 0, "iAPfail", false, 0},
        {"purchased, unknown product", unknownProduct, 0, false, 0, 0, 0, 0, "", false, 0},
        {"restored supporter", restoring(iap::kSupporterPackage, false), 0, true, 0, 1, 0, 0, "bought_package4", false, 1},
        {"restored consumable, ungranted", restoring(iap::kPileOfBars, false), 100, false, 1, 1, 1, 0, "bought_gold", false, 1},
        {"restored consumable, granted", restoring(iap::kPileOfBars, true), 0, false, 0, 1, 1, 0, "", false, 1},
        {"cancelled", buying(iap::kGoldBars, Store::inState(S::Cancelled)), 0, false, 0, 1, 0, 0, "iAPCancelled", false, 0},
        {"failed", buying(iap::kGoldBars, Store::inState(S::Failed)), 0, false, 0, 1, 0, 0, "iAPfail", false, 0},
        {"refunded", buying(iap::kGoldBars, Store::inState(S::Refunded)), 0, false, 0, 1, 0, 0, "iAPfail", false, 0},
        {"removed", buying(iap::kGoldBars, Store::inState(S::Removed)), 0, false, 0, 1, 0, 0, "iAPfail", false, 0},
        {"not allowed", buying(iap::kGoldBars, Store::inState(S::NotAllowed)), 0, false, 0, 1, 0, 0, "iAPfail", false, 0},
        {"purchasing", buying(iap::kGoldBars, Store::inState(S::Purchasing)), 0, false, 0, 0, 0, 0, "", true, 0},
        {"deferred", buying(iap::kGoldBars, Store::inState(S::Deferred)), 0, false, 0, 0, 0, 0, "", false, 0},
        {"unknown state", buying(iap::kGoldBars, Store::inState(S::Unknown)), 0, false, 0, 0, 0, 0, "", true, 0},
        {"cancel code, pending verified", cancelWithPending("verified"), 100, false, 1, 0, 1, 1, "bought_gold", false, 1},
        {"cancel code, pending granted", cancelWithPending("granted"), 0, false, 0, 0, 1, 1, "iAPCancelled", false, 1},
        {"cancel code, pending unverified", cancelWithPending("unverified"), 0, false, 0, 0, 0, 1, "iAPCancelled", false, 0},
        {"another code", buying(iap::kGoldBars, Store::failed(Store::kError)), 0, false, 0, 0, 0, 0, "iAPfail", false, 0},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshPhone();
        run();
        // Gold and call counts are taken after run(), so whatever start-up itself asked of the
        // store stays out of the differences.
        const int32_t gold = root->gold;
        const size_t finishes = store->count("finish"), consumes = store->count("consume");
        const size_t pending = store->count("pending");
        // Cleared so that a kind requested during start-up cannot pass for the notice of this row.
        root->popupContent.reset();
        c.act();
        EXPECT_EQ(root->gold - gold, c.gold);
        EXPECT_EQ(root->supporter, c.supporter);
        EXPECT_EQ(root->saves.size(), c.saves);
        EXPECT_EQ(store->count("finish") - finishes, c.finishes);
        EXPECT_EQ(store->count("consume") - consumes, c.consumes);
        EXPECT_EQ(store->count("pending") - pending, c.pendingFetches);
        EXPECT_EQ(root->popupContent.value_or(""), c.notice);
        EXPECT_EQ(root->iAPPurchaseInProgress, c.underWay);
        EXPECT_EQ(granted(), c.granted);
    }
}

TEST_F(PurchasesTest, ANewPurchaseIsGrantedRecordedAndSavedBeforeItIsFinishedAndConsumedAfter) {
    run();
    store->setReplyDelayMs(100);  // so each step stands apart
    // One tick is enough for the report, the grant, the save and the finish call, but not for the
    // reply to that finish, which is 100 ms away.
    buy(iap::kCaseOfGold, Store::purchased(), 1);
    ASSERT_EQ(root->saves.size(), 1u);
    EXPECT_EQ(root->saves[0].granted.size(), 1u) << "recorded before the save";
    // The finish has been sent by now, so a zero noted with the save shows that the save came
    // first. In the other order, a kill between the two could lose a paid purchase.
    EXPECT_EQ(root->saves[0].finishesBefore, 0u);
    EXPECT_EQ(store->count("finish"), 1u);
    EXPECT_EQ(store->count("consume"), 0u) << "only once the finish succeeded";
    // Fifty ticks make a second, so six are 120 ms: long enough for the finish reply, which sets
    // off the consume.
    settle(6);
    EXPECT_EQ(store->count("consume"), 1u);
    EXPECT_TRUE(store->owned().empty());
}

// Follows one store and one disk through three runs. The game starts with 10 gold and each gold
// bars purchase adds 20, so every total below tells how many grants were made.
TEST_F(PurchasesTest, ATransactionIsGrantedOnceInOneListAcrossRunsAndAfterAKill) {
    run();
    // The same purchase twice in one report.
    rt::Purchase twice = store->addOwned(iap::kGoldBars);
    rt::BillingEvent e;
    e.kind = rt::BillingEvent::Kind::PurchasesUpdated;
    e.purchases = {twice, twice};
    purchases_updatedHandler(*root, e);
    // 10 and one grant of 20; granting both entries would give 50. It is checked before any tick
    // passes, so the first entry must be recorded before the second is looked at.
    EXPECT_EQ(root->gold, 30);
    settle(4);

    // Bought in one run, its consume lost: the next run finds it pending and only consumes it.
    store->setConsumeFails(true);
    // Granted, saved and finished, but still owned by the store because the consume failed.
    buy(iap::kGoldBars, Store::purchased());
    EXPECT_EQ(root->gold, 50);
    store->setConsumeFails(false);
    run();
    EXPECT_EQ(root->gold, 50) << "the save's gold, nothing more";
    // The id came back with the save, so the pending purchase counts as granted and there is
    // nothing new to save.
    EXPECT_TRUE(root->saves.empty());
    EXPECT_TRUE(store->owned().empty()) << "consumed by the second run";

    // The app dies after the save and before the finish; the next run does not grant again.
    root->afterSave = [] { throw std::runtime_error("killed"); };
    // The throw comes right after the save, so the gold and the id are on disk while the finish is
    // never sent.
    buy(iap::kGoldBars, Store::purchased());
    EXPECT_EQ(root->gold, 70);
    // Two and one make three, so neither the second run's late consume nor the killed purchase
    // added a finish.
    EXPECT_EQ(store->count("finish", iap::kGoldBars), 3u) << "the twice-told one twice, the lost consume once";
    // The killed purchase is still held by the store, which gives the next run something to find.
    ASSERT_EQ(store->owned().size(), 1u);
    run();
    EXPECT_EQ(root->gold, 70);
    EXPECT_TRUE(store->owned().empty());
}

TEST_F(PurchasesTest, OnePurchaseAtATimeAndOnlyItsOwnOutcomeEndsIt) {
    // Before set-up has succeeded a purchase fails at once, with nothing sent.
    run(40);
    buy_iAP(*root, iap::kGoldBars);
    EXPECT_EQ(root->popupContent, "iAPfail");
    EXPECT_EQ(store->count("purchase"), 0u);

    run();
    // A purchase in this state stays under way, which holds the guard closed for the taps and
    // reports that follow.
    store->setOutcome(iap::kGoldBars, Store::inState(S::Purchasing));
    buy_iAP(*root, iap::kGoldBars);
    // Cleared so that the check below sees only what the second tap does.
    root->popupContent.reset();
    buy_iAP(*root, iap::kVaultOfGold);
    EXPECT_EQ(store->count("purchase"), 1u);
    EXPECT_FALSE(root->popupContent) << "a tap meanwhile shows nothing";
    // A late report about another product leaves the purchase under way.
    rt::BillingEvent e;
    e.kind = rt::BillingEvent::Kind::PurchasesUpdated;
    rt::Purchase other = store->addOwned(iap::kVaultOfGold);
    // A cancelled report normally shows a notice and ends the purchase, as in the flow table. Here
    // it names the vault while the gold bars are being bought, so it must do neither.
    other.state = S::Cancelled;
    e.purchases = {other};
    purchases_updatedHandler(*root, e);
    EXPECT_TRUE(root->iAPPurchaseInProgress);
    EXPECT_FALSE(root->popupContent);

    // A deferred purchase lets the player buy something else; its late completion still grants.
    freshPhone();
    run();
    buy(iap::kPileOfBars, Store::deferredThenPurchased(5000));
    EXPECT_FALSE(root->iAPPurchaseInProgress);
    buy(iap::kGoldBars, Store::purchased());
    EXPECT_EQ(root->gold, 30);
    // 250 ticks are the full 5000 ms, and the two buys before have already used eight more, so the
    // deferred purchase has completed by now.
    settle(250);
    // The 30 from before plus the 100 of the pile of bars.
    EXPECT_EQ(root->gold, 130);
    EXPECT_FALSE(root->iAPPurchaseInProgress);
}

// Calls the grant directly, without a store or a transaction, to check the gold, rifle, notice and
// countdown of each product by itself.
TEST_F(PurchasesTest, WhatEachProductGives) {
    struct Case {
        const char* product;
        int32_t gold;
        // An index into wpnObjectArray.
        int rifle;  // made owned; -1 none
        const char* kind;
    };
    const std::vector<Case> cases = {
        {iap::kGoldBars, 20, -1, "bought_gold"},         {iap::kVaultOfGold, 3000, -1, "bought_gold"},
        {iap::kSpecialOffer1, 100, 2, "bought_special1"}, {iap::kSpecialOffer2, 100, 5, "bought_special2"},
        {iap::kPackage1, 150, 2, "bought_package1"},     {iap::kPackage2, 500, 5, "bought_package2"},
        {iap::kPackage3, 100, 4, "bought_package3"},     {iap::kSupporterPackage, 0, -1, "bought_package4"},
        {iap::kHolidaySpecial, 0, 10, "bought_holidaySpecial_4thoj"},
    };
    run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // Products share rifles: special offer 1 and package 1 both give number 2. Without this
        // reset, a rifle from an earlier row would hide a missing grant or look like a wrong one.
        for (auto& w : *root->wpnObjectArray) w->owned = false;
        // Any value other than zero would do. An offer's purchase sets its own countdown to 0 and
        // must leave the other at 99.
        root->specialOfferCurrentTime = root->specialOffer2CurrentTime = 99;
        const int32_t gold = root->gold;
        giveItemPurchased(*root, c.product);
        EXPECT_EQ(root->gold - gold, c.gold);
        EXPECT_EQ(root->popupContent, c.kind);
        for (size_t i = 0; i < root->wpnObjectArray->size(); ++i)
            EXPECT_EQ((*root->wpnObjectArray)[i]->owned, static_cast<int>(i) == c.rifle) << i;
        // The product is a plain character pointer, so one side is made a std::string to compare
        // the text and not the addresses.
        EXPECT_EQ(root->specialOfferCurrentTime, c.product == std::string(iap::kSpecialOffer1) ? 0 : 99);
        EXPECT_EQ(root->specialOffer2CurrentTime, c.product == std::string(iap::kSpecialOffer2) ? 0 : 99);
    }
    // One save for each call, including the products that give no gold.
    EXPECT_EQ(root->saves.size(), cases.size());

    // Without the holder on the frame the grant and the save happen all the same.
    ASSERT_TRUE(root->removeChild(*root->getChildByName("genericPopup1")));
    giveItemPurchased(*root, iap::kGoldBars);
    EXPECT_EQ(root->saves.size(), cases.size() + 1);
    // While the terms prompt waits, a store kind does not cover it; the gold is in.
    run();
    // The new run brought the popup holder back, so it is the waiting prompt that keeps the
    // store's notice away.
    root->genericPopup("acceptTOFPP");
    const int32_t gold = root->gold;
    buy(iap::kGoldBars, Store::purchased());
    EXPECT_EQ(root->gold, gold + 20);
    EXPECT_EQ(root->popupContent, "acceptTOFPP");
}

TEST_F(PurchasesTest, NoStoreOrNoUsableKeyMeansNoProductsAndAFailedPurchase) {
    struct Case {
        const char* name;
        bool supported;
        std::string key;
        const char* line;
    };
    // The first row copies the fixture's working key, so lack of support is the only thing wrong
    // there; the other two have a supported store and fail on the key.
    for (const Case& c : std::vector<Case>{{"unsupported (the desktop)", false, key, "InAppBilling not supported"},
                                           {"no key", true, "", "billing left unset: no key"},
                                           {"a key of no use", true, "AAAA", "billing left unset"}}) {
        SCOPED_TRACE(c.name);
        freshPhone();
        store->setSupported(c.supported);
        // Both the support flag and the key have to be in place before run(), because billing is
        // set up during start-up.
        key = c.key;
        run();
        EXPECT_EQ(root->logged(c.line), 1u);
        // The refusal comes before the store is contacted at all.
        EXPECT_EQ(store->count("setup"), 0u);
        EXPECT_FALSE(root->productsLoaded);
        EXPECT_TRUE(root->iAPArray->empty());
        buy_iAP(*root, iap::kGoldBars);
        EXPECT_EQ(root->popupContent, "iAPfail");
        EXPECT_FALSE(root->iAPPurchaseInProgress);
        key = storeKey().publicKeyBase64();
    }
}

// Mixes consumed, kept, forged, cancelled and restored purchases, then searches the log, the error
// tag and every file on the disk for anything that identifies or proves a purchase.
TEST_F(PurchasesTest, NoTokenSignatureRecordOrKeyIsLoggedOrSaved) {
    run();
    buy(iap::kGoldBars, Store::purchased());
    buy(iap::kSupporterPackage, Store::purchased());
    buy(iap::kPileOfBars, Store::forgedSignature());
    buy(iap::kCaseOfGold, Store::cancelled());
    store->addOwned(iap::kBagOfGold);
    restorePurchases(*root);
    settle(4);
    // Guards against an empty pass: had the store hardly been used, there would be no secrets to
    // leak.
    ASSERT_GE(store->calls().size(), 8u);
    std::vector<std::string> secrets = {key};
    // This reaches only what the store still owns. Consumed purchases are gone from it, so their
    // tokens are rebuilt by number below.
    for (const rt::Purchase& p : store->owned()) secrets.insert(secrets.end(), {p.token, p.signature, p.signedData});
    // The records and tokens of every purchase made, as the store numbers them.
    for (int n = 1; n <= 8; ++n) secrets.push_back("headless-token-" + std::to_string(n));
    std::vector<std::string> texts = root->logLines;
    texts.push_back(root->errorTag.value_or(""));
    for (const std::string& path : disk->paths()) texts.push_back(disk->contents(path).value_or(""));
    for (const std::string& secret : secrets) {
        // An empty string is found at position 0 of every text, so it would be reported as a leak
        // that isn't one.
        ASSERT_FALSE(secret.empty());
        for (const std::string& text : texts) EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace shell::testing

namespace shell::testing {
namespace {

TEST_F(PurchasesTest, TheGrantedIdsKeepTheNewestAndALoadedListIsChecked) {
    run();
    // Starts from an unset list, which the first recording has to create.
    root->grantedTransactionIds.reset();
    // Five more than fit, T0 to T4, so exactly those are pushed out and T5 becomes the oldest one
    // kept.
    for (size_t i = 0; i < kMaxGrantedTransactionIds + 5; ++i) recordGrantedTransaction(*root, "T" + std::to_string(i));
    ASSERT_EQ(root->grantedTransactionIds->size(), kMaxGrantedTransactionIds);
    EXPECT_FALSE(transactionGranted(*root, "T4"));
    EXPECT_TRUE(transactionGranted(*root, "T5"));

    // The number, the empty text, the nested list and the id one byte over the limit are dropped.
    // The second "A" replaces the first and so moves behind "B", which gives B, A, C.
    const rt::List loaded = grantedTransactionIdsFromSave(
        rt::List{"A", 7, "", "B", rt::List{"C"}, std::string(kMaxTransactionIdBytes + 1, 'x'), "A", "C"});
    EXPECT_EQ(loaded, (rt::List{"B", "A", "C"})) << "texts once each, in their latest place";
    EXPECT_TRUE(grantedTransactionIdsFromSave("GPA.1").empty());
    rt::List many;
    // One id too many: T0 goes and T1 is at the front, so loading keeps the newest ids just as
    // recording does.
    for (size_t i = 0; i < kMaxGrantedTransactionIds + 1; ++i) many.emplace_back("T" + std::to_string(i));
    const rt::List newest = grantedTransactionIdsFromSave(many);
    ASSERT_EQ(newest.size(), kMaxGrantedTransactionIds);
    EXPECT_EQ(newest.front(), rt::Value("T1"));
}

}  // namespace
}  // namespace shell::testing
