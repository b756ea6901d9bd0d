// The chests' draw and grant. Every draw is one fresh number of the runtime's random source, taken
// in a fixed order, so a test that forces the draws knows which number fills which field.
#include "events/chests/chest_drop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/core/errors.h"
#include "runtime/core/value.h"
#include "runtime/stage/runtime.h"
#include "shell/economy/economy.h"
#include "shell/game_root.h"
#include "shell/records/weapon_handler.h"

namespace events {

namespace {

// The rifles a parts chest may improve: the last one of the table never gets a part.
constexpr size_t kPartRifles = 10;

void log(const std::string& line) { rt::DiagLog::write("chests: " + line); }

// A whole number from a to b, both included, from one draw.
int32_t drawBetween(int32_t a, int32_t b) {
    const double r = rt::Runtime::current().random().next();
    const auto v = a + static_cast<int32_t>(std::floor(r * (b - a + 1)));
    return v > b ? b : v;
}

using Rifles = std::vector<std::shared_ptr<shell::Weapon>>;

const Rifles& rifles(const shell::GameRoot& root) {
    static const Rifles none;
    return root.wpnObjectArray ? *root.wpnObjectArray : none;
}

shell::Weapon* rifleAt(const shell::GameRoot& root, int32_t id) {
    const Rifles& list = rifles(root);
    if (id < 0 || static_cast<size_t>(id) >= list.size()) return nullptr;
    return list[static_cast<size_t>(id)].get();
}

template <class W>
auto partLevelOf(W& w, int32_t partID) -> decltype(&w.stock_lvl) {
    switch (partID) {
        case 1: return &w.stock_lvl;
        case 2: return &w.frame_lvl;
        case 3: return &w.scope_lvl;
        case 4: return &w.mag_lvl;
        default: return nullptr;
    }
}

struct Stock {
    int32_t* amount;
    int32_t* max;
};

std::optional<Stock> powerUpStock(shell::GameRoot& root, int32_t powerUpID) {
    switch (powerUpID) {
        case 1: return Stock{&root.spotter_ammo, &root.spotter_ammo_max};
        case 2: return Stock{&root.power_ammo, &root.power_ammo_max};
        case 3: return Stock{&root.breath_ammo, &root.breath_ammo_max};
        default: return std::nullopt;
    }
}

void drawPartsChest(shell::GameRoot& root, int32_t dropLevel, ChestDrop& drop) {
    const Rifles& list = rifles(root);
    std::vector<int32_t> eligible;
    for (size_t i = 0; i < list.size() && i < kPartRifles; ++i)
        if (list[i] && list[i]->owned) eligible.push_back(static_cast<int32_t>(i));
    // The draw is taken even with nothing eligible, so the later draws keep their places.
    const int32_t k = drawBetween(0, std::max<int32_t>(static_cast<int32_t>(eligible.size()) - 1, 0));
    drop.wpnID = eligible.empty() ? 0 : eligible[static_cast<size_t>(k)];
    drop.partID = drawBetween(1, 4);
    drop.partLevel = dropLevel;
    const shell::Weapon* rifle = rifleAt(root, *drop.wpnID);
    drop.wpnName = rifle ? rifle->name : "";
    drop.ic_id = drop.wpnName + " " + std::string(partName(*drop.partID));
    drop.money = drawBetween(2000, 9999);
    drop.powerUpID = drawBetween(1, 3);
    drop.powerUpAmount = kPartsChestPowerUps;
    if (rifle) {
        const int32_t* level = partLevelOf(*rifle, *drop.partID);
        if (level && *level >= dropLevel) {
            // A part the rifle has already is paid out in bucks.
            drop.alreadyOwn = true;
            drop.money += drawBetween(2000, 6999);
        }
    }
}

void drawFullChest(shell::GameRoot& root, ChestDrop& drop) {
    const auto size = static_cast<int32_t>(rifles(root).size());
    int32_t best = 0;
    for (int32_t i = size - 1; i >= 0; --i)
        if (const shell::Weapon* w = rifleAt(root, i); w && w->owned) {
            best = i;
            break;
        }
    const int32_t lowest = best + 1;
    const double r = rt::Runtime::current().random().next();
    int32_t id = lowest + static_cast<int32_t>(std::floor(r * (size - lowest)));
    // The best rifle owned is the last one: the chest holds it again.
    if (id > size - 1) id = size - 1;
    drop.wpnID = id;
    const shell::Weapon* rifle = rifleAt(root, id);
    drop.wpnName = rifle ? rifle->name : "";
    const double value = static_cast<double>(root.chestFullWeaponPrice) * root.bucksPerGoldRate;
    const double compensation = rifle && value - rifle->price > 0 ? value - rifle->price : 0;
    drop.money = rt::toInt32(drawBetween(8000, 12999) + compensation);
    drop.powerUpID = drawBetween(1, 3);
    drop.powerUpAmount = kFullChestPowerUps;
}

}  // namespace

std::string_view partName(int32_t partID) {
    static constexpr std::array<std::string_view, 4> names{"Stock", "Frame", "Scope", "Mag"};
    return partID >= 1 && partID <= 4 ? names[static_cast<size_t>(partID - 1)] : std::string_view{};
}

ChestDrop chestDrop_calculation(shell::GameRoot& root, int32_t dropLevel, std::string_view type) {
    ChestDrop drop;
    drop.chestType = std::string(type);
    if (type == "parts") drawPartsChest(root, dropLevel, drop);
    else if (type == "full") drawFullChest(root, drop);
    else log("no chest of type \"" + drop.chestType + "\"");
    return drop;
}

void givePart(shell::GameRoot& root, const ChestDrop& drop) {
    if (drop.chestType != "parts" && drop.chestType != "full") {
        log("nothing to give from a chest of type \"" + drop.chestType + "\"");
        return;
    }
    shell::Weapon* rifle = drop.wpnID ? rifleAt(root, *drop.wpnID) : nullptr;
    if (!rifle) log("no rifle " + (drop.wpnID ? std::to_string(*drop.wpnID) : std::string("(none)")) + " to give");
    if (drop.partID && rifle) {
        if (int32_t* level = partLevelOf(*rifle, *drop.partID); level && drop.partLevel) *level = *drop.partLevel;
        else log("no part " + std::to_string(*drop.partID) + " to give");
    }
    // The chest does not equip the rifle it gives.
    if (drop.chestType == "full" && rifle) rifle->owned = true;
    shell::economy::earn(root, shell::economy::Currency::Bucks, drop.money, "chest");
    if (drop.powerUpID && drop.powerUpAmount) {
        if (std::optional<Stock> stock = powerUpStock(root, *drop.powerUpID)) {
            // Whatever lies above the maximum is lost, a stock loaded above it included.
            const double sum = static_cast<double>(*stock->amount) + *drop.powerUpAmount;
            *stock->amount = rt::toInt32(sum >= *stock->max ? *stock->max : sum);
        } else {
            log("no power-up " + std::to_string(*drop.powerUpID) + " to give");
        }
    }
    root.saveGame();
}

}  // namespace events
