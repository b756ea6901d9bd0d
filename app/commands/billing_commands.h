// The scenario runner's lines on the headless store and on the game's purchases:
//   billing key               a fresh key pair: the store signs with it, the game checks with it. Give
//                             it after start-up step 41 (which sets the build's key) and before 58.
//   billing products          the 13 products at their reference prices
//   billing product ID PRICE  one more product, priced in dollars
//   billing outcome ID WHAT   what a purchase of ID goes through: purchased, cancelled, failed CODE,
//                             deferred MS (then purchased), twice, held (the report is lost), forged,
//                             or a state name (refunded, purchasing, ...)
//   billing delay MS          every reply of the store but the purchase steps comes MS later
//   billing owned ID          the store holds a purchase of ID from before this run
//   billing calls             {"billing": {"setup": n, "query": n, "purchase": n, ...}}
//   buy ID                    the game's purchase of ID, as a buy button asks it
//   restore                   the settings' restore button
// Nothing printed holds a key, a token, a signature or a purchase record.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/core/value.h"
#include "app/commands/billing_test_key.h"
#include "shell/game_root.h"
#include "shell/store/iap_products.h"

namespace shell {

// A template on the runner, as the game does not build on a back end: the headless host gives
// `billing()`, the scripted store, and the window refuses every line here.
template <class Runner>
void addBillingCommands(Runner& runner) {
    auto gameRoot = [](Runner& r) -> GameRoot& {
        auto* root = dynamic_cast<GameRoot*>(r.host().root());
        if (!root) throw std::runtime_error("the root is not the game's root");
        return *root;
    };
    auto number = [](const std::string& word) {
        const double d = rt::toNumber(word);
        if (!(d >= 0) || d > 1e9) throw std::runtime_error("not a number of 0 or more: " + word);
        return d;
    };
    auto key = std::make_shared<std::shared_ptr<BillingTestKey>>();
    runner.addCommand("billing", [gameRoot, number, key](Runner& r, const std::vector<std::string>& w,
                                                         const std::string&) {
        if (w.size() < 2)
            throw std::runtime_error("usage: billing key|products|product|outcome|delay|owned|calls");
        auto& store = r.headless().billing();
        using Store = std::remove_reference_t<decltype(store)>;
        const std::string& what = w[1];
        auto arity = [&](size_t n) {
            if (w.size() != n) throw std::runtime_error("wrong number of words for billing " + what);
        };
        if (what == "key") {
            arity(2);
            *key = std::make_shared<BillingTestKey>();
            store.setSigner([k = *key](const std::string& data) { return k->sign(data); });
            gameRoot(r).GOOGLE_PLAY_INAPP_BILLING_KEY = (*key)->publicKeyBase64();
            r.emit({{"billing", "key"}});
        } else if (what == "products") {
            arity(2);
            for (auto& p : referenceStoreProducts()) store.addProduct(std::move(p));
        } else if (what == "product") {
            arity(4);
            const double price = number(w[3]);
            store.addProduct({w[2], w[2], "$" + rt::toText(price), price});
        } else if (what == "outcome") {
            if (w.size() < 4) throw std::runtime_error("usage: billing outcome ID WHAT");
            const std::string& how = w[3];
            typename Store::Outcome outcome;
            if (how == "purchased")
                outcome = Store::purchased();
            else if (how == "cancelled")
                outcome = Store::cancelled();
            else if (how == "failed")
                outcome = Store::failed(w.size() > 4 ? static_cast<int>(number(w[4])) : Store::kError);
            else if (how == "deferred")
                outcome = Store::deferredThenPurchased(w.size() > 4 ? number(w[4]) : 1000);
            else if (how == "twice")
                outcome = Store::deliveredTwice();
            else if (how == "held")
                outcome = Store::heldForNextRun();
            else if (how == "forged")
                outcome = Store::forgedSignature();
            else {
                const rt::PurchaseState state = rt::purchaseStateFromText("transaction:" + how);
                if (state == rt::PurchaseState::Unknown && how != "unknown")
                    throw std::runtime_error("no outcome " + how);
                outcome = Store::inState(state);
            }
            store.setOutcome(w[2], outcome);
        } else if (what == "delay") {
            arity(3);
            store.setReplyDelayMs(number(w[2]));
        } else if (what == "owned") {
            arity(3);
            store.addOwned(w[2]);
        } else if (what == "calls") {
            arity(2);
            typename Runner::Json counts = Runner::Json::object();
            for (const char* op : {"setup", "query", "purchase", "finish", "consume", "restore", "pending"})
                counts[op] = store.count(op);
            r.emit({{"billing", counts}});
        } else {
            throw std::runtime_error("no billing line " + what);
        }
    });
    runner.addCommand("buy", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        if (w.size() != 2) throw std::runtime_error("usage: buy ID");
        r.headless();
        GameRoot& root = gameRoot(r);
        root.store().buy_iAP(root, w[1]);
    });
    runner.addCommand("restore",
                      [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
                          if (w.size() != 1) throw std::runtime_error("usage: restore");
                          r.headless();
                          GameRoot& root = gameRoot(r);
                          root.store().restorePurchases(root);
                      });
}

}  // namespace shell
