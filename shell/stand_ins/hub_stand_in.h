// The hub screens as far as the shell draws them, until the hub's own screens take their place: the
// safehouse's arrival (its lists of flying icons, the daily bonus that is due, its buttons), a back
// button to the safehouse on the city map, the rifle shop's entries, and a profile with a back button.
#pragma once

#include "hub/rifle_shop/rifle_shop.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/neighbours/hub_services.h"

namespace shell {

class HubStandIn : public HubServices {
public:
    // The entry step of scene "Game": the tutorial check, then the cutscene trigger (neither when
    // the build skips them); then the timeline plays on into "safehouse".
    void gameEntry(GameRoot& root) override;
    void safehouse(GameRoot& root) override;
    void worldMap(GameRoot& root) override;
    void weapons(GameRoot& root) override;
    // The back buttons' way: the screen's own listeners end, then the jump.
    void goSafehouse(GameRoot& root) override;
    void cleanUpSafehouse(GameRoot& root) override;
    // The rifle shop's entries, handed to the shop (the hub's own class takes them over).
    void previewWeapon(GameRoot& root) override { rifleShop_.previewWeapon(root); }
    void equipItemExecute(GameRoot& root) override { rifleShop_.equipItemExecute(root); }
    void stockSelect(GameRoot& root) override { rifleShop_.stockSelect(root); }
    void frameSelect(GameRoot& root) override { rifleShop_.frameSelect(root); }
    void scopeSelect(GameRoot& root) override { rifleShop_.scopeSelect(root); }
    void magSelect(GameRoot& root) override { rifleShop_.magSelect(root); }
    void adjustEquipPurchaseBtns(GameRoot& root) override { rifleShop_.adjustEquipPurchaseBtns(root); }
    void attemptPurchase(GameRoot& root) override { rifleShop_.attemptPurchase(root); }
    void purchaseSuccessFunctions(GameRoot& root, bool buyWBucks, int32_t amount) override {
        rifleShop_.purchaseSuccessFunctions(root, buyWBucks, amount);
    }

private:
    // Wires the back button of the screen shown; its clean-up goes with the jump.
    void backToSafehouse(GameRoot& root);
    rt::Owner screen_;
    hub::RifleShop rifleShop_;
};

// The safehouse arrival's part that the shell owns, in the order of the arrival: new lists for the
// flying icons, the holiday offer, the daily-bonus popup while a bonus is due, then the buttons.
void safehouseArrival(GameRoot& root);

// The profile screen "screen_profile": closed on frame 1, open on its frame "profile".
class ProfileStandIn : public rt::Clip {
public:
    static constexpr const char* kClass = "screen_profile";
    ProfileStandIn();

private:
    rt::Owner own_;
};

void registerHubStandInClasses();

}  // namespace shell
