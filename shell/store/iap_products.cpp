// The product records, the store's price list, the value labels and the campaign window.
#include "shell/store/iap_products.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/stage/runtime.h"
#include "shell/game_root.h"

namespace shell {

namespace {

// The member pointer lets setiAPProducts fill each product's own RootState field in the same loop
// that builds the list, so a new product needs a row here and a field of that type.
struct ProductRow {
    std::optional<rt::Record> RootState::*field;
    const char* id;
    const char* name;
    int goldIndex;  // into iAP_goldArray; -1: no gold
    bool consumable;
    const char* cat;
    double priceInDollars;
    int campaignFlag;  // 1 to 6: iap1_campaign ...; 0: none
};

// Table order is the order of iAPObjectsArray: the six gold packs first.
const std::array<ProductRow, 13>& productRows() {
    static const std::array<ProductRow, 13> rows{{
        {&RootState::iAPProduct1, iap::kGoldBars, "Gold bars", 0, true, "gold", 0.99, 1},
        {&RootState::iAPProduct2, iap::kPileOfBars, "Pile of bars", 1, true, "gold", 4.99, 2},
        {&RootState::iAPProduct3, iap::kCaseOfGold, "Case of gold", 2, true, "gold", 9.99, 3},
        {&RootState::iAPProduct4, iap::kBagOfGold, "Bag of gold", 3, true, "gold", 19.99, 4},
        {&RootState::iAPProduct5, iap::kTrunkOfGold, "Trunk of gold", 4, true, "gold", 49.99, 5},
        {&RootState::iAPProduct6, iap::kVaultOfGold, "Vault of gold", 5, true, "gold", 99.99, 6},
        {&RootState::iAPSpecial1, iap::kSpecialOffer1, "Special offer 001", 6, true, "special_offer", 3.99,
         0},
        {&RootState::iAPSpecial2, iap::kSpecialOffer2, "Special offer 002", 7, true, "special_offer", 19.99,
         0},
        {&RootState::iAPPackage1, iap::kPackage1, "The power pack", 8, true, "package", 9.99, 0},
        {&RootState::iAPPackage2, iap::kPackage2, "The badass bundle", 9, true, "package", 49.99, 0},
        {&RootState::iAPPackage3, iap::kPackage3, "The brutal bundle", 10, true, "package", 19.99, 0},
        {&RootState::iAPPackage4, iap::kSupporterPackage, "Supporter Package", -1, false, "package", 19.99,
         0},
        {&RootState::iAPHolidaySpecial, iap::kHolidaySpecial, "Holiday Special", -1, true, "package", 19.99,
         0},
    }};
    return rows;
}

// 0 falls to the default, so products without a campaign read false. The answer is copied into the
// record by setiAPProducts; a flag that changes later shows in productRecord only after that runs
// again.
bool campaignFlag(const GameRoot& root, int n) {
    switch (n) {
        case 1:
            return root.iap1_campaign;
        case 2:
            return root.iap2_campaign;
        case 3:
            return root.iap3_campaign;
        case 4:
            return root.iap4_campaign;
        case 5:
            return root.iap5_campaign;
        case 6:
            return root.iap6_campaign;
        default:
            return false;
    }
}

// Gives 0 rather than failing for a product without gold, a missing array or one too short for the
// index.
int32_t goldAmount(const GameRoot& root, int index) {
    if (index < 0 || !root.iAP_goldArray || static_cast<size_t>(index) >= root.iAP_goldArray->size())
        return 0;
    return rt::toInt32((*root.iAP_goldArray)[static_cast<size_t>(index)].toNumber());
}

// At most `cap` bytes, never splitting a UTF-8 sequence.
std::string cutText(std::string text, size_t cap) {
    if (text.size() <= cap) return text;
    // text[n] is the first byte to go. While it is a continuation byte the cut lies inside a
    // character, so it moves back: "ab€" is 5 bytes, and with a cap of 4 the cut steps from 4 to 2
    // and leaves "ab".
    size_t n = cap;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text.resize(n);
    return text;
}

// Without productIDsArray every id is refused, so setiAPProducts has to run before
// addStoreProducts can accept anything.
bool isProductId(const GameRoot& root, std::string_view id) {
    if (!root.productIDsArray) return false;
    return std::any_of(root.productIDsArray->begin(), root.productIDsArray->end(),
                       [&](const rt::Value& v) { return v.isText() && v.asText() == id; });
}

// A missing price becomes NaN, which fails the callers' `price > 0` test just as zero does.
double storePrice(const rt::Record& entry) {
    auto it = entry.find("price");
    return it == entry.end() ? std::nan("") : it->second.toNumber();
}

}  // namespace

// Reads the table alone, so it needs neither a GameRoot nor an earlier setiAPProducts.
std::vector<rt::StoreProductInfo> referenceStoreProducts() {
    std::vector<rt::StoreProductInfo> out;
    for (const ProductRow& row : productRows())
        out.push_back({row.id, row.name, "$" + rt::toText(row.priceInDollars), row.priceInDollars});
    return out;
}

void setiAPProducts(GameRoot& root) {
    rt::List records;
    rt::List ids;
    for (const ProductRow& row : productRows()) {
        rt::Record r;
        r["id"] = row.id;
        r["name"] = row.name;
        r["amount"] = goldAmount(root, row.goldIndex);
        r["consumable"] = row.consumable;
        r["cat"] = row.cat;
        r["price_in_dollars"] = row.priceInDollars;
        r["campaign"] = campaignFlag(root, row.campaignFlag);
        // The field takes its value before the move below empties r.
        root.*row.field = r;
        records.emplace_back(std::move(r));
        ids.emplace_back(row.id);
    }
    // Both lists are built aside and replaced whole, so a repeated call refreshes amounts and
    // flags without doubling the entries.
    root.iAPObjectsArray = std::move(records);
    root.productIDsArray = std::move(ids);
}

std::optional<ProductInfo> productRecord(const GameRoot& root, std::string_view productID) {
    if (!root.iAPObjectsArray) return std::nullopt;
    for (const rt::Value& v : *root.iAPObjectsArray) {
        if (!v.isRecord() || v["id"].toText() != productID) continue;
        ProductInfo p;
        p.id = v["id"].toText();
        p.name = v["name"].toText();
        p.amount = rt::toInt32(v["amount"].toNumber());
        p.consumable = v["consumable"].truthy();
        p.priceInDollars = v["price_in_dollars"].toNumber();
        p.campaign = v["campaign"].truthy();
        return p;
    }
    return std::nullopt;
}

bool isGoldPack(const GameRoot& root, std::string_view productID) {
    if (!root.iAPObjectsArray) return false;
    // Membership goes by position, not by "cat" or amount: the special offers at index 6 and 7
    // carry gold but are no gold packs. Reordering the table changes the answer.
    const size_t n = std::min<size_t>(6, root.iAPObjectsArray->size());
    for (size_t i = 0; i < n; ++i)
        if ((*root.iAPObjectsArray)[i]["id"].toText() == productID) return true;
    return false;
}

// Appends to what is already listed; reloadiAPProducts is what empties the list. Adding and
// sorting move entries, so a pointer from storeProduct must not be kept across this call.
void addStoreProducts(GameRoot& root, const std::vector<rt::StoreProductInfo>& products) {
    if (!root.iAPArray) root.iAPArray = rt::List{};
    rt::List& list = *root.iAPArray;
    for (const rt::StoreProductInfo& p : products) {
        // NaN must stay out: it would break the ordering the sort below relies on. A price of 0 is
        // listed, though iap_value_extra gives it no label.
        if (!isProductId(root, p.id) || !std::isfinite(p.price) || p.price < 0) {
            root.log("InAppBilling: product dropped: " + cutText(p.id, iap::kMaxStoreTextBytes));
            continue;
        }
        rt::Record entry;
        entry["id"] = p.id;
        entry["title"] = cutText(p.title, iap::kMaxStoreTextBytes);
        entry["priceString"] = cutText(p.priceString, iap::kMaxStoreTextBytes);
        entry["price"] = p.price;
        list.emplace_back(std::move(entry));
        // Cheapest first; stable, so products at the same price keep the order they arrived in.
        std::stable_sort(list.begin(), list.end(), [](const rt::Value& a, const rt::Value& b) {
            return a["price"].toNumber() < b["price"].toNumber();
        });
    }
}

// The pointer leads into iAPArray and holds only until that list changes; null means the store has
// not listed the product.
const rt::Record* storeProduct(const GameRoot& root, std::string_view productID) {
    if (!root.iAPArray) return nullptr;
    for (const rt::Value& v : *root.iAPArray)
        if (v.isRecord() && v["id"].toText() == productID) return &v.asRecord();
    return nullptr;
}

bool checkIfproductIsAvailable(const GameRoot& root, std::string_view id) {
    return storeProduct(root, id) != nullptr;
}

void reloadiAPProducts(GameRoot& root) {
    // Emptied before any early return, so checkIfproductIsAvailable is false for every product
    // until addStoreProducts fills the list again.
    root.iAPArray = rt::List{};
    rt::Billing* billing = rt::Runtime::current().services().billing;
    // Before set-up succeeded the store has nothing to answer; set-up success asks by itself.
    if (!billing || !root.inAppBillingAvailable || !root.productIDsArray) return;
    std::vector<std::string> ids;
    for (const rt::Value& v : *root.productIDsArray) ids.push_back(v.toText());
    billing->queryProducts(ids);
}

void calcGPC_baseline(GameRoot& root) {
    // Cleared first, so a failed calculation leaves NaN and not the baseline of an earlier price
    // list.
    root.goldPerCurrency_baseline = std::nan("");
    const rt::Record* entry = storeProduct(root, iap::kGoldBars);
    std::optional<ProductInfo> record = productRecord(root, iap::kGoldBars);
    if (!entry || !record) return;
    const double price = storePrice(*entry);
    // The negated test catches NaN as well as zero and below; infinity passes it and needs its own
    // check.
    if (!(price > 0) || !std::isfinite(price)) return;
    root.goldPerCurrency_baseline = record->amount / price;
}

// Compares gold per unit of the store's currency with the gold bars' rate, so the currency cancels
// out. With 100 gold at 1 as baseline, 636 gold at 5 gives 127.2 per unit: 27.2 percent extra, cut
// to 27, rounded to 25.
std::string iap_value_extra(GameRoot& root, std::string_view productID) {
    calcGPC_baseline(root);
    const double baseline = root.goldPerCurrency_baseline;
    const rt::Record* entry = storeProduct(root, productID);
    std::optional<ProductInfo> record = productRecord(root, productID);
    if (!std::isfinite(baseline) || !(baseline > 0) || !entry || !record) return "";
    const double price = storePrice(*entry);
    if (!(price > 0) || !std::isfinite(price)) return "";
    const double extra = (record->amount / price - baseline) / baseline;
    const double percent = std::trunc(extra * 100);
    if (!std::isfinite(percent)) return "";
    // Rounds to the nearest multiple of 5: 27 gives 25, 28 gives 30.
    const double rounded = std::floor(percent / 5 + 0.5) * 5;
    // The smallest label is 10, reached from 8 percent; 7 rounds to 5 and shows nothing. The gold
    // bars themselves come to 0, and a product without gold to -100, so both stay unlabelled.
    if (!(rounded > 5)) return "";
    return rt::toText(rounded) + "% " + root.getString("l120");
}

void iapCampaignCheck(GameRoot& root) {
    const double now = root.serverTimeStamp;
    // A start of 0 means no campaign. Both bounds are exclusive, and outside them the campaign
    // fields keep their values.
    if (root.iap_campaign_startTime == 0 ||
        !(root.iap_campaign_startTime < now && now < root.iap_campaign_endTime))
        return;
    // Taken once per call, not counted down here: with an end of 4600 and a server time of 4000 it
    // is 600.
    root.iap_campaign_currentTime = rt::toInt32(root.iap_campaign_endTime - now);
    root.iap_campaign_active = true;
    root.log("CAMPAIGN ACTIVE: " + rt::toText(root.iap_campaign_startTime) + " - " +
             rt::toText(root.iap_campaign_endTime));
    root.log("Campaign time left: " + std::to_string(root.iap_campaign_currentTime));
    // Asks the store for its prices again; the "campaign" entries of the product records are not
    // rebuilt by this.
    reloadiAPProducts(root);
}

}  // namespace shell
