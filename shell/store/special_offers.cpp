// The offers' popups. An offer waits for its product in the store's list (checked every 100 ms for
// as long as it shows), then shows the store's price and sells; NO THANKS asks whether to leave,
// with the time left counted down each second. Every check, update and listener belongs to the
// opening that made it, so a kind that is closed, replaced or handed over leaves nothing running.
#include "shell/store/special_offers.h"

#include <memory>

#include "runtime/stage/event.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/store/iap_products.h"
#include "shell/popup_content.h"
#include "shell/popup_controls.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"
#include "shell/store/purchases.h"
#include "shell/records/weapon_handler.h"
#include "shell/store/special_offer_buttons.h"

namespace shell {

namespace {

constexpr double kProductCheckMs = 100;
constexpr double kCountdownMs = 1000;
// The bundle's gold, as the headline names it; the grant is the product record's.
constexpr int kBundleGold = 100;
constexpr int32_t kOfferSeconds = 86400;

const SpecialOffer kOffer1{1,         "specialOffer",     "confirm_declineoffer", iap::kSpecialOffer1, "l373",
                           "The H\u00fclk", 2,           "specialOffer_btn"};
const SpecialOffer kOffer2{2,          "specialOffer2",    "confirm_declineoffer2", iap::kSpecialOffer2, "l376",
                           "The Badass", 5,               "specialOffer2_btn"};

bool rifleOwned(const GameRoot& root, size_t id) {
    return root.wpnObjectArray && id < root.wpnObjectArray->size() && (*root.wpnObjectArray)[id] &&
           (*root.wpnObjectArray)[id]->owned;
}

// ---- The offer ("specialOffer", "specialOffer2"). Offer 2's handlers (iAP_specialOffer_checker2,
// viewiAPProducts2, ...) are these on offer 2's row.

class SpecialOfferPopup : public std::enable_shared_from_this<SpecialOfferPopup> {
public:
    SpecialOfferPopup(const SpecialOffer& offer, PopupContent& c, PopupScope& s, GameRoot& r)
        : offer_(offer), content_(c), scope_(s), root_(r) {}

    void open() {
        auto self = shared_from_this();
        rt::Owner& own = scope_.owner();
        specialOfferRefresher_ = own.setInterval([self] { self->iAP_specialOffer_checker(); }, kProductCheckMs);
        if (rt::DisplayObject* no = content_.getChildByName("no_btn"))
            own.listen(*no, rt::events::kClick, "closeOffer", [self](rt::Event&) { self->closeOffer(); });
        own.listen(content_, rt::events::kRemovedFromStage, "cleanUpOnRemoved",
                   [self](rt::Event&) { self->cleanUpOnRemoved(); });
        scope_.onCleanUp([self] { self->cleanUpSpecialLanding_exc(); });
        // Offer 1 starts here, and only here: a running offer keeps its time.
        if (offer_.number == 1 && root_.specialOfferCurrentTime <= 0) root_.specialOfferCurrentTime = scope_.value();
        controls::showGrey(content_, "no_btn");
        controls::showFirstLook(content_, "buy_btn");
        // Waiting for the product: blocked until the store lists it.
        controls::setShown(content_, "cover", true);
        controls::setShown(content_, "loading_mc", true);
        if (rt::Clip* picture = widgets::clipIn(&content_, "wpn_holder")) {
            picture->setVisible(true);
            if (picture->hasLabel(offer_.rifleLabel)) picture->gotoAndStop(offer_.rifleLabel);
        }
        iAP_specialOffer_checker();
        const std::string headline =
            root_.getString(offer_.rifleKey) + " + " + std::to_string(kBundleGold) + " " + root_.getString("l31");
        widgets::setText(root_, &content_, "txt1", headline);
        widgets::setText(root_, &content_, "txt2", headline);
        widgets::setKey(root_, &content_, "txt3", "l32", true);
        widgets::setKey(root_, &content_, "txt33", "l32", true);
        widgets::setKey(root_, &content_, "txt4", "l33", true);
        widgets::setKey(root_, &content_, "txt5", "l34", true);
    }

    void iAP_specialOffer_checker() {
        auto keep = shared_from_this();  // its own poll may be the one it stops
        if (checkIfproductIsAvailable(root_, offer_.productID)) {
            viewiAPProducts();
            controls::setShown(content_, "loading_mc", false);
            controls::setShown(content_, "cover", false);
            scope_.owner().clearTimer(specialOfferRefresher_);
        } else {
            // No action until the product is found.
            controls::showGrey(content_, "buy_btn");
        }
    }

