// The shop's buttons, the board, the lists' label, the blocks and the packages list's info toggle.
#include "hub/shop/shop_buttons.h"

#include "runtime/core/errors.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

// Gives the shop's small clips their behaviour through frame scripts that stop the clip, write its
// texts and attach its listeners. Text goes through writeWhenShown, which needs the root and so
// tries at once and again on arrival on the stage. The gold and package buttons use their owner
// solely for the processing wait, so a non-empty owner means waiting. The plain labels share one
// class, and the table near the end gives each symbol its key.
shell::GameRoot* ShopLabelClip::gameRoot() { return dynamic_cast<shell::GameRoot*>(root()); }

void ShopLabelClip::writeWhenShown(std::function<void(shell::GameRoot&)> write) {
    if (shell::GameRoot* r = gameRoot()) write(*r);
    // The listener keeps its own copy of `write`, since it runs long after this call has returned.
    own_.listen(*this, rt::events::kAddedToStage, "writeTexts", [this, write](rt::Event& e) {
        if (e.target != this) return;
        if (shell::GameRoot* r = gameRoot()) write(*r);
    });
}

WaitingShopButton::WaitingShopButton() {
    setFrameScript(1, [this] { stop(); });
    setFrameScript(kProcessingFrame, [this] { startWait(); });
}

void WaitingShopButton::startWait() {
    stop();
    own_.listen(*this, rt::events::kEnterFrame, "processingWait", [this](rt::Event&) {
        shell::GameRoot* r = gameRoot();
        // Keeps waiting only while a root is reachable and its flag is up; with no root the button
        // goes back to frame 1 instead of staying stuck on processing.
        if (r && r->iAPPurchaseInProgress) return;
        own_.clear();
        gotoAndStop(1);
    });
    own_.listen(*this, rt::events::kRemovedFromStage, "processingRemoved", [this](rt::Event& e) {
        if (e.target != this) return;
        // The root may already be out of reach when this fires, in which case the line goes to the
        // diagnostic log.
        shell::GameRoot* r = gameRoot();
        own_.clear();
        if (r) r->log("iAP Button removed from stage");
        else rt::DiagLog::write("iAP Button removed from stage");
    });
}

iAP_btn_chest::iAP_btn_chest() {
    setFrameScript(1, [this] {
        stop();
        writeWhenShown([this](shell::GameRoot& r) {
            shell::widgets::setText(r, this, "price_txt", std::to_string(r.chestPartsPrice));
        });
    });
}

iAP_btn_freeGold::iAP_btn_freeGold() {
    setFrameScript(1, [this] {
        stop();
        writeWhenShown([this](shell::GameRoot& r) { shell::widgets::setKey(r, this, "title_txt", "l118"); });
    });
    // No watch on the purchase flag here, unlike WaitingShopButton: the shop screen's social timer
    // sends this button back to frame 1.
    setFrameScript(kProcessingFrame, [this] { stop(); });
}

KeyedLabel::KeyedLabel(const char* key, bool both) {
    // Only the pointer is captured, so `key` must outlive the clip; the table passes string
    // literals.
    setFrameScript(1, [this, key, both] {
        stop();
        writeWhenShown([this, key, both](shell::GameRoot& r) {
            shell::widgets::setKey(r, this, "txt1", key, true);
            if (both) shell::widgets::setKey(r, this, "txt2", key, true);
        });
    });
}

holder_iap_packages::holder_iap_packages() {
    setFrameScript(1, [this] {
        stop();
        if (rt::DisplayObject* info = getChildByName("info_btn"))
            own_.listen(*info, rt::events::kClick, "showInfo", [this](rt::Event&) { showInfo(); });
    });
}

// Inverts each part instead of setting it, so the chest and its contents must start in opposite
// states. With the chest visible and the three contents hidden, one tap swaps them and a second
// tap restores them.
void holder_iap_packages::showInfo() {
    rt::DisplayObject* chestButton = getChildByName("chest1_btn");
    rt::Container* chest = chestButton ? chestButton->asContainer() : nullptr;
    if (!chest) return;
    for (const char* part : {"ic_rifleParts", "ic_chestBucks", "ic_chestPowerups", "chest"})
        if (rt::DisplayObject* o = chest->getChildByName(part)) o->setVisible(!o->visible());
}

namespace {

struct Label {
    const char* symbol;
    const char* key;
    bool both;
};
constexpr Label kLabels[] = {{"holder_iAP_products", "l119", false},  // GET IT
                             {"holder_iap_menu", "l116", false},      // LOADING..
                             {"ic_freegold_block", "l131", true},     // COLLECTED!
                             {"ic_purchaseBlock", "l112", true}};     // UNAVAILABLE

}  // namespace

void registerShopButtons() {
    rt::ClassRegistry::add<iAP_btn>(iAP_btn::kClass);
    rt::ClassRegistry::add<iAP_btn_Packages>(iAP_btn_Packages::kClass);
    rt::ClassRegistry::add<iAP_btn_chest>(iAP_btn_chest::kClass);
    rt::ClassRegistry::add<iAP_btn_freeGold>(iAP_btn_freeGold::kClass);
    rt::ClassRegistry::add<holder_iap_packages>(holder_iap_packages::kClass);
    // Each factory holds its own copy of the row, so one class serves all the symbols in the
    // table.
    for (const Label& l : kLabels)
        rt::ClassRegistry::add(l.symbol, [l] { return std::make_shared<KeyedLabel>(l.key, l.both); });
}

// Mirrors registerShopButtons: a class added there has to be removed here as well.
void unregisterShopButtons() {
    for (const char* c : {iAP_btn::kClass, iAP_btn_Packages::kClass, iAP_btn_chest::kClass, iAP_btn_freeGold::kClass,
                          holder_iap_packages::kClass})
        rt::ClassRegistry::remove(c);
    for (const Label& l : kLabels) rt::ClassRegistry::remove(l.symbol);
}

}  // namespace hub
