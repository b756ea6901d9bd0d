// What the shell asks of the store and its offers: the product records and the billing set-up the
// start-up runs, purchases and their grants, free gold, and whether a link may open an offer. Every
// operation does nothing here (a developer build logs it once); the store fills them in its own
// class. The ads handler, the uncaught-error handler and the empty analytics and leaderboard hooks
// are the root's own; the chests are the events'.
#pragma once

#include <string>
#include <string_view>

#include "shell/neighbours/not_filled.h"

namespace shell {

class GameRoot;

class StoreServices {
public:
    virtual ~StoreServices() = default;

    // Products and purchases.
    virtual void setiAPProducts(GameRoot&) { notFilled("StoreServices::setiAPProducts"); }
    virtual void loadInAppBilling(GameRoot&) { notFilled("StoreServices::loadInAppBilling"); }
    virtual void iapCampaignCheck(GameRoot&) { notFilled("StoreServices::iapCampaignCheck"); }
    virtual void buy_iAP(GameRoot&, const std::string& /*productID*/) { notFilled("StoreServices::buy_iAP"); }
    virtual void giveItemPurchased(GameRoot&, const std::string& /*productID*/) { notFilled("StoreServices::giveItemPurchased"); }
    virtual void restorePurchases(GameRoot&) { notFilled("StoreServices::restorePurchases"); }
    virtual void giveRestoredProducts(GameRoot&, const std::string& /*productID*/) { notFilled("StoreServices::giveRestoredProducts"); }
    // Whether an offer popup of this kind ("specialOffer", "specialOffer2", the holiday's) may open
    // now, as a link asks it.
    virtual bool offerMayOpen(GameRoot&, std::string_view /*kind*/) {
        notFilled("StoreServices::offerMayOpen");
        return false;
    }

    // Free gold.
    virtual void getFreeGold_facebook(GameRoot&) { notFilled("StoreServices::getFreeGold_facebook"); }
    virtual void getFreeGold_instagram(GameRoot&) { notFilled("StoreServices::getFreeGold_instagram"); }
    virtual void getFreeGold_twitter(GameRoot&) { notFilled("StoreServices::getFreeGold_twitter"); }
    virtual void tellAFriend_popup_reward(GameRoot&) { notFilled("StoreServices::tellAFriend_popup_reward"); }
};

}  // namespace shell
