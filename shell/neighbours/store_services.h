// What the shell asks of the store, offers and chests: the product records and the billing set-up
// the start-up runs, purchases and their grants, free gold, the daily-bonus guard and the chest
// buttons. Every operation does nothing here; the store fills them in its own class. The ads
// handler, the uncaught-error handler and the empty analytics and leaderboard hooks are the root's own.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/value.h"

namespace shell {

class GameRoot;

class StoreServices {
public:
    virtual ~StoreServices() = default;

    // Products and purchases.
    virtual void setiAPProducts(GameRoot&) {}
    virtual void loadInAppBilling(GameRoot&) {}
    virtual void iapCampaignCheck(GameRoot&) {}
    virtual void buy_iAP(GameRoot&, const std::string& /*productID*/) {}
    virtual void giveItemPurchased(GameRoot&, const std::string& /*productID*/) {}
    virtual void restorePurchases(GameRoot&) {}
    virtual void giveRestoredProducts(GameRoot&, const std::string& /*productID*/) {}
    // Whether an offer popup of this kind ("specialOffer", "specialOffer2", the holiday's) may open
    // now, as a link asks it.
    virtual bool offerMayOpen(GameRoot&, std::string_view /*kind*/) { return false; }

    // Chests.
    virtual void givePart(GameRoot&, const rt::Value& /*chestDropObject*/) {}
    virtual void attemptPurchaseChest(GameRoot&) {}
    virtual void attemptPurchaseChest_full(GameRoot&) {}

    // Free gold.
    virtual void getFreeGold_facebook(GameRoot&) {}
    virtual void getFreeGold_instagram(GameRoot&) {}
    virtual void getFreeGold_twitter(GameRoot&) {}
    virtual void tellAFriend_popup_reward(GameRoot&) {}
};

}  // namespace shell
