// The rifle record and the handler's one way of adding a rifle; the rows themselves are in
// weapon_table.cpp.
#include "shell/records/weapon_handler.h"

#include <utility>

namespace shell {

// Fills a rifle record from one row of values and appends it to the handler's list. createWeapon
// passes its arguments on in the order it got them, and the new record goes to the end of
// wpnsArray, so the order of the calls settles each rifle's id. Part levels and visualName are not
// arguments; their field initialisers start them at 1 and empty. The four price lists have the
// same type, so the compiler would accept two of them swapped.
Weapon::Weapon(std::string name, bool owned, bool equipped, bool lockedFromBeginning, int32_t price,
               const WeaponStatList& power, const WeaponStatList& stability, const WeaponStatList& maxZoom,
               const WeaponStatList& firerate, const WeaponStatList& recoil, const WeaponStatList& magSize,
               const WeaponPriceList& stockPrice, const WeaponPriceList& framePrice,
               const WeaponPriceList& scopePrice, const WeaponPriceList& magPrice)
    : name(std::move(name)),
      owned(owned),
      equipped(equipped),
      lockedFromBeginning(lockedFromBeginning),
      price(price),
      wpn_powerArray(power),
      wpn_stabilityArray(stability),
      wpn_maxZoomArray(maxZoom),
      wpn_firerateArray(firerate),
      wpn_recoilArray(recoil),
      wpn_magSizeArray(magSize),
      framePrice(framePrice),
      stockPrice(stockPrice),
      scopePrice(scopePrice),
      magPrice(magPrice) {}

void WeaponHandler::createWeapon(std::string name, bool owned, bool equipped, bool lockedFromBeginning,
                                 int32_t price, const WeaponStatList& power, const WeaponStatList& stability,
                                 const WeaponStatList& maxZoom, const WeaponStatList& firerate,
                                 const WeaponStatList& recoil, const WeaponStatList& magSize,
                                 const WeaponPriceList& stockPrice, const WeaponPriceList& framePrice,
                                 const WeaponPriceList& scopePrice, const WeaponPriceList& magPrice) {
    // Growing the vector may move its storage, but a pointer to a Weapon stays valid because each
    // record is allocated on its own.
    wpnsArray->push_back(std::make_shared<Weapon>(std::move(name), owned, equipped, lockedFromBeginning,
                                                  price, power, stability, maxZoom, firerate, recoil, magSize,
                                                  stockPrice, framePrice, scopePrice, magPrice));
}

}  // namespace shell
