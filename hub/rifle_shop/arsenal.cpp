// The rifle shop's "arsenal": the eleven rifles in a drag row, each previewed against the equipped
// one on a tap, with the one button that fits it: buy (bucks or gold), EQUIP, EQUIPPED or LOCKED.
#include <charconv>
#include <string>

#include "hub/rifle_shop/purchase_box.h"
#include "hub/rifle_shop/rifle_shop_screen.h"
#include "runtime/core/errors.h"
#include "runtime/stage/container.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/records/root_weapons.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

namespace {

// Zero colour multipliers turn a pixel such as (200, 120, 40) black, while the alpha multiplier is
// left as constructed, so a locked rifle shows its outline and none of its detail.
rt::ColorTransform silhouette() {
    rt::ColorTransform c;
    c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 0;
    return c;
}

}  // namespace

// Accepts wpnID only when the whole text is one number: "7" gives 7, but "7a" stops before the end
// and gives -1. Callers hand the result to rifleAt and test the pointer they get back.
int32_t screen_weapons::chosenRifle() const {
    int32_t id = -1;
    const char* end = wpnID.data() + wpnID.size();
    auto [p, ec] = std::from_chars(wpnID.data(), end, id);
    return ec == std::errc() && p == end ? id : -1;
}

// Sets the page up with the equipped rifle as the first choice, then builds one row button per
// entry of the root's rifle array. The row is rebuilt on each entry, so the owned marks and locks
// are those of that moment.
void screen_weapons::arsenalEntry() {
    shell::GameRoot* root = gameRoot();
    // Cleared before the root is checked and before anything is wired, so the listeners below are
    // the only ones state_ holds for this page.
    state_.clear();
    if (!root) return;
    // Set before adjustEquipPurchaseBtns runs below, since that method finds its rifle through
    // wpnID.
    wpnID = std::to_string(root->wpnInArrayEquippedID);
    // A root without a rifle array counts as zero rifles, which keeps the loop below from touching
    // the array.
    numberOfWpns = root->wpnObjectArray ? static_cast<int32_t>(root->wpnObjectArray->size()) : 0;
    onClick(getChildByName("back_btn"), "goMainWpnsDesk", [this] { goMainWpnsDesk(); });
    onClick(getChildByName("purchase_btn"), "purchaseItem", [this] { purchaseItem(false); });
    onClick(getChildByName("purchaseWgold_btn"), "purchaseItem", [this] { purchaseItem(true); });
    stop();
    tallLayout();
    root->GATracking_screen("weapon_shop_arsenal");
    adjustEquipPurchaseBtns();
    // The gold button rests on frame 2 and the bucks button on frame 1; the upgrades page puts
    // both on frame 3 for the unique level.
    if (rt::Clip* goldBtn = shell::widgets::clipIn(this, "purchaseWgold_btn")) goldBtn->gotoAndStop(2);
    rt::DisplayObject* rowObject = getChildByName("holder_menu");
    rt::Container* row = rowObject ? rowObject->asContainer() : nullptr;
    if (row) {
        row->removeChildren();
        for (int32_t i = 0; i < numberOfWpns; ++i) {
            const shell::Weapon& w = *(*root->wpnObjectArray)[static_cast<size_t>(i)];
            std::shared_ptr<rt::Clip> btn = rt::Runtime::current().instantiate("btn_arsenalWpn");
            // When the button class cannot be instantiated the row ends here, keeping the buttons
            // already added.
            if (!btn) break;
            // The name has to be the array index: purchaseItem passes wpnID on as activeBtn, and
            // the purchase's completion looks the button up by that name to turn its owned mark.
            btn->setName(std::to_string(i));
            btn->setX(kButtonSpacing * i);
            row->addChild(btn);
            shell::widgets::setText(*root, btn.get(), "name_txt", w.visualName, true);
            if (rt::Clip* owned = shell::widgets::clipIn(btn.get(), "ic_owned")) owned->gotoAndStop(w.owned ? "true" : "false");
            if (rt::Clip* pic = shell::widgets::clipIn(btn.get(), "wpn_pic")) showRifle(*pic, w);
            if (w.lockedFromBeginning)
                if (rt::DisplayObject* lock = btn->getChildByName("ic_lock")) lock->setVisible(true);
            // The index is captured by value, because the click comes long after the loop variable
            // is gone.
            onClick(btn.get(), "goMyBtn", [this, i] { goMyBtn(i); });
        }
    }
    if (rt::Clip* view = rifleView()) viewX_ = view->x();
    makeList();
}

