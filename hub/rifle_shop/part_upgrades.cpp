// The rifle shop's "upgrades": the four parts of the equipped rifle, each offering its next level
// for bucks or gold (level 3 previews the unique level 4, which only chests give; level 4 is maxed
// out), previewed on the rifle view and the stats panel and bought through the confirmation box.
#include <algorithm>
#include <string>

#include "hub/rifle_shop/purchase_box.h"
#include "hub/rifle_shop/rifle_shop_screen.h"
#include "runtime/stage/event.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

// Works on the equipped rifle only, whose index is taken once here into wpnEqId and used by the
// methods below. No part is chosen on entry, so the buy buttons stay hidden until a tap reaches
// selectPart.
void screen_weapons::upgradesEntry() {
    shell::GameRoot* root = gameRoot();
    state_.clear();
    if (!root) return;
    wpnEqId = root->wpnInArrayEquippedID;
    leveltobebought = upgradePrice = upgradeGoldPrice = 0;
    // Both limits are 4, but they do different work: the first is compared with the level on
    // offer, the second is the level shown once that offer runs past the top.
    max_partLvl_toBeBought = max_partLvl_preview = 4;
    chosen_.reset();
    onClick(getChildByName("back_btn"), "goBackFromUpgrades", [this] { goBackFromUpgrades(); });
    rt::DisplayObject* row = getChildByName("holder_menu");
    rt::Container* rowBox = row ? row->asContainer() : nullptr;
    // The part is copied into the handler, so each button keeps its own part after the loop has
    // ended.
    for (const PartInfo& p : kParts)
        onClick(rowBox ? rowBox->getChildByName(p.button) : nullptr, "choosePart", [this, part = p.part] { choosePart(part); });
    stop();
    tallLayout();
    root->GATracking_screen("weapon_shop_upgrades");
    for (const char* b : {"purchase_btn", "purchaseWgold_btn"})
        if (rt::DisplayObject* o = getChildByName(b)) o->setVisible(false);
    if (rt::Clip* goldBtn = shell::widgets::clipIn(this, "purchaseWgold_btn")) goldBtn->gotoAndStop(2);
    // Fills the level copies before any tap; purchasePart and resetValSimToEquipped read the
    // copies, not the rifle.
    simplifyVarNames();
    for (const PartInfo& p : kParts)
        if (rt::DisplayObject* b = rowBox ? rowBox->getChildByName(p.button) : nullptr)
            shell::widgets::setKey(*root, b->asContainer(), "name_txt", p.caption, true);
    if (rt::Clip* view = rifleView()) viewX_ = view->x();
    makeList();
}

// Copies the four part levels of the equipped rifle into the screen. The copies do not follow the
// rifle by themselves, so selectPart calls this again before it works out an offer, which also
// covers the call after a purchase. Without a rifle the old copies remain.
void screen_weapons::simplifyVarNames() {
    shell::GameRoot* root = gameRoot();
    shell::Weapon* r = root ? rifleAt(*root, wpnEqId) : nullptr;
    if (!r) return;
    stock_lvl = r->stock_lvl;
    frame_lvl = r->frame_lvl;
    scope_lvl = r->scope_lvl;
    mag_lvl = r->mag_lvl;
}

// Takes back what the previous choice left on the buy buttons: frame 3, if that part was
// previewing the unique level, and the handler that would buy that part.
void screen_weapons::resetPurchaseEventListener() {
    if (shell::GameRoot* root = gameRoot()) root->playSound("selectUpgradeSound");
    if (rt::Clip* b = shell::widgets::clipIn(this, "purchase_btn")) b->gotoAndStop(1);
    if (rt::Clip* b = shell::widgets::clipIn(this, "purchaseWgold_btn")) b->gotoAndStop(2);
    for (const char* b : {"purchase_btn", "purchaseWgold_btn"})
        if (rt::DisplayObject* o = getChildByName(b)) state_.unlisten(*o, rt::events::kClick, "purchasePart");
}

// Order matters here: the previous part's preview and handlers go first, then the new handlers are
// attached, then selectPart works out the level that the rifle view below needs for its frame.
void screen_weapons::choosePart(Part p) {
    previewWeapon();
    resetPurchaseEventListener();
    chosen_ = p;
    // All four parts share the key "purchasePart", so resetPurchaseEventListener can remove the
    // handler without knowing which part set it.
    onClick(getChildByName("purchase_btn"), "purchasePart", [this, p] { purchasePart(p, false); });
    onClick(getChildByName("purchaseWgold_btn"), "purchasePart", [this, p] { purchasePart(p, true); });
    selectPart(p);
    // The part's clip shows level n on frame n. The clamp matters when selectPart found no rifle
    // and left the level at 0, which would be no frame at all.
    if (rt::Clip* view = rifleView())
        if (rt::Clip* c = shell::widgets::clipIn(view, info(p).child)) c->gotoAndStop(std::clamp<int32_t>(leveltobebought, 1, 4));
}

// Writes the same text into both price fields, skipping one the button does not have. The arsenal
// page uses it as well.
void screen_weapons::setPriceTexts(rt::DisplayObject* button, const std::string& text) {
    rt::Container* c = button ? button->asContainer() : nullptr;
    for (const char* name : {"price_txt", "price2_txt"})
        if (rt::TextField* f = shell::widgets::textIn(c, name)) f->setText(text);
}

