// The notice kinds. None of them pays or saves: a free-gold notice shows what its requester already
// added, and the level-up's rewards were granted when the level was reached.
#include "shell/popups/notice_popups.h"

#include <array>
#include <memory>

#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/popup_content.h"
#include "shell/popup_controls.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"
#include "shell/hud/safehouse_buttons.h"

namespace shell {

namespace {

// Kept in ascending order of gold, because goldPackageFor stops at the first pack that is large
// enough; a pack out of order would hide a smaller one that fits. Each id also serves as the key
// into the store's list and as a frame label of the offer's picture.
constexpr std::array<GoldPack, 6> kGoldPacks = {{
    {"com.quenmar.hlv.goldbars", 20},
    {"com.quenmar.hlv.pileofbars", 100},
    {"com.quenmar.hlv.caseofgold1", 250},
    {"com.quenmar.hlv.bagofgold", 550},
    {"com.quenmar.hlv.trunkofgold", 1400},
    {"com.quenmar.hlv.vaultofgold", 3000},
}};

using controls::cleansUpItsOwn;
using controls::closesThePopup;
using controls::showGrey;
using controls::shown;

void openEnergyReceived(PopupContent& c, PopupScope& scope) {
    GameRoot& root = *c.root();
    widgets::setKey(root, &c, "title_txt", "l197");
    widgets::setKey(root, &c, "txt33", "l480", true);
    closesThePopup(c, scope, "confirm_btn");
    cleansUpItsOwn(scope);
}

// The store page of the platform; the game goes on and the notice stays.
void updateGame(GameRoot& root) {
    root.setCrashTags("popup: update - updateGame");
    root.playSound("generalButtonTap");
    // On a platform other than these two the press just plays its sound.
    if (root.platform == "iOS") openLinkSetting(root, root.appStoreLink.value_or(""));
    else if (root.platform == "Android" && root.googlePlayStoreLink.isText())
        openLinkSetting(root, root.googlePlayStoreLink.asText());
}

void openUpdate(PopupContent& c, PopupScope& scope) {
    GameRoot& root = *c.root();
    widgets::setKey(root, &c, "title_txt", "l4");
    widgets::setKey(root, &c, "txt", "l5");
    widgets::setKey(root, &c, "txt33", "l6", true);
    if (rt::DisplayObject* b = shown(c, "btn"))
        scope.owner().listen(*b, rt::events::kClick, "updateGame", [&root](rt::Event&) { updateGame(root); });
    // Replaces the scope's default clean-up with a log line. The button's listener needs no
    // removal here, since the scope clears its owner right after the clean-up runs.
    scope.onCleanUp([&root] { root.log("popup: update - cleanUpPopup"); });
}

// Fills the offer for the shortage carried in the scope's value: a shortage of 120 gives the 250
// pack. The click listener keeps productID by reference, so the caller's string has to outlive
// that listener.
void calcGoldPackageToBuy(PopupContent& c, PopupScope& scope, std::string& productID) {
    GameRoot& root = *c.root();
    const std::optional<GoldPack> pack = goldPackageFor(scope.value());
    rt::Clip* buy = widgets::clipIn(&c, "buy_btn");
    if (!pack) {
        // Nothing covers it: the offer stays empty and the button does nothing.
        if (buy && buy->hasLabel("grey")) buy->gotoAndStop("grey");
        return;
    }
    if (root.iAPArray && !root.iAPArray->empty()) {
        // A pack the store did not list shows no price; it can still be bought.
        if (auto at = root.findObjectIndexIfAny(*root.iAPArray, rt::Value(pack->productID)))
            widgets::setText(root, &c, "txt3", (*root.iAPArray)[*at]["priceString"].toText(), true);
    }
    widgets::setText(root, &c, "amount_txt", std::to_string(pack->gold));
    widgets::setText(root, &c, "amount_txt2", std::to_string(pack->gold));
    if (rt::Clip* picture = widgets::clipIn(&c, "ic_saved")) {
        picture->setVisible(true);
        if (picture->hasLabel(pack->productID)) picture->gotoAndStop(pack->productID);
    }
    productID = pack->productID;
    // Listening starts once productID is set, and a shortage that no pack covers has already
    // returned above, so a press has a product to buy. The cover goes up before the store is
    // asked.
    if (buy)
        scope.owner().listen(*buy, rt::events::kClick, "buyProduct", [&c, &root, &productID](rt::Event&) {
            root.setCrashTags("popup: noGold - buyProduct");
            if (rt::DisplayObject* cover = c.getChildByName("processing_cover")) cover->setVisible(true);
            root.store().buy_iAP(root, productID);
        });
}

void openNoGold(PopupContent& c, PopupScope& scope) {
    GameRoot& root = *c.root();
    // The chosen pack's id lives as long as this opening.
    auto productID = std::make_shared<std::string>();
    shown(c, "buy_btn");
    showGrey(c, "no_btn");
    closesThePopup(c, scope, "no_btn");
    // Hidden at each opening, because a press on the buy button makes it visible.
    if (rt::DisplayObject* cover = c.getChildByName("processing_cover")) cover->setVisible(false);
    calcGoldPackageToBuy(c, scope, *productID);
    // The captured productID is what keeps the string alive after this function returns; without
    // it the buy listener would refer to freed memory.
    scope.onCleanUp([&scope, productID] { scope.owner().clear(); });
    widgets::setKey(root, &c, "title_txt", "l7");
    widgets::setKey(root, &c, "txt", "l9");
    widgets::setKey(root, &c, "txt33", "l39", true);
}

// The free-gold notices: one OK, and the amount, where there is one, in two fields.
void openReward(PopupContent& c, PopupScope& scope, std::optional<int32_t> amount) {
    GameRoot& root = *c.root();
    closesThePopup(c, scope, "confirm_btn");
    cleansUpItsOwn(scope);
    // Tests whether an amount was given, not its size: an amount of 0 still takes the second
    // layout and shows "0". With an amount the two texts move from txt1 and txt2 to txt3 and txt4.
    if (!amount) {
        widgets::setKey(root, &c, "txt1", "l44");
        widgets::setKey(root, &c, "txt2", "l45", true);
        return;
    }
    widgets::setText(root, &c, "txt1", std::to_string(*amount));
    widgets::setText(root, &c, "txt2", std::to_string(*amount));
    widgets::setKey(root, &c, "txt3", "l44");
    widgets::setKey(root, &c, "txt4", "l45", true);
}

void openLevelUp(PopupContent& c, PopupScope& scope) {
    GameRoot& root = *c.root();
    widgets::setKey(root, &c, "levelUpTitle_txt", "l58");
    widgets::setKey(root, &c, "levelUpsubtitle_txt", "l59");
    widgets::setText(root, &c, "level_txt", root.getString("l60") + " " + std::to_string(root.getLevelfromXP(root.xp)));
    for (const char* name : {"levelUpTitle_txt", "levelUpsubtitle_txt"}) {
        if (rt::DisplayObject* t = c.getChildByName(name)) {
            // Set to transparent first, so the half-second fade to 1 starts from nothing.
            t->setAlpha(0);
            widgets::tween(scope.owner(), *t, 0.5, {{"alpha", 1}}, rt::EaseCurve{rt::Ease::QuintIn});
        }
    }
    // The callback needs the timer's id, which is known once setInterval has returned; both share
    // this integer, so the callback reads the value stored afterwards.
    auto interval = std::make_shared<int32_t>(0);
    *interval = scope.owner().setInterval(
        [&c, &scope, &root, interval] {
            root.setCrashTags("popup: levelUp - goLevelUpRewardScreen");
            // Clearing the interval makes it fire once. It comes before the frame change because
            // entering another kind's frame can replace this scope, and the scope reference must
            // not be used after that.
            scope.owner().clearTimer(*interval);
            c.gotoAndStop("levelUpRewardScreen");
        },
        kLevelUpRewardDelayMs);
    // The fades and the interval are the opening's: a close or a replacement stops both.
    cleansUpItsOwn(scope);
}

}  // namespace

// Examples: 100 gives the 100 pack, 101 the 250 pack and 3001 none. Zero or a negative shortage
// gives the first pack, 20.
std::optional<GoldPack> goldPackageFor(int64_t shortage) {
    for (const GoldPack& p : kGoldPacks)
        if (p.gold >= shortage) return p;
    return std::nullopt;
}

// The ids must match the requested kinds exactly, since the table looks them up by string. Three
// of them share openReward and differ in where the amount comes from.
void registerNoticeKinds() {
    PopupKinds::add("update", openUpdate);
    PopupKinds::add("energyRecieved", openEnergyReceived);
    PopupKinds::add("noGold", openNoGold);
    PopupKinds::add("fb_reward", [](PopupContent& c, PopupScope& s) { openReward(c, s, std::nullopt); });
    // The amount is read from the root when the popup opens, not at registration, whereas
    // "goldReward" takes the one its request carried.
    PopupKinds::add("tellAFriendReward",
                    [](PopupContent& c, PopupScope& s) { openReward(c, s, c.root()->tellAFriendReward); });
    PopupKinds::add("goldReward", [](PopupContent& c, PopupScope& s) { openReward(c, s, s.value()); });
    PopupKinds::add("levelUp", openLevelUp);
}

}  // namespace shell
