// The rifles: one plain record per rifle of the game's balance table, and the handler that builds
// all eleven once per run. A rifle's place in the handler's list is its id everywhere (save rows,
// chests, packages, offers), so the list is built once and never reordered.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shell {

// A stat by part level: entry n (1 to 4) is the stat with that part at level n; entry 0 is 0.
using WeaponStatList = std::array<int32_t, 5>;
// Entry n is the price in bucks of raising the part to level n; entry 0 is 0.
using WeaponPriceList = std::array<int32_t, 4>;

class Weapon {
public:
    // The price lists come stock first, although the record keeps the frame's first: every row of
    // the table is written in this order, so it must not be "tidied" to match the fields.
    Weapon(std::string name, bool owned, bool equipped, bool lockedFromBeginning, int32_t price,
           const WeaponStatList& power, const WeaponStatList& stability, const WeaponStatList& maxZoom,
           const WeaponStatList& firerate, const WeaponStatList& recoil, const WeaponStatList& magSize,
           const WeaponPriceList& stockPrice, const WeaponPriceList& framePrice,
           const WeaponPriceList& scopePrice, const WeaponPriceList& magPrice);

    std::string visualName;  // in the loaded language; "" until the first language load
    std::string name;        // fixed id, also the frame label of the rifle's picture and reticle
    bool owned;
    bool equipped;
    bool lockedFromBeginning;
    int32_t price;
    int32_t stock_lvl = 1;
    int32_t frame_lvl = 1;
    int32_t scope_lvl = 1;
    int32_t mag_lvl = 1;
    WeaponStatList wpn_powerArray;
    WeaponStatList wpn_stabilityArray;
    WeaponStatList wpn_maxZoomArray;
    WeaponStatList wpn_firerateArray;
    WeaponStatList wpn_recoilArray;
    WeaponStatList wpn_magSizeArray;
    WeaponPriceList framePrice;
    WeaponPriceList stockPrice;
    WeaponPriceList scopePrice;
    WeaponPriceList magPrice;
};

class WeaponHandler {
public:
    using WeaponList = std::vector<std::shared_ptr<Weapon>>;

    // Builds the eleven rifles of the table, in table order (the table is weapon_table.cpp).
    WeaponHandler();

    // The root's `wpnObjectArray` is this very list, so a rifle bought or upgraded through either
    // is the same record in both.
    const std::shared_ptr<WeaponList> wpnsArray = std::make_shared<WeaponList>();

private:
    void createWeapon(std::string name, bool owned, bool equipped, bool lockedFromBeginning, int32_t price,
                      const WeaponStatList& power, const WeaponStatList& stability,
                      const WeaponStatList& maxZoom, const WeaponStatList& firerate,
                      const WeaponStatList& recoil, const WeaponStatList& magSize,
                      const WeaponPriceList& stockPrice, const WeaponPriceList& framePrice,
                      const WeaponPriceList& scopePrice, const WeaponPriceList& magPrice);
};

}  // namespace shell
