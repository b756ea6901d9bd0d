// What the shell asks of the hub screens and the rifle shop: the code of the frames of scene "Game"
// and the board, shop and purchase operations the shell's popups call. Every operation does nothing
// here; the hub fills them in its own class.
#pragma once

#include <cstdint>

namespace shell {

class GameRoot;

class HubServices {
public:
    virtual ~HubServices() = default;

    // Frames of scene "Game". The entry step runs at every entry and must let the timeline play on
    // into "safehouse"; the root has stopped on the other three before it calls in.
    virtual void gameEntry(GameRoot&) {}  // frame 1 of "Game"
    virtual void safehouse(GameRoot&) {}
    virtual void worldMap(GameRoot&) {}   // the city map
    virtual void weapons(GameRoot&) {}    // the rifle shop
    // The way back to the safehouse from the hub's other screens, and the safehouse's clean-up that
    // runs before the root leaves it for one of them.
    virtual void goSafehouse(GameRoot&) {}
    virtual void cleanUpSafehouse(GameRoot&) {}

    // The city map and its mission board.
    virtual void goDealer(GameRoot&, int32_t /*dealerID*/) {}
    virtual void viewMission(GameRoot&, int32_t /*dealerID*/, int32_t /*viewID*/) {}
    virtual void switchMissionLeft(GameRoot&) {}
    virtual void setupMissionData(GameRoot&) {}
    virtual void nextDealerLevel(GameRoot&, int32_t /*dealerID*/) {}
    virtual void cityMapButtonTrigger(GameRoot&) {}
    virtual void animateInfoBoard(GameRoot&) {}
    virtual void closeInfoBoard_func(GameRoot&) {}
    virtual void startMission(GameRoot&) {}

    // The rifle shop.
    virtual void previewWeapon(GameRoot&) {}
    virtual void equipItemExecute(GameRoot&) {}
    virtual void stockSelect(GameRoot&) {}
    virtual void frameSelect(GameRoot&) {}
    virtual void scopeSelect(GameRoot&) {}
    virtual void magSelect(GameRoot&) {}
    virtual void adjustEquipPurchaseBtns(GameRoot&) {}
    virtual void attemptPurchase(GameRoot&) {}
    // Grants what the purchase box was selling, saves, and refreshes the shop.
    virtual void purchaseSuccessFunctions(GameRoot&, bool /*buyWBucks*/, int32_t /*amount*/) {}
};

}  // namespace shell
