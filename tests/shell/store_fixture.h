// Runs of the game against the headless store: the store and the disk outlive each run, so a
// purchase the store still holds, or a save, reaches the next launch. The root takes the test's
// public key at step 41, keeps every log line and sound, and notes each save with what it held;
// the store's popup kinds and the shop's stand-in are bound.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/fakes/scripted_billing.h"
#include "backends/headless/host/headless_host.h"
#include "tests/shell/game_root_fixture.h"
#include "runtime/stage/class_registry.h"
#include "runtime/save/fake_file_system.h"
#include "app/commands/billing_test_key.h"
#include "shell/game_root.h"
#include "shell/store/iap_products.h"
#include "shell/popup_holder.h"
#include "shell/store/purchases.h"
#include "shell/store/store_popups.h"

namespace shell::testing {

// One key pair for the whole program: making one takes a moment.
inline const BillingTestKey& storeKey() {
    static const BillingTestKey key;
    return key;
}

inline void listReferenceProducts(rt::ScriptedBilling& store) {
    for (rt::StoreProductInfo& p : referenceStoreProducts()) store.addProduct(std::move(p));
}

class StoreRoot : public GameRoot {
public:
    struct Save {
        rt::List granted;     // grantedTransactionIds as saved
        size_t finishesBefore;  // finish requests sent before this save
    };

    void setBillingKey() override { GOOGLE_PLAY_INAPP_BILLING_KEY = key; }
    void loadLocal() override {
        GameRoot::loadLocal();
        // A returning player: no language popup and no terms to halt for.
        language = "en";
        languageChosen = true;
        termsAndppAccepted = true;
    }
    bool saveGame() override {
        saves.push_back({grantedTransactionIds.value_or(rt::List{}), store ? store->count("finish") : 0});
        const bool saved = GameRoot::saveGame();
        if (afterSave) afterSave();
        return saved;
    }
    void log(const std::string& txt) override {
        logLines.push_back(txt);
        GameRoot::log(txt);
    }
    void playSound(const std::string& soundID) override { sounds.push_back(soundID); }
    size_t logged(const std::string& part) const {
        size_t n = 0;
        for (const std::string& l : logLines) n += l.find(part) != std::string::npos;
        return n;
    }

    std::string key;
    rt::ScriptedBilling* store = nullptr;
    std::function<void()> afterSave;
    std::vector<Save> saves;
    std::vector<std::string> logLines;
    std::vector<std::string> sounds;
};

// What a launch of StoreTest runs on besides the store and the disk.
struct StoreLaunch {
    std::string platform = {};              // the device's manufacturer text; empty: the host's own
    std::shared_ptr<HubServices> hub = {};  // empty: the hub that does nothing
};

class StoreTest : public ::testing::Test {
protected:
    // Long enough for the start-up, the set-up's answer and the product list.
    static constexpr int kSettled = 68;

    StoreTest() {
        listReferenceProducts(*store);
        store->setSigner([](const std::string& data) { return storeKey().sign(data); });
    }
    void TearDown() override {
        host.reset();
        rt::ClassRegistry::remove(GameRoot::kSymbol);
        unregisterStoreClasses();
    }

    // The next launch: a new host and root on the same store and disk.
    StoreRoot& run(int ticks = kSettled, StoreLaunch launch = {}) {
        root = nullptr;
        host.reset();
        disk->restart();
        registerPopupClasses();
        registerStoreClasses();
        rt::ClassRegistry::add(GameRoot::kSymbol, [this, hub = launch.hub] {
            auto r = std::make_shared<StoreRoot>();
            r->key = key;
            r->store = store.get();
            Neighbours neighbours;
            neighbours.store = std::make_shared<InAppStore>();
            neighbours.hub = hub;
            r->setNeighbours(neighbours);
            return r;
        });
        rt::HeadlessOptions options;
        options.files = disk;
        options.billing = store;
        if (!launch.platform.empty()) options.manufacturer = launch.platform;
        host = std::make_unique<rt::HeadlessHost>(options, gameLibrary());
        root = &dynamic_cast<StoreRoot&>(host->start(GameRoot::kSymbol));
        host->tick(ticks);
        return *root;
    }
    void settle(int ticks = 3) { host->tick(ticks); }

    std::string key = storeKey().publicKeyBase64();
    std::shared_ptr<rt::FakeFileSystem> disk = std::make_shared<rt::FakeFileSystem>();
    std::shared_ptr<rt::ScriptedBilling> store = std::make_shared<rt::ScriptedBilling>();
    std::unique_ptr<rt::HeadlessHost> host;
    StoreRoot* root = nullptr;
};

}  // namespace shell::testing