// Previews a rifle without equipping it: only wpnID, the view and the root's simulated values
// change. It needs the equipped rifle as well, whose top values set the scale of the bars.
void screen_weapons::goMyBtn(int32_t id) {
    shell::GameRoot* root = gameRoot();
    shell::Weapon* w = root ? rifleAt(*root, id) : nullptr;
    shell::Weapon* eq = root ? equippedRifle(*root) : nullptr;
    if (!w || !eq) {
        rt::DiagLog::write("rifle shop: no rifle " + std::to_string(id));
        return;
    }
    root->playSound("selectWeaponSound");
    // Has to come before adjustEquipPurchaseBtns at the end, which reads the choice back from
    // wpnID.
    wpnID = std::to_string(id);
    if (rt::Clip* view = rifleView()) {
        // The plain transform is set for an unlocked rifle too, otherwise the view would stay
        // black after a locked one was previewed.
        view->setColorTransform(w->lockedFromBeginning ? silhouette() : rt::ColorTransform{});
        showRifle(*view, *w);
    }
    const int32_t c = stats_.ui_bar_maxCapIndex;
    root->val_power_sim = statAt(w->wpn_powerArray, w->frame_lvl);
    root->val_recoil_sim = statAt(w->wpn_recoilArray, w->stock_lvl);
    root->val_stability_sim = statAt(w->wpn_stabilityArray, w->stock_lvl);
    // Fire rate is shown inverted: a table entry of 30 gives 70, so a smaller entry reads as a
    // faster rifle. The upgrades page does the same, which keeps the two comparable.
    root->val_firerate_sim = 100 - statAt(w->wpn_firerateArray, w->frame_lvl);
    root->val_maxZoom_sim = statAt(w->wpn_maxZoomArray, w->scope_lvl);
    root->val_magSize_sim = statAt(w->wpn_magSizeArray, w->mag_lvl);
    // Its bars on the equipped rifle's scale, its texts against its own tops.
    root->val_power_Max = statAt(eq->wpn_powerArray, c);
    root->val_recoil_Max = statAt(eq->wpn_recoilArray, c);
    root->val_stability_Max = statAt(eq->wpn_stabilityArray, c);
    root->val_maxZoom_Max = statAt(eq->wpn_maxZoomArray, c);
    root->val_power_MaxText = statAt(w->wpn_powerArray, c);
    root->val_recoil_MaxText = statAt(w->wpn_recoilArray, c);
    root->val_stability_MaxText = statAt(w->wpn_stabilityArray, c);
    root->val_maxZoom_MaxText = statAt(w->wpn_maxZoomArray, c);
    simulateUIwithStats();
    adjustEquipPurchaseBtns();
}