    // Only the offer's own entry: a list without it shows no price and sells nothing.
    void viewiAPProducts() {
        const rt::Record* entry = storeProduct(root_, offer_.productID);
        if (!entry) return;
        const rt::Value product(*entry);
        title_ = product["title"].toText();
        productID_ = product["id"].toText();
        price_ = product["priceString"].toText();
        widgets::setText(root_, &content_, "price_txt", price_);
        widgets::setText(root_, &content_, "price_txt2", price_);
        // The look stays as it is: once grey, the button is grey and buys.
        if (rt::DisplayObject* buy = content_.getChildByName("buy_btn")) {
            auto self = shared_from_this();
            scope_.owner().listen(*buy, rt::events::kClick, "buySpecialOffer",
                                  [self](rt::Event&) { self->buySpecialOffer(); });
        }
    }

    void buySpecialOffer() {
        auto keep = shared_from_this();  // the clean-up lets go of this opening's handlers
        root_.setCrashTags(std::string("popup: ") + offer_.kind + " - buySpecialOffer");
        root_.playSound("generalButtonTap");
        controls::setShown(content_, "cover", true);
        controls::showGrey(content_, "buy_btn");
        controls::setShown(content_, "loading_mc", true);
        content_.cleanUpPopup();
        // The outcome comes back as the celebration or a notice in place of this popup.
        buy_iAP(root_, productID_);
    }

    void closeOffer() {
        auto keep = shared_from_this();
        content_.cleanUpPopup();
        root_.playSound("generalBackButton");
        root_.genericPopup(offer_.declineKind, offerHandOverValue(root_, offer_));
    }

    // Safe to run more than once: the buy, NO THANKS, the holder's close, the content's removal
    // and a kind that replaces this one may each come first.
    void cleanUpSpecialLanding_exc() {
        rt::Owner& own = scope_.owner();
        if (rt::DisplayObject* no = content_.getChildByName("no_btn")) own.unlisten(*no, rt::events::kClick, "closeOffer");
        if (rt::DisplayObject* buy = content_.getChildByName("buy_btn"))
            own.unlisten(*buy, rt::events::kClick, "buySpecialOffer");
        own.unlisten(content_, rt::events::kRemovedFromStage, "cleanUpOnRemoved");
        own.clearTimer(specialOfferRefresher_);
    }

    void cleanUpOnRemoved() { content_.cleanUpPopup(); }

private:
    const SpecialOffer& offer_;
    PopupContent& content_;
    PopupScope& scope_;
    GameRoot& root_;
    int32_t specialOfferRefresher_ = 0;
    std::string productID_, title_, price_;
};

// ---- The leave confirmation ("confirm_declineoffer", "confirm_declineoffer2"); updateUIInf2,
// goBackToOffer2 ... are these on offer 2's row.

class DeclineOfferPopup : public std::enable_shared_from_this<DeclineOfferPopup> {
public:
    DeclineOfferPopup(const SpecialOffer& offer, PopupContent& c, PopupScope& s, GameRoot& r)
        : offer_(offer), content_(c), scope_(s), root_(r) {}

    void open() {
        auto self = shared_from_this();
        rt::Owner& own = scope_.owner();
        specialOfferTimeShower_ = own.setInterval([self] { self->updateUIInf(); }, kCountdownMs);
        if (rt::DisplayObject* yes = content_.getChildByName("yes_btn"))
            own.listen(*yes, rt::events::kClick, "exitOffer", [self](rt::Event&) { self->exitOffer(); });
        if (rt::DisplayObject* no = content_.getChildByName("no_btn"))
            own.listen(*no, rt::events::kClick, "goBackToOffer", [self](rt::Event&) { self->goBackToOffer(); });
        own.listen(content_, rt::events::kRemovedFromStage, "cleanUpSpecialOffer",
                   [self](rt::Event&) { self->cleanUpSpecialOffer(); });
        scope_.onCleanUp([self] { self->cleanUpSpecialOffer_exc(); });
        controls::showFirstLook(content_, "yes_btn");
        controls::showGrey(content_, "no_btn");
        updateUIInf();
        widgets::setKey(root_, &content_, "txt1", "l35");
        widgets::setKey(root_, &content_, "txt2", "l36");
        widgets::setKey(root_, &content_, "txt3", "l36");
        widgets::setKey(root_, &content_, "txt4", "l32", true);
        widgets::setKey(root_, &content_, "txt5", "l32", true);
        widgets::setKey(root_, &content_, "txt6", "l38", true);
        widgets::setKey(root_, &content_, "txt7", "l39", true);
    }

    // At the end it shows the zero and stops; the offer can still be reopened from here.
    void updateUIInf() {
        auto keep = shared_from_this();
        rt::TextField* time = widgets::textIn(&content_, "time_txt");
        if (offerRunning(root_, offer_)) {
            if (time) time->setText(offerCountdownText(root_, offerSecondsLeft(root_, offer_)));
        } else {
            if (time) time->setText(offerCountdownText(root_, 0));
            scope_.owner().clearTimer(specialOfferTimeShower_);
        }
        if (time) root_.adjustTextField(*time);
    }

