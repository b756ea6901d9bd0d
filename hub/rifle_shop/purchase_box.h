// The rifle shop's confirmation box (`popup_confirmation`, the screen's `popup_confirm`): it names
// the item, shows its price in the currency of the button that opened it, pays on BUY or sends the
// player to the shortage popups, and closes on BUY and CANCEL. Each opening captures the item it
// shows, and the root's `purchaseSuccess` grants exactly that item, however late it completes.
#pragma once

#include <cstdint>
#include <string>

#include "hub/rifle_shop/rifle_parts.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/popups/reward_screens.h"

namespace hub {

class screen_weapons;

// What one opening of the box sells.
struct PurchaseItem {
    bool wholeRifle = false;  // a rifle ("wpn"), else one part level of `rifle`
    int32_t rifle = 0;        // the rifle bought, or whose part rises
    Part part = Part::Stock;
    int32_t level = 0;        // the part level bought
    int32_t price = 0;        // in the currency below
    bool inGold = false;
    std::string infoText;     // the item's name on the box
    std::string activeBtn;    // the row button of a rifle, by name
};

class popup_confirmation : public rt::Clip, public shell::PurchaseBox {
public:
    static constexpr const char* kClass = "popup_confirmation";
    popup_confirmation();
    ~popup_confirmation() override;

    // Halts on the item's kind, fills the panel, wires BUY and CANCEL, opens the panel and installs
    // the item's action as the root's `purchaseSuccess`; the root's purchase box is this one.
    void show(const PurchaseItem& item);
    // BUY: pays and completes, or opens "noGold" / "noBucks"; closes in every case.
    void attemptPurchase();
    // Completes the purchase: the action, the save, the stats, the glow, the bar, the rifle view,
    // and both buy buttons hidden. "noBucks" calls it after it took gold for the missing bucks.
    void purchaseSuccessFunctions(bool buyWBucks, int32_t amount) override;
    // CANCEL: closes, nothing paid.
    void exit_confirm();
    void cleanUpConfirmBox();

    bool isOpen() const { return currentFrame() > 1; }
    const PurchaseItem& item() const { return item_; }
    size_t ownedCount() const { return own_.ownedCount(); }

private:
    screen_weapons* screen();
    rt::Owner own_;
    PurchaseItem item_;
};

void registerPurchaseBox();

}  // namespace hub
