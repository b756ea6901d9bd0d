// The hub's screens as the root's hub neighbour: the entry of scene "Game", the safehouse, the city
// map with its mission board, the rifle shop and the way back to the safehouse.
#pragma once

#include <cstdint>

#include "hub/city_map.h"
#include "hub/rifle_shop/rifle_shop.h"
#include "hub/safehouse.h"
#include "hub/shop/shop.h"
#include "runtime/stage/owner.h"
#include "shell/neighbours/hub_services.h"

namespace hub {

class Hub : public shell::HubServices {
public:
    Hub();

    void gameEntry(shell::GameRoot& root) override;
    void safehouse(shell::GameRoot& root) override;
    void worldMap(shell::GameRoot& root) override;
    // The rifle shop: its root step; the shop's operations below go to the screen shown.
    void weapons(shell::GameRoot& root) override;
    // From the city map or the shop: that screen's clean-up, then the safehouse.
    void goSafehouse(shell::GameRoot& root) override;
    void cleanUpSafehouse(shell::GameRoot& root) override;

    void calcWeaponStatsCity(shell::GameRoot& root) override;
    void map_ticker(shell::GameRoot& root) override;

    void goDealer(shell::GameRoot& root, int32_t dealerID) override;
    void viewMission(shell::GameRoot& root, int32_t dealerID, int32_t viewID) override;
    void switchMissionLeft(shell::GameRoot& root) override;
    void setupMissionData(shell::GameRoot& root) override;
    void nextDealerLevel(shell::GameRoot& root, int32_t dealerID) override;
    void cityMapButtonTrigger(shell::GameRoot& root) override;
    void animateInfoBoard(shell::GameRoot& root) override;
    void closeInfoBoard_func(shell::GameRoot& root) override;
    void startMission(shell::GameRoot& root) override;
    void resetAllBtns(shell::GameRoot& root) override;
    void calcAndShowWarnings(shell::GameRoot& root) override;

    void previewWeapon(shell::GameRoot& root) override { rifleShop_.previewWeapon(root); }
    void equipItemExecute(shell::GameRoot& root) override { rifleShop_.equipItemExecute(root); }
    void stockSelect(shell::GameRoot& root) override { rifleShop_.stockSelect(root); }
    void frameSelect(shell::GameRoot& root) override { rifleShop_.frameSelect(root); }
    void scopeSelect(shell::GameRoot& root) override { rifleShop_.scopeSelect(root); }
    void magSelect(shell::GameRoot& root) override { rifleShop_.magSelect(root); }
    void adjustEquipPurchaseBtns(shell::GameRoot& root) override { rifleShop_.adjustEquipPurchaseBtns(root); }
    void attemptPurchase(shell::GameRoot& root) override { rifleShop_.attemptPurchase(root); }
    void purchaseSuccessFunctions(shell::GameRoot& root, bool buyWBucks, int32_t amount) override {
        rifleShop_.purchaseSuccessFunctions(root, buyWBucks, amount);
    }

    // The shop's packages page after a grant.
    void viewiAPPackages(shell::GameRoot& root) override { shop_.viewiAPPackages(root); }

    // The wanted button: the drawn contract as the selected mission, on the board's wanted page.
    // With no drawn place it opens nothing and logs.
    virtual void goWantedMission(shell::GameRoot& root);

    // The screens of this root: each root keeps its own (its owners end with it), so a hub shared
    // by several runs of the game never touches another run's timers or clips.
    CityMap& cityMap(shell::GameRoot& root);
    Safehouse& safehouseScreen(shell::GameRoot& root);
    // Hears each safehouse arrival step by name.
    StepTrace arrivalTrace;

private:
    struct Screens;
    Screens& screens(shell::GameRoot& root);
    // Keeps nothing of its own: each call finds the shop screen the root shows.
    RifleShop rifleShop_;
    Shop shop_;
};

// Binds the hub's clip classes (the antennas' blink, the tutorial holder's stand-in); the app calls
// it with the others.
void registerHubClasses();
void unregisterHubClasses();

}  // namespace hub
