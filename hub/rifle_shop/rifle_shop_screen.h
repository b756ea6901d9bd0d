// The rifle shop `screen_weapons` (the root's `screens_weapons` on "weapons"): its landing (the
// equipped rifle and its stats, PACKAGES, UPGRADES, ARSENAL and back), the part upgrades
// ("upgrades") and the rifle list ("arsenal"), the clean-ups between them and the glow after a
// purchase. Each inner row is a drag list made after the row is filled.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hub/rifle_shop/rifle_parts.h"
#include "hub/rifle_shop/stats_panel.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/ui/drag_scroll_list.h"

namespace shell {
class GameRoot;
}

namespace hub {

class popup_confirmation;

class screen_weapons : public rt::Clip {
public:
    static constexpr const char* kClass = "screen_weapons";
    static constexpr int32_t kButtonSpacing = 300;
    // The frames of the states labelled "upgrades" and "arsenal".
    static constexpr int kUpgradesFrame = 2;
    static constexpr int kArsenalFrame = 3;

    screen_weapons();
    ~screen_weapons() override;

    // The landing and its ways on.
    void landingEntry();
    void goPackages();
    void goUpgrades();
    void goArsenal();
    void goBackFromWpnDesk();
    void goBackFromUpgrades();
    void goMainWpnsDesk();
    void cleanUpWpnDesk_landing();
    void cleanUpWpns_Upgrades();
    void cleanUpWpnsDesk_arsenal();
    // The way out to the safehouse from any state: its clean-up, then the landing's.
    void cleanUpForSafehouse();
    void upgradeAnimation();
    void upgradeAnimationComplete();

    // The stats panel and the rifle view.
    void calcWeaponStats();
    void updateUIwithStats();
    void simulateUIwithStats();
    void previewWeapon();

    // Part upgrades.
    void upgradesEntry();
    void choosePart(Part p);       // stockUpgradeSelect and the others
    void selectPart(Part p);       // stockSelect and the others
    void stockSelect() { selectPart(Part::Stock); }
    void frameSelect() { selectPart(Part::Frame); }
    void scopeSelect() { selectPart(Part::Scope); }
    void magSelect() { selectPart(Part::Mag); }
    void purchasePart(Part p, bool withGold);
    void resetValSimToEquipped();

    // The arsenal.
    void arsenalEntry();
    void goMyBtn(int32_t id);
    void adjustEquipPurchaseBtns();
    void purchaseItem(bool withGold);
    void equipItem();
    // Equips rifle `id` (the chosen one when none is named) and saves.
    void equipItemExecute(std::optional<int32_t> id = std::nullopt);

    popup_confirmation* box();
    shell::DragScrollList* list() { return list_.get(); }
    StatsPanel& stats() { return stats_; }
    // What the screen still owns (listeners, timers, tweens, a list), for tests of the clean-ups.
    size_t ownedCount() const;
    bool upgradeTimerPending() const { return animTimer_.ownedCount() > 0; }

    // Part upgrades' fields.
    int32_t wpnEqId = 0;
    int32_t stock_lvl = 1, frame_lvl = 1, scope_lvl = 1, mag_lvl = 1;
    int32_t leveltobebought = 0;
    int32_t upgradePrice = 0;
    int32_t upgradeGoldPrice = 0;
    int32_t max_partLvl_toBeBought = 4;
    int32_t max_partLvl_preview = 4;
    // The arsenal's chosen rifle, by its button's name.
    std::string wpnID = "0";
    int32_t numberOfWpns = 0;
    // What the confirmation box shows.
    int32_t itemPrice = 0;
    std::string currencyUsed;
    std::string infoText;

private:
    friend class popup_confirmation;
    shell::GameRoot* gameRoot();
    rt::Container* panel();
    rt::Clip* rifleView();
    // On a tall phone ("iPhoneX"): the state's back button at the root's iPhoneX_backBtn_x from the
    // stage centre, and the rifle, the stats panel and the buy buttons spread into the wider screen.
    void tallLayout();
    void simplifyVarNames();
    void purchase_btn_adjustments_maxedOut();
    void resetPurchaseEventListener();
    void makeList();
    void dropList();
    void setPriceTexts(rt::DisplayObject* button, const std::string& text);
    int32_t chosenRifle() const;
    void onClick(rt::DisplayObject* target, const char* key, std::function<void()> fn);

    StatsPanel stats_;
    rt::Owner landing_;    // the landing's four buttons
    rt::Owner state_;      // an inner state's buttons
    rt::Owner anim_;       // the glow's tweens
    rt::Owner animTimer_;  // the glow's end, cancelled only by the landing's clean-up
    std::unique_ptr<shell::DragScrollList> list_;
    std::optional<Part> chosen_;
    double viewX_ = 0;     // where the rifle view rests in the state shown
};

screen_weapons* rifleShopOf(shell::GameRoot& root);

void registerRifleShopScreen();

}  // namespace hub
