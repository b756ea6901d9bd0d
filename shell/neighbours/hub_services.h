// What the shell asks of the hub screens and the rifle shop: the code of the frames of scene "Game",
// the way back to the safehouse and its clean-up, the city-map stats and ticker, and the board, shop
// and purchase operations the shell's popups call. Every operation does nothing here (a developer
// build logs it once); the hub fills them in its own class.
#pragma once

#include <cstdint>

#include "shell/neighbours/not_filled.h"

namespace shell {

class GameRoot;

class HubServices {
public:
    virtual ~HubServices() = default;

    // Frames of scene "Game". The entry step runs at every entry and must let the timeline play on
    // into "safehouse"; the root has stopped on the other three before it calls in.
    virtual void gameEntry(GameRoot&) { notFilled("HubServices::gameEntry"); }  // frame 1 of "Game"
    virtual void safehouse(GameRoot&) { notFilled("HubServices::safehouse"); }
    virtual void worldMap(GameRoot&) { notFilled("HubServices::worldMap"); }   // the city map
    virtual void weapons(GameRoot&) { notFilled("HubServices::weapons"); }    // the rifle shop
    // The way back to the safehouse from the hub's other screens, and the safehouse's clean-up that
    // runs before the root leaves it for one of them.
    virtual void goSafehouse(GameRoot&) { notFilled("HubServices::goSafehouse"); }
    virtual void cleanUpSafehouse(GameRoot&) { notFilled("HubServices::cleanUpSafehouse"); }

    // The rifles' stats on the city screens, and the city map's ticker.
    virtual void calcWeaponStatsCity(GameRoot&) { notFilled("HubServices::calcWeaponStatsCity"); }
    virtual void map_ticker(GameRoot&) { notFilled("HubServices::map_ticker"); }

    // The city map and its mission board.
    virtual void goDealer(GameRoot&, int32_t /*dealerID*/) { notFilled("HubServices::goDealer"); }
    virtual void viewMission(GameRoot&, int32_t /*dealerID*/, int32_t /*viewID*/) { notFilled("HubServices::viewMission"); }
    virtual void switchMissionLeft(GameRoot&) { notFilled("HubServices::switchMissionLeft"); }
    virtual void setupMissionData(GameRoot&) { notFilled("HubServices::setupMissionData"); }
    virtual void nextDealerLevel(GameRoot&, int32_t /*dealerID*/) { notFilled("HubServices::nextDealerLevel"); }
    virtual void cityMapButtonTrigger(GameRoot&) { notFilled("HubServices::cityMapButtonTrigger"); }
    virtual void animateInfoBoard(GameRoot&) { notFilled("HubServices::animateInfoBoard"); }
    virtual void closeInfoBoard_func(GameRoot&) { notFilled("HubServices::closeInfoBoard_func"); }
    virtual void startMission(GameRoot&) { notFilled("HubServices::startMission"); }
    // The city map's buttons back on their rest frame.
    virtual void resetAllBtns(GameRoot&) { notFilled("HubServices::resetAllBtns"); }
    // The board's three difficulty warnings for the selected mission's distance.
    virtual void calcAndShowWarnings(GameRoot&) { notFilled("HubServices::calcAndShowWarnings"); }

    // The rifle shop.
    virtual void previewWeapon(GameRoot&) { notFilled("HubServices::previewWeapon"); }
    virtual void equipItemExecute(GameRoot&) { notFilled("HubServices::equipItemExecute"); }
    virtual void stockSelect(GameRoot&) { notFilled("HubServices::stockSelect"); }
    virtual void frameSelect(GameRoot&) { notFilled("HubServices::frameSelect"); }
    virtual void scopeSelect(GameRoot&) { notFilled("HubServices::scopeSelect"); }
    virtual void magSelect(GameRoot&) { notFilled("HubServices::magSelect"); }
    virtual void adjustEquipPurchaseBtns(GameRoot&) { notFilled("HubServices::adjustEquipPurchaseBtns"); }
    virtual void attemptPurchase(GameRoot&) { notFilled("HubServices::attemptPurchase"); }
    // Grants what the purchase box was selling, saves, and refreshes the shop.
    virtual void purchaseSuccessFunctions(GameRoot&, bool /*buyWBucks*/, int32_t /*amount*/) { notFilled("HubServices::purchaseSuccessFunctions"); }
    // The shop: its packages page marks a package just granted, while that page shows.
    virtual void viewiAPPackages(GameRoot&) { notFilled("HubServices::viewiAPPackages"); }
};

}  // namespace shell