// Works out the next level of one part, its two prices and the stats it would give. Besides a tap,
// the completion of a part purchase calls it, and the offer then moves on: after level 2 is bought
// it stands at level 3.
void screen_weapons::selectPart(Part p) {
    shell::GameRoot* root = gameRoot();
    shell::Weapon* r = root ? rifleAt(*root, wpnEqId) : nullptr;
    if (!r) return;
    chosen_ = p;
    simplifyVarNames();
    for (const char* b : {"purchase_btn", "purchaseWgold_btn"})
        if (rt::DisplayObject* o = getChildByName(b)) o->setVisible(true);
    // partLevel reads the rifle itself, so a level just granted counts at once.
    leveltobebought = partLevel(*r, p) + 1;
    upgradePrice = partPrice(*r, p, leveltobebought);
    upgradeGoldPrice = partGoldPrice(upgradePrice, root->bucksPerGoldRate);
    setPriceTexts(getChildByName("purchase_btn"), std::to_string(upgradePrice));
    setPriceTexts(getChildByName("purchaseWgold_btn"), std::to_string(upgradeGoldPrice));
    // Must follow the price texts, which it may overwrite, and precede the stats below, which use
    // leveltobebought as an index: for a part at level 4 it brings 5 back to 4.
    purchase_btn_adjustments_maxedOut();
    // Every simulated value returns to the equipped state first, so only the chosen part's stats
    // differ. With the stock at level 1, recoil and stability are read at index 2 while power
    // stays at frame_lvl.
    resetValSimToEquipped();
    const int32_t c = stats_.ui_bar_maxCapIndex;
    switch (p) {
        case Part::Stock:
            root->val_stability_sim = statAt(r->wpn_stabilityArray, leveltobebought);
            root->val_stability_Max = statAt(r->wpn_stabilityArray, c);
            root->val_recoil_sim = statAt(r->wpn_recoilArray, leveltobebought);
            root->val_recoil_Max = statAt(r->wpn_recoilArray, c);
            break;
        case Part::Frame:
            root->val_power_sim = statAt(r->wpn_powerArray, leveltobebought);
            root->val_power_Max = statAt(r->wpn_powerArray, c);
            root->val_firerate_sim = 100 - statAt(r->wpn_firerateArray, leveltobebought);
            break;
        case Part::Scope:
            root->val_maxZoom_sim = statAt(r->wpn_maxZoomArray, leveltobebought);
            root->val_maxZoom_Max = statAt(r->wpn_maxZoomArray, c);
            break;
        case Part::Mag:
            root->val_magSize_sim = statAt(r->wpn_magSizeArray, leveltobebought);
            break;
    }
    simulateUIwithStats();
}

// Handles the top of the scale. A part at level 4 offers 5, above the limit, so the level drops to
// 4 and both buttons read MAXED OUT. A part at level 3 offers exactly 4, so both buttons go to
// frame 3 without a price. Lower offers keep the prices already set.
void screen_weapons::purchase_btn_adjustments_maxedOut() {
    if (leveltobebought > max_partLvl_toBeBought) {
        leveltobebought = max_partLvl_preview;
        setPriceTexts(getChildByName("purchase_btn"), "MAXED OUT");
        setPriceTexts(getChildByName("purchaseWgold_btn"), "MAXED OUT");
    } else if (leveltobebought == max_partLvl_toBeBought) {
        for (const char* b : {"purchase_btn", "purchaseWgold_btn"}) {
            if (rt::Clip* c = shell::widgets::clipIn(this, b)) c->gotoAndStop(3);
            setPriceTexts(getChildByName(b), "");
        }
    }
}

// Puts the simulated values at the equipped rifle's current levels. Bars and texts share one top
// value here, because the rifle previewed is the equipped one; goMyBtn has to keep the two apart.
void screen_weapons::resetValSimToEquipped() {
    shell::GameRoot* root = gameRoot();
    shell::Weapon* r = root ? rifleAt(*root, wpnEqId) : nullptr;
    if (!r) return;
    const int32_t c = stats_.ui_bar_maxCapIndex;
    root->val_power_sim = statAt(r->wpn_powerArray, frame_lvl);
    root->val_power_Max = root->val_power_MaxText = statAt(r->wpn_powerArray, c);
    root->val_recoil_sim = statAt(r->wpn_recoilArray, stock_lvl);
    root->val_recoil_Max = root->val_recoil_MaxText = statAt(r->wpn_recoilArray, c);
    root->val_firerate_sim = 100 - statAt(r->wpn_firerateArray, frame_lvl);
    root->val_stability_sim = statAt(r->wpn_stabilityArray, stock_lvl);
    root->val_stability_Max = root->val_stability_MaxText = statAt(r->wpn_stabilityArray, c);
    root->val_maxZoom_sim = statAt(r->wpn_maxZoomArray, scope_lvl);
    root->val_maxZoom_Max = root->val_maxZoom_MaxText = statAt(r->wpn_maxZoomArray, c);
    root->val_magSize_sim = statAt(r->wpn_magSizeArray, mag_lvl);
}

// Opens the confirmation box for the offer that selectPart prepared, and uses its prices without
// working them out again.
void screen_weapons::purchasePart(Part p, bool withGold) {
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    root->playSound("generalButtonTap");
    // Indexed by the value of the part, so this order has to follow the order of the Part enum.
    const int32_t levels[] = {stock_lvl, frame_lvl, scope_lvl, mag_lvl};
    // The unique item and a maxed-out part are shown, never sold.
    if (levels[static_cast<size_t>(p)] >= 3) return;
    itemPrice = withGold ? upgradeGoldPrice : upgradePrice;
    currencyUsed = withGold ? "Gold" : "Bucks";
    infoText = root->getString(info(p).caption);
    popup_confirmation* b = box();
    if (!b) return;
    PurchaseItem item;
    item.rifle = wpnEqId;
    item.part = p;
    // The level is the target and not a step: the completion assigns it, so running it twice would
    // not raise the part twice.
    item.level = leveltobebought;
    item.price = itemPrice;
    item.inGold = withGold;
    item.infoText = infoText;
    item.activeBtn = info(p).button;
    b->show(item);
}

}  // namespace hub