    // Leave: the offer runs on, and its button stays.
    void exitOffer() {
        auto keep = shared_from_this();
        content_.closeThisWindow();
    }

    void goBackToOffer() {
        auto keep = shared_from_this();
        content_.cleanUpPopup();
        root_.playSound("generalButtonTap");
        root_.genericPopup(offer_.kind, offerHandOverValue(root_, offer_));
    }

    void cleanUpSpecialOffer_exc() {
        rt::Owner& own = scope_.owner();
        if (rt::DisplayObject* yes = content_.getChildByName("yes_btn")) own.unlisten(*yes, rt::events::kClick, "exitOffer");
        if (rt::DisplayObject* no = content_.getChildByName("no_btn")) own.unlisten(*no, rt::events::kClick, "goBackToOffer");
        own.unlisten(content_, rt::events::kRemovedFromStage, "cleanUpSpecialOffer");
        own.clearTimer(specialOfferTimeShower_);
    }

    void cleanUpSpecialOffer() { content_.cleanUpPopup(); }

private:
    const SpecialOffer& offer_;
    PopupContent& content_;
    PopupScope& scope_;
    GameRoot& root_;
    int32_t specialOfferTimeShower_ = 0;
};

template <class Popup>
void opener(const SpecialOffer& offer, PopupContent& c, PopupScope& s) {
    GameRoot* root = c.root();
    if (!root) return;
    std::make_shared<Popup>(offer, c, s, *root)->open();
}

}  // namespace

const SpecialOffer& specialOffer1() { return kOffer1; }
const SpecialOffer& specialOffer2() { return kOffer2; }

bool specialOffersOnThisPlatform(const GameRoot& root) {
    return root.platform == "iOS" || root.platform == "Android";
}

int32_t offerSecondsLeft(const GameRoot& root, const SpecialOffer& offer) {
    if (offer.number == 1) return root.specialOfferCurrentTime;
    return root.specialOffer2Ended ? 0 : root.specialOffer2CurrentTime;
}

bool offerRunning(const GameRoot& root, const SpecialOffer& offer) { return offerSecondsLeft(root, offer) > 0; }

int32_t offerHandOverValue(const GameRoot& root, const SpecialOffer& offer) {
    return offer.number == 1 ? root.specialOfferCurrentTime : 0;
}

std::string offerCountdownText(GameRoot& root, int32_t secondsLeft) {
    if (secondsLeft <= 0) return "0" + root.getString("l477") + " 0" + root.getString("l478");
    return root.getTimeString(secondsLeft);
}

void startSpecialOffers(GameRoot& root) {
    if (!specialOffersOnThisPlatform(root)) return;
    root.setCrashTags("startSpecialOffers");
    if (root.totalProgress == 8 && root.specialOfferCurrentTime <= 0 && !rifleOwned(root, kOffer1.rifle)) {
        // The popup starts the countdown; when an earlier request of this arrival shows instead,
        // the offer waits for the next arrival and its button stays hidden.
        root.genericPopup(kOffer1.kind, kOfferSeconds);
        if (SpecialOfferButton* b = offerButton(root, kOffer1)) b->refreshButton();
    }
    if (root.totalProgress >= 30 && !root.specialOffer2Active && !root.specialOffer2Ended &&
        !rifleOwned(root, kOffer2.rifle)) {
        // Started here whether or not its popup is the one shown: it counts down with its button.
        root.specialOffer2CurrentTime = kOfferSeconds;
        root.genericPopup(kOffer2.kind, 0);
        if (SpecialOfferButton* b = offerButton(root, kOffer2)) b->refreshButton();
        root.specialOffer2Active = true;
    }
}

void registerSpecialOfferClasses() {
    for (const SpecialOffer* offer : {&kOffer1, &kOffer2}) {
        PopupKinds::add(offer->kind, [offer](PopupContent& c, PopupScope& s) { opener<SpecialOfferPopup>(*offer, c, s); });
        PopupKinds::add(offer->declineKind,
                        [offer](PopupContent& c, PopupScope& s) { opener<DeclineOfferPopup>(*offer, c, s); });
    }
    registerSpecialOfferButtons();
}

void unregisterSpecialOfferClasses() {
    for (const SpecialOffer* offer : {&kOffer1, &kOffer2}) {
        PopupKinds::remove(offer->kind);
        PopupKinds::remove(offer->declineKind);
    }
    unregisterSpecialOfferButtons();
}

}  // namespace shell
