// The refill kinds. A paid refill takes the gold, fills to the maximum, saves at once and closes
// without the back sound; too little gold leads to the gold shortage prompt, and full energy to a
// refusal, neither of which takes or saves anything.
#include "shell/popups/refill_popups.h"

#include <string>

#include "runtime/stage/event.h"
#include "shell/services/ads_handler.h"
#include "shell/game_root.h"
#include "shell/economy/economy.h"
#include "shell/popup_content.h"
#include "shell/popup_controls.h"
#include "shell/popup_holder.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"
#include "shell/popups/video_refill.h"

namespace shell {

namespace {

struct PowerUp {
    const char* kind;
    const char* handler;  // for the crash tag
    const char* item;     // its name's key
    int32_t RootState::*stock;
    int32_t RootState::*max;
    int32_t RootState::*price;
};

const PowerUp kPowerUps[] = {
    {"refillPowerUp_breath", "buyPowerup_breath", "l47", &RootState::breath_ammo, &RootState::breath_ammo_max,
     &RootState::powerup_breath_price},
    {"refillPowerUp_spotter", "buyPowerup_spotter", "l48", &RootState::spotter_ammo, &RootState::spotter_ammo_max,
     &RootState::powerup_spotter_price},
    {"refillPowerUp_power", "buyPowerup_power", "l49", &RootState::power_ammo, &RootState::power_ammo_max,
     &RootState::powerup_power_price},
};

using controls::cleansUpItsOwn;
using controls::closesThePopup;
using controls::onClick;
using controls::showGrey;

// A purchase made: the payment sound, and the holder straight back to idle.
void paid(GameRoot& root, PopupContent& c) {
    root.updatePlayerBar();
    root.saveGame();
    root.playSound("purchaseUpgradeSound");
    c.cleanUpPopup();
    if (PopupHolder* h = c.holder()) h->gotoAndStop(1);
}

void notEnoughGold(GameRoot& root, PopupContent& c) {
    root.playSound("generalButtonTap");
    c.cleanUpPopup();
    root.genericPopup(root.iAPon ? "noGoldMessage" : "iAPfail", 0);
}

void buyEnergyAttempt(GameRoot& root, PopupContent& c) {
    root.setCrashTags("popup: refillEnergy - buyEnergyAttempt");
    c.cleanUpPopup();
    root.playSound("generalButtonTap");
    root.genericPopup("confirmEnergyBuy", 0);
}

void buyEnergy(GameRoot& root, PopupContent& c) {
    root.setCrashTags("popup: confirmEnergyBuy - buyEnergy");
    // Tested at the tap: the clock may have filled the bars since the popup opened.
    if (root.energy.toNumber() >= root.energyMax.toNumber()) {
        c.cleanUpPopup();
        root.genericPopup("alreadyFullEnergy", 0);
        root.playSound("generalButtonTap");
    } else if (economy::spend(root, economy::Currency::Gold, root.energyRefillPrice, "energy refill")) {
        economy::fillEnergy(root, "energy refill");
        paid(root, c);
    } else {
        notEnoughGold(root, c);
    }
}

void buyPowerUp(GameRoot& root, PopupContent& c, const PowerUp& p) {
    root.setCrashTags(std::string("popup: ") + p.kind + " - " + p.handler);
    if (!economy::spend(root, economy::Currency::Gold, root.*p.price, p.kind)) {
        notEnoughGold(root, c);
        return;
    }
    root.*p.stock = root.*p.max;
    // Away from a mission there is no HUD to redraw; the stock is filled all the same.
    if (root.getChildByName("btn_powerup_breath")) root.sniping().powerup_ui_update(root);
    paid(root, c);
}

void openRefillEnergy(PopupContent& c, PopupScope& scope) {
    GameRoot& root = *c.root();
    if (root.platform != "Desktop Windows") {
        if (root.adsHandler && root.adsHandler->IsRewardedVideoAvailable()) {
            onClick(c, scope, "watchAd_btn", "watchVideo", [&c, &scope] { watchVideo(c, scope); });
            widgets::setKey(root, &c, "videoAdbtn_txt", "l2", true);
        } else {
            showGrey(c, "watchAd_btn");
            widgets::setKey(root, &c, "videoAdbtn_txt", "l112", true);
        }
    }
    if (rt::TextField* caption = widgets::textIn(&c, "videoAdbtn_txt")) {
        root.adjustTextField(*caption);
        caption->setMouseEnabled(false);
    }
    onClick(c, scope, "buy_btn", "buyEnergyAttempt", [&root, &c] { buyEnergyAttempt(root, c); });
    widgets::setText(root, &c, "price_txt", std::to_string(root.energyRefillPrice), true);
    // A video's reward is this opening's only while it shows.
    scope.onCleanUp([&scope, &root] {
        scope.owner().clear();
        stopWaitingForVideoReward(root);
    });
    widgets::setKey(root, &c, "txt1", "l1");
    widgets::setKey(root, &c, "txt2", "l3", true);
    widgets::setKey(root, &c, "txt3", "l3", true);
}

// The four buy kinds: a grey "NO" that closes, the price, and the buy button.
void openBuyKind(PopupContent& c, PopupScope& scope, const char* title, const char* item, const char* noField,
                 int32_t price, std::function<void()> buy) {
    GameRoot& root = *c.root();
    showGrey(c, "no_btn");
    widgets::setText(root, &c, "price_txt", std::to_string(price), true);
    onClick(c, scope, "buy_btn", "buy", std::move(buy));
    closesThePopup(c, scope, "no_btn");
    widgets::setKey(root, &c, "txt1", title);
    if (item) widgets::setKey(root, &c, "txt2", item);
    widgets::setKey(root, &c, noField, "l39", true);
    cleansUpItsOwn(scope);
}

void openAlreadyFull(PopupContent& c, PopupScope& scope) {
    GameRoot& root = *c.root();
    closesThePopup(c, scope, "confirm_btn");
    widgets::setKey(root, &c, "txt1", "l50");
    widgets::setKey(root, &c, "txt2", "l51");
    widgets::setKey(root, &c, "txt3", "l52", true);
    cleansUpItsOwn(scope);
}

}  // namespace

void registerRefillKinds() {
    PopupKinds::add("refillEnergy", openRefillEnergy);
    PopupKinds::add("confirmEnergyBuy", [](PopupContent& c, PopupScope& s) {
        GameRoot& root = *c.root();
        openBuyKind(c, s, "l1", nullptr, "txt2", root.energyRefillPrice, [&root, &c] { buyEnergy(root, c); });
    });
    for (const PowerUp& p : kPowerUps) {
        PopupKinds::add(p.kind, [&p](PopupContent& c, PopupScope& s) {
            GameRoot& root = *c.root();
            openBuyKind(c, s, "l46", p.item, "txt3", root.*p.price, [&root, &c, &p] { buyPowerUp(root, c, p); });
        });
    }
    PopupKinds::add("alreadyFullEnergy", openAlreadyFull);
}

}  // namespace shell
