// The rifle shop as the hub offers it to the shell: the root step "weapons", the way back to the
// safehouse through the shop's clean-ups, and the shop's operations that the shell's popups call,
// each handed to the screen shown; with no shop on screen they do nothing.
#pragma once

#include <cstdint>

namespace shell {
class GameRoot;
}

namespace hub {

class RifleShop {
public:
    // The root step of "weapons" (the root has stopped): the latency watch around it, no purchase
    // pending, the fire-rate scales, and the letterbox hidden on a tall screen.
    void weapons(shell::GameRoot& root);
    // Before the root leaves "weapons" for "safehouse": the state's clean-up, then the landing's.
    void cleanUp(shell::GameRoot& root);

    void previewWeapon(shell::GameRoot& root);
    void equipItemExecute(shell::GameRoot& root);
    void stockSelect(shell::GameRoot& root);
    void frameSelect(shell::GameRoot& root);
    void scopeSelect(shell::GameRoot& root);
    void magSelect(shell::GameRoot& root);
    void adjustEquipPurchaseBtns(shell::GameRoot& root);
    void attemptPurchase(shell::GameRoot& root);
    void purchaseSuccessFunctions(shell::GameRoot& root, bool buyWBucks, int32_t amount);
};

// The shop's clip classes: the screen, the box, the captioned looks and the bubble.
void registerRifleShopClasses();
void unregisterRifleShopClasses();

}  // namespace hub
