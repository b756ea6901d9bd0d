// The shop's small clips: the gold, package, chest and free-gold buttons, the board with its
// "GET IT", the lists' own labels and the two blocks. Each writes its texts when its frame shows;
// the gold and package buttons wait on "processing" until the purchase under way ends.
#pragma once

#include <functional>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {
class GameRoot;
}

namespace hub {

// A clip that writes its texts once it can reach the root: at its frame, or when it is added.
class ShopLabelClip : public rt::Clip {
protected:
    shell::GameRoot* gameRoot();
    // Runs `write` now when the root is reachable, and again at every arrival on the stage.
    void writeWhenShown(std::function<void(shell::GameRoot&)> write);
    rt::Owner own_;
};

// A gold or package button: on "processing" it watches the purchase flag every frame and returns
// to its first frame once the flag clears; taken off the stage it stops watching.
class WaitingShopButton : public ShopLabelClip {
public:
    static constexpr int kProcessingFrame = 2;
    WaitingShopButton();
    bool waiting() const { return own_.ownedCount() > 0; }

private:
    void startWait();
};

class iAP_btn : public WaitingShopButton {
public:
    static constexpr const char* kClass = "iAP_btn";
};
class iAP_btn_Packages : public WaitingShopButton {
public:
    static constexpr const char* kClass = "iAP_btn_Packages";
};

// The rifle-part chest's button: its price is the chest's in gold.
class iAP_btn_chest : public ShopLabelClip {
public:
    static constexpr const char* kClass = "iAP_btn_chest";
    iAP_btn_chest();
};

// A social button: back on its first frame its title reads "Unavailable..." again.
class iAP_btn_freeGold : public ShopLabelClip {
public:
    static constexpr const char* kClass = "iAP_btn_freeGold";
    static constexpr int kProcessingFrame = 2;
    iAP_btn_freeGold();
};

// A clip whose fields take one string-table text (the board, the lists' label, the blocks).
class KeyedLabel : public ShopLabelClip {
public:
    KeyedLabel(const char* key, bool both);
};

// The packages list: each tap on its info button flips the chest button between its picture and
// its contents, for as long as the list exists.
class holder_iap_packages : public rt::Clip {
public:
    static constexpr const char* kClass = "holder_iap_packages";
    holder_iap_packages();
    void showInfo();

private:
    rt::Owner own_;
};

void registerShopButtons();
void unregisterShopButtons();

}  // namespace hub
