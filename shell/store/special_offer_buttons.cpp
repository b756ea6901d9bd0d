// The offer buttons and the offer art. A button's update, tap and stage listeners are its own and
// end when it leaves the stage, so a button of a safehouse left behind never counts on; it shows
// again only at its next refresh.
#include "shell/store/special_offer_buttons.h"

#include <memory>

#include "localisation/language_manager.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"
#include "shell/store/special_offers.h"

namespace shell {

namespace {
constexpr double kUpdateMs = 1000;
}

// The offer is held by reference, so it must outlive the button; the registered factories pass the
// two constant rows.
SpecialOfferButton::SpecialOfferButton(const SpecialOffer& offer) : offer_(offer) {
    setFrameScript(1, [this] { refreshButton(); });
}

// Null when there is no root or it is not a GameRoot; every caller checks before use.
GameRoot* SpecialOfferButton::gameRoot() { return dynamic_cast<GameRoot*>(root()); }

void SpecialOfferButton::refreshButton() {
    GameRoot* root = gameRoot();
    if (!root || !offerRunning(*root, offer_)) {
        cleanup_special1_func();
        return;
    }
    // This drops the tap and removal listeners along with the timer, so all three are made anew
    // below.
    own_.clear();  // one update at a time
    setVisible(true);
    // Fills the text at once; the interval's first update comes a second later.
    showTimeCount();
    own_.listen(*this, rt::events::kClick, "goSpecialOffer", [this](rt::Event&) { goSpecialOffer(); });
    own_.setInterval([this] { showTimeCount(); }, kUpdateMs);
    own_.listen(*this, rt::events::kRemovedFromStage, "cleanup_special1", [this](rt::Event&) { cleanup_special1_func(); });
}

void SpecialOfferButton::showTimeCount() {
    GameRoot* root = gameRoot();
    if (!root) return;
    // Only reads the seconds left. The text is written before the end check, so the last update
    // writes the zero text and then hides the button.
    widgets::setText(*root, this, "time_txt", offerCountdownText(*root, offerSecondsLeft(*root, offer_)));
    if (offer_.number == 2) placeBesideOffer1(*root);
    if (!offerRunning(*root, offer_)) cleanup_special1_func();
}

void SpecialOfferButton::placeBesideOffer1(GameRoot& root) {
    rt::DisplayObject* first = root.getChildByName(specialOffer1().buttonName);
    if (!first) return;
    // Worked out from offer 1's place each time, so repeated updates don't add up: with that
    // button at 40, this one stands at 151 while offer 1 runs and at 40 after.
    setX(root.specialOfferCurrentTime > 0 ? first->x() + kSideBySide : first->x());
}

void SpecialOfferButton::goSpecialOffer() {
    GameRoot* root = gameRoot();
    if (!root) return;
    root->playSound("generalButtonTap");
    // Offer 1 hands over its remaining seconds, say 5000, which its popup takes up only if the
    // count is at 0 or below.
    root->genericPopup(offer_.kind, offerHandOverValue(*root, offer_));
}

void SpecialOfferButton::cleanup_special1_func() {
    own_.clear();
    setVisible(false);
}

// Null when the root has no child of that name or it is of another class.
SpecialOfferButton* offerButton(GameRoot& root, const SpecialOffer& offer) {
    return dynamic_cast<SpecialOfferButton*>(root.getChildByName(offer.buttonName));
}

SpecialOfferPicture::SpecialOfferPicture() {
    setFrameScript(1, [this] {
        showLanguage();
        // Chosen again at each return to the stage, as the loaded language may have changed
        // meanwhile.
        own_.listen(*this, rt::events::kAddedToStage, "showLanguage", [this](rt::Event&) { showLanguage(); });
    });
}

void SpecialOfferPicture::showLanguage() {
    auto* root = dynamic_cast<GameRoot*>(this->root());
    if (!root || !root->langManager) return;
    const std::optional<std::string>& code = root->langManager->getLoadedLanguage();
    // A language without a frame of its own leaves the picture on its current frame.
    if (code && hasLabel(*code)) gotoAndStop(std::string_view(*code));
}

void registerSpecialOfferButtons() {
    // The two buttons share one type, so each class name needs a factory that binds its offer.
    rt::ClassRegistry::add(SpecialOfferButton::kClass1,
                           [] { return std::make_shared<SpecialOfferButton>(specialOffer1()); });
    rt::ClassRegistry::add(SpecialOfferButton::kClass2,
                           [] { return std::make_shared<SpecialOfferButton>(specialOffer2()); });
    rt::ClassRegistry::add<SpecialOfferPicture>(SpecialOfferPicture::kClass);
}

void unregisterSpecialOfferButtons() {
    // Must name the same classes as the registration above.
    for (const char* c : {SpecialOfferButton::kClass1, SpecialOfferButton::kClass2, SpecialOfferPicture::kClass})
        rt::ClassRegistry::remove(c);
}

}  // namespace shell
