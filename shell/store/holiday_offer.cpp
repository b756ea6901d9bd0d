// The holiday offer's popups and icon. The offer waits for the holiday product in the store's list
// (checked every 100 ms for as long as it shows), then shows the store's price and sells it with
// its fixed id; no asks whether to leave, counting down to the end of the local day it opened on.
// The texts stand in the art, one frame per language; the code writes only price and countdown.
#include "shell/store/holiday_offer.h"

#include <memory>
#include <string>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/calendar.h"
#include "shell/game_root.h"
#include "shell/popup_content.h"
#include "shell/popup_controls.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/store/holiday_check.h"
#include "shell/store/iap_products.h"
#include "shell/store/purchases.h"
#include "shell/store/special_offer_buttons.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

namespace {

constexpr double kProductCheckMs = 100;
constexpr double kCountdownMs = 1000;
constexpr int32_t kSecondsPerDay = 86400;
constexpr const char* kRifleLabel = "Amendment II";
// The popups' language art: each stops on the frame of the loaded language, as the offers' does.
constexpr const char* kOfferTextsClass = "holiday_offer_texts";
constexpr const char* kDeclineTextsClass = "holiday_decline_texts";

// The language art lies over the buttons, captions and all: taps go through it to them.
void takesNoTaps(PopupContent& c, const char* name) {
    rt::DisplayObject* o = c.getChildByName(name);
    if (!o) return;
    o->setMouseEnabled(false);
    if (rt::Container* box = o->asContainer()) box->setMouseChildren(false);
}

rt::LocalDate localNow() {
    rt::Device* device = rt::Runtime::current().services().device;
    return device ? device->localDate() : rt::LocalDate{};
}

// ---- The offer ("4thofjuly").

class HolidayOfferPopup : public std::enable_shared_from_this<HolidayOfferPopup> {
public:
    HolidayOfferPopup(PopupContent& c, PopupScope& s, GameRoot& r) : content_(c), scope_(s), root_(r) {}

    void open() {
        auto self = shared_from_this();
        rt::Owner& own = scope_.owner();
        specialOffer_4oj_refresher_ = own.setInterval([self] { self->specialOffer_checker_4oj(); }, kProductCheckMs);
        controls::onClick(content_, scope_, "no_btn", "closeOffer_4oj", [self] { self->closeOffer_4oj(); });
        own.listen(content_, rt::events::kRemovedFromStage, "cleanUpOnRemoved_4oj",
                   [self](rt::Event&) { self->content_.cleanUpPopup(); });
        // The holder's close and the content's removal drop the no, buy and stage listeners and the poll.
        controls::cleansUpItsOwn(scope_);
        takesNoTaps(content_, "offer_texts");
        controls::showGrey(content_, "no_btn");
        if (rt::Clip* picture = widgets::clipIn(&content_, "wpn_holder"); picture && picture->hasLabel(kRifleLabel))
            picture->gotoAndStop(kRifleLabel);
        controls::setShown(content_, "cover", true);
        controls::setShown(content_, "loading_mc", true);
        specialOffer_checker_4oj();
    }

    void specialOffer_checker_4oj() {
        auto keep = shared_from_this();  // its own poll may be the one it stops
        if (checkIfproductIsAvailable(root_, iap::kHolidaySpecial)) {
            viewiAP_4oj();
            controls::setShown(content_, "loading_mc", false);
            controls::setShown(content_, "cover", false);
            // Unlike the special offers', the button regains its own look once the product is there.
            controls::showFirstLook(content_, "buy_btn");
            scope_.owner().clearTimer(specialOffer_4oj_refresher_);
        } else {
            controls::showGrey(content_, "buy_btn");
        }
    }

    // Only the holiday product's own entry: a list without it shows no price and sells nothing.
    void viewiAP_4oj() {
        const rt::Record* entry = storeProduct(root_, iap::kHolidaySpecial);
        if (!entry) return;
        if (root_.iAPArray)
            root_.log("indexNumber holidayspecial iap: " +
                      std::to_string(root_.findObjectIndex(*root_.iAPArray, rt::Value(std::string(iap::kHolidaySpecial)))));
        const std::string price = rt::Value(*entry)["priceString"].toText();
        widgets::setText(root_, &content_, "price_txt", price);
        widgets::setText(root_, &content_, "price_txt2", price);
        auto self = shared_from_this();
        controls::onClick(content_, scope_, "buy_btn", "buySpecialOffer_4oj", [self] { self->buySpecialOffer_4oj(); });
    }

    void buySpecialOffer_4oj() {
        auto keep = shared_from_this();  // the clean-up lets go of this opening's handlers
        root_.setCrashTags("popup: 4thofjuly - buySpecialOffer_4oj");
        root_.playSound("generalButtonTap");
        controls::setShown(content_, "cover", true);
        controls::showGrey(content_, "buy_btn");
        controls::setShown(content_, "loading_mc", true);
        content_.cleanUpPopup();
        // The outcome comes back as the celebration or a notice in place of this popup.
        buy_iAP(root_, iap::kHolidaySpecial);
    }

