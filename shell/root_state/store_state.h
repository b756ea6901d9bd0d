// The phone store: the 13 products and what they give, the purchase under way and the transactions
// already granted, the games service, the supporter package and the chest prices.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_STORE_FIELDS(X)              \
    X(iAPon, Flag)                         \
    X(iAPArray, List)                      \
    X(productsLoaded, Flag)                \
    X(iAPPurchaseInProgress, Flag)         \
    X(iAPPurchaseProductID, Text)          \
    X(iAPObjectsArray, List)               \
    X(productIDsArray, List)               \
    X(iAPProduct1, Record)                 \
    X(iAPProduct2, Record)                 \
    X(iAPProduct3, Record)                 \
    X(iAPProduct4, Record)                 \
    X(iAPProduct5, Record)                 \
    X(iAPProduct6, Record)                 \
    X(iAPSpecial1, Record)                 \
    X(iAPSpecial2, Record)                 \
    X(iAPPackage1, Record)                 \
    X(iAPPackage2, Record)                 \
    X(iAPPackage3, Record)                 \
    X(iAPPackage4, Record)                 \
    X(iAPHolidaySpecial, Record)           \
    X(iAP_goldArray, List)                 \
    X(StoreKitAvailable, Flag)             \
    X(inAppBillingAvailable, Flag)         \
    X(goldPerDollar_baseline, Int)         \
    X(goldPerCurrency_baseline, Real)      \
    X(transactionID, Text)                 \
    X(GOOGLE_PLAY_INAPP_BILLING_KEY, Text) \
    X(GameServicesAvailable, Text)         \
    X(leaderBoardsIDObjectArray, List)     \
    X(grantedTransactionIds, List)         \
    X(supporter, Flag)                     \
    X(supporter_bonus_xp, Real)            \
    X(supporter_bonus_money, Real)         \
    X(chestPartsPrice, Int)                \
    X(chestPartsPrice_purchase, Int)       \
    X(chestFullWeaponPrice, Int)           \
    X(chestPartsFirstTime, Flag)           \
    X(giveRewardTimeout, Untyped)

namespace shell {

// Holds data only; a new store field belongs in the list above, since a member declared directly
// here would not be reachable by name.
struct StoreState {
    SHELL_STORE_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
