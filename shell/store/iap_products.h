// The 13 in-app products: their records on the root, the store's own list of them with its prices,
// the value label of the gold packs and the store campaign's window. The purchases themselves are
// purchases.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/value.h"
#include "runtime/services/billing.h"

namespace shell {

class GameRoot;

namespace iap {
inline constexpr const char* kGoldBars = "com.quenmar.hlv.goldbars";
inline constexpr const char* kPileOfBars = "com.quenmar.hlv.pileofbars";
inline constexpr const char* kCaseOfGold = "com.quenmar.hlv.caseofgold1";
inline constexpr const char* kBagOfGold = "com.quenmar.hlv.bagofgold";
inline constexpr const char* kTrunkOfGold = "com.quenmar.hlv.trunkofgold";
inline constexpr const char* kVaultOfGold = "com.quenmar.hlv.vaultofgold";
inline constexpr const char* kSpecialOffer1 = "com.quenmar.hlv.specialoffer";
inline constexpr const char* kSpecialOffer2 = "com.quenmar.hlv.specialoffer2";
inline constexpr const char* kPackage1 = "com.quenmar.hlv.packages1";
inline constexpr const char* kPackage2 = "com.quenmar.hlv.packages2";
inline constexpr const char* kPackage3 = "com.quenmar.hlv.packages3";
inline constexpr const char* kSupporterPackage = "com.quenmar.hlv.packages4";
inline constexpr const char* kHolidaySpecial = "com.quenmar.hlv.holidaySpecial";

// Store texts longer than this are cut (at a character boundary) before anything shows them.
inline constexpr size_t kMaxStoreTextBytes = 256;
}  // namespace iap

// One product record (a `ProductRecord` on the root) read back.
struct ProductInfo {
    std::string id;
    std::string name;
    int32_t amount = 0;
    bool consumable = true;
    double priceInDollars = 0;
    bool campaign = false;
};

// The 13 products as a store lists them at their reference prices in dollars, titled by name: the
// headless store's catalogue.
std::vector<rt::StoreProductInfo> referenceStoreProducts();

// Rebuilds the 13 records, iAPObjectsArray and productIDsArray from iAP_goldArray and the six
// campaign flags as they stand.
void setiAPProducts(GameRoot& root);

// The record with that id in iAPObjectsArray; none for an id of no product.
std::optional<ProductInfo> productRecord(const GameRoot& root, std::string_view productID);
// Whether the id is one of the six gold packs (the first six records).
bool isGoldPack(const GameRoot& root, std::string_view productID);

// The store's list: each product of an answer appended to iAPArray, which stays ordered by price.
// Ids of no product and prices below 0 or not finite are dropped; texts are cut to their cap.
void addStoreProducts(GameRoot& root, const std::vector<rt::StoreProductInfo>& products);
// The first entry of iAPArray with that id.
const rt::Record* storeProduct(const GameRoot& root, std::string_view productID);
bool checkIfproductIsAvailable(const GameRoot& root, std::string_view id);
// Empties the store's list and asks the store again (once billing is set up).
void reloadiAPProducts(GameRoot& root);

// Gold per unit of store currency of the first gold pack, into goldPerCurrency_baseline (left
// unset when the store lists no usable price for it).
void calcGPC_baseline(GameRoot& root);
// The value label of a gold pack: "25% " and the text of "l120", or empty.
std::string iap_value_extra(GameRoot& root, std::string_view productID);

// Starts the store campaign when the server time lies strictly inside its window.
void iapCampaignCheck(GameRoot& root);

}  // namespace shell