    void closeOffer_4oj() {
        auto keep = shared_from_this();
        root_._4thOfJulyOfferShown = true;
        content_.cleanUpPopup();
        root_.playSound("generalBackButton");
        root_.genericPopup(holiday::kDeclineKind, 0);
    }

private:
    PopupContent& content_;
    PopupScope& scope_;
    GameRoot& root_;
    int32_t specialOffer_4oj_refresher_ = 0;
};

// ---- The leave confirmation ("confirm_declineoffer_4oj").

class HolidayDeclinePopup : public std::enable_shared_from_this<HolidayDeclinePopup> {
public:
    HolidayDeclinePopup(PopupContent& c, PopupScope& s, GameRoot& r)
        : content_(c), scope_(s), root_(r), openedOn_(localNow()) {}

    void open() {
        auto self = shared_from_this();
        rt::Owner& own = scope_.owner();
        specialOfferTimeCounter_4oj_ = own.setInterval([self] { self->updateTime(); }, kCountdownMs);
        controls::onClick(content_, scope_, "yes_btn", "exitOffer_4oj", [self] { self->content_.closeThisWindow(); });
        controls::onClick(content_, scope_, "no_btn", "goBackToOffer_4oj", [self] { self->goBackToOffer_4oj(); });
        own.listen(content_, rt::events::kRemovedFromStage, "cleanUpSpecialOffer_4oj",
                   [self](rt::Event&) { self->content_.cleanUpPopup(); });
        controls::cleansUpItsOwn(scope_);
        controls::showFirstLook(content_, "yes_btn");
        controls::showGrey(content_, "no_btn");
        updateTime();
        takesNoTaps(content_, "decline_texts");
    }

    void updateTime() {
        auto keep = shared_from_this();
        const int32_t timeLeft = holiday::secondsLeftOfDay(openedOn_, localNow());
        rt::TextField* time = widgets::textIn(&content_, "time_txt");
        if (timeLeft > 0) {
            if (time) time->setText(root_.getTimeString(timeLeft));
        } else {
            if (time) time->setText(holiday::kOfferEnded);
            scope_.owner().clearTimer(specialOfferTimeCounter_4oj_);
        }
        if (time) root_.adjustTextField(*time);
    }

    // No: the flag stays set; the offer opens again from here.
    void goBackToOffer_4oj() {
        auto keep = shared_from_this();
        content_.cleanUpPopup();
        root_.playSound("generalButtonTap");
        root_.genericPopup(holiday::kPopupKind, 0);
    }

private:
    PopupContent& content_;
    PopupScope& scope_;
    GameRoot& root_;
    const rt::LocalDate openedOn_;
    int32_t specialOfferTimeCounter_4oj_ = 0;
};

template <class Popup>
void opener(PopupContent& c, PopupScope& s) {
    GameRoot* root = c.root();
    if (!root) return;
    std::make_shared<Popup>(c, s, *root)->open();
}

}  // namespace

namespace holiday {

int32_t secondsLeftOfDay(const rt::LocalDate& openedOn, const rt::LocalDate& now) {
    const int64_t days = daysFromCivil(now.year, now.month, now.day) - daysFromCivil(openedOn.year, openedOn.month, openedOn.day);
    const int64_t secondOfDay = now.hour * 3600 + now.minute * 60 + now.second;
    const int64_t left = kSecondsPerDay - secondOfDay - days * kSecondsPerDay;
    // A clock set far back must not count past what an int holds; a day is all the offer lasts.
    if (left > kSecondsPerDay) return kSecondsPerDay;
    return left < 0 ? 0 : static_cast<int32_t>(left);
}

}  // namespace holiday

HolidayOfferIcon::HolidayOfferIcon() {
    setFrameScript(1, [this] { check4thJulyAndIcon(); });
}

void HolidayOfferIcon::check4thJulyAndIcon() {
    own_.clear();
    setVisible(false);
    auto* root = dynamic_cast<GameRoot*>(this->root());
    if (!root || !is4thOfJuly(*root) || holiday::rifleOwned(*root)) return;
    setVisible(true);
    if (rt::DisplayObject* btn = getChildByName("btn"))
        own_.listen(*btn, rt::events::kClick, "open4thOfJulyOffer", [this](rt::Event&) { open4thOfJulyOffer(); });
}

void HolidayOfferIcon::open4thOfJulyOffer() {
    auto* root = dynamic_cast<GameRoot*>(this->root());
    if (!root) return;
    if (holiday::rifleOwned(*root)) {
        own_.clear();
        setVisible(false);
        return;
    }
    root->genericPopup(holiday::kPopupKind, 0);
}

void registerHolidayOfferClasses() {
    PopupKinds::add(holiday::kPopupKind, [](PopupContent& c, PopupScope& s) { opener<HolidayOfferPopup>(c, s); });
    PopupKinds::add(holiday::kDeclineKind, [](PopupContent& c, PopupScope& s) { opener<HolidayDeclinePopup>(c, s); });
    rt::ClassRegistry::add<HolidayOfferIcon>(HolidayOfferIcon::kClass);
    for (const char* c : {kOfferTextsClass, kDeclineTextsClass})
        rt::ClassRegistry::add(c, [] { return std::make_shared<SpecialOfferPicture>(); });
}

void unregisterHolidayOfferClasses() {
    PopupKinds::remove(holiday::kPopupKind);
    PopupKinds::remove(holiday::kDeclineKind);
    for (const char* c : {HolidayOfferIcon::kClass, kOfferTextsClass, kDeclineTextsClass}) rt::ClassRegistry::remove(c);
}

}  // namespace shell