// Hides all four buttons and drops their purchase and equip listeners, then shows what fits the
// chosen rifle. Locked is tested first and wins over owned; a rifle neither owned nor equipped
// gets both buy buttons; the rest get btn_equip. Without a rifle everything stays hidden.
void screen_weapons::adjustEquipPurchaseBtns() {
    shell::GameRoot* root = gameRoot();
    for (const char* b : {"purchase_btn", "purchaseWgold_btn"})
        if (rt::DisplayObject* o = getChildByName(b)) {
            state_.unlisten(*o, rt::events::kClick, "purchaseItem");
            o->setVisible(false);
        }
    if (rt::DisplayObject* e = getChildByName("btn_equip")) {
        state_.unlisten(*e, rt::events::kClick, "equipItem");
        e->setVisible(false);
    }
    if (rt::DisplayObject* l = getChildByName("btn_locked")) l->setVisible(false);
    const int32_t id = chosenRifle();
    shell::Weapon* w = root ? rifleAt(*root, id) : nullptr;
    if (!w) {
        rt::DiagLog::write("rifle shop: no rifle " + wpnID);
        return;
    }
    // The bucks price is the starting value; purchaseItem replaces it with the converted one when
    // gold is used.
    itemPrice = w->price;
    if (w->lockedFromBeginning) {
        if (rt::DisplayObject* l = getChildByName("btn_locked")) l->setVisible(true);
    } else if (!w->owned && !w->equipped) {
        setPriceTexts(getChildByName("purchase_btn"), std::to_string(w->price));
        setPriceTexts(getChildByName("purchaseWgold_btn"), std::to_string(rifleGoldPrice(w->price, root->bucksPerGoldRate)));
        for (const char* b : {"purchase_btn", "purchaseWgold_btn"})
            if (rt::DisplayObject* o = getChildByName(b)) o->setVisible(true);
        // Wired again because the listeners were dropped above, including the pair arsenalEntry
        // had just attached.
        onClick(getChildByName("purchase_btn"), "purchaseItem", [this] { purchaseItem(false); });
        onClick(getChildByName("purchaseWgold_btn"), "purchaseItem", [this] { purchaseItem(true); });
    } else if (rt::Clip* e = shell::widgets::clipIn(this, "btn_equip")) {
        e->setVisible(true);
        // Only a rifle that is owned and not equipped can be clicked to equip. An equipped one
        // lands in the other branch, whatever its owned flag says.
        if (w->owned && !w->equipped) {
            e->gotoAndStop(1);
            onClick(e, "equipItem", [this] { equipItem(); });
        } else {
            e->gotoAndStop("equipped");
        }
    }
}

// Opens the confirmation box for the chosen rifle and takes no money itself; paying happens in the
// box's attemptPurchase. Without a box on the screen nothing is sold.
void screen_weapons::purchaseItem(bool withGold) {
    shell::GameRoot* root = gameRoot();
    shell::Weapon* w = root ? rifleAt(*root, chosenRifle()) : nullptr;
    if (!w) return;
    currencyUsed = withGold ? "Gold" : "Bucks";
    itemPrice = withGold ? rifleGoldPrice(w->price, root->bucksPerGoldRate) : w->price;
    root->playSound("generalButtonTap");
    infoText = w->visualName;
    popup_confirmation* b = box();
    if (!b) return;
    // The part and level keep their defaults here, since wholeRifle makes the box's completion
    // take the branch that does not read them.
    PurchaseItem item;
    item.wholeRifle = true;
    item.rifle = chosenRifle();
    item.price = itemPrice;
    item.inGold = withGold;
    item.infoText = infoText;
    item.activeBtn = wpnID;
    b->show(item);
}

void screen_weapons::equipItem() {
    if (rt::Clip* e = shell::widgets::clipIn(this, "btn_equip")) e->gotoAndStop("equipped");
    equipItemExecute();
    if (shell::GameRoot* root = gameRoot()) root->playSound("selectUpgradeSound");
}

// Equips the rifle with the given index, or the chosen one when no index is given. The purchase's
// completion passes its index, so a choice changed in the meantime cannot equip a different rifle.
void screen_weapons::equipItemExecute(std::optional<int32_t> id) {
    shell::GameRoot* root = gameRoot();
    const int32_t rifle = id.value_or(chosenRifle());
    shell::Weapon* w = root ? rifleAt(*root, rifle) : nullptr;
    if (!w) {
        rt::DiagLog::write("rifle shop: cannot equip rifle " + std::to_string(rifle));
        return;
    }
    // Comes before the two stats calls, which take no rifle argument and so depend on the change
    // already being in place.
    shell::equipWeapon(*root, rifle);
    calcWeaponStats();
    updateUIwithStats();
    root->scopeID = w->name;
    // Equipping saves, so that the saved index, the rows' flags and the reticle agree.
    root->saveGame();
}

}  // namespace hub
