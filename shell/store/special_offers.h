// The two special offers: a rifle with 100 gold for 24 hours, sold through the phone store. This is
// what tells them apart, their countdown text, the safehouse's starts, and the popup kinds of the
// offers ("specialOffer", "specialOffer2") and of their leave confirmations. The hub's offer
// buttons are special_offer_buttons.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace shell {

class GameRoot;

struct SpecialOffer {
    int number;               // 1 or 2
    const char* kind;         // its popup kind
    const char* declineKind;  // its leave confirmation
    const char* productID;
    const char* rifleKey;     // the rifle's name in the string table
    const char* rifleLabel;   // the frame of the rifle picture
    size_t rifle;             // the rifle of the bundle, by id
    const char* buttonName;   // the root's child on the safehouse
};

const SpecialOffer& specialOffer1();
const SpecialOffer& specialOffer2();

// The phones only: the desktop build never starts an offer (nor could it sell one).
bool specialOffersOnThisPlatform(const GameRoot& root);

// The offer's seconds left as the clock keeps them (offer 2's stand at 0 once it has ended).
int32_t offerSecondsLeft(const GameRoot& root, const SpecialOffer& offer);
// Whether the offer still counts down: seconds left above 0 (offer 2: and not ended).
bool offerRunning(const GameRoot& root, const SpecialOffer& offer);
// The value its button and its popups open each other with: offer 1's own seconds (so a popup
// reopened after the end starts nothing), 0 for offer 2.
int32_t offerHandOverValue(const GameRoot& root, const SpecialOffer& offer);

// "23h 59m 59s", "59m 59s" below an hour, in the loaded language's letters; "0m 0s" once the
// offer has no time left.
std::string offerCountdownText(GameRoot& root, int32_t secondsLeft);

// The safehouse arrival's offers, after its daily bonus: offer 1 at a total progress of exactly 8
// while it does not run (its popup starts the countdown), offer 2 once from 30 on (started here,
// whether or not its popup is the one the arrival shows); neither while its rifle is owned.
void startSpecialOffers(GameRoot& root);

// The four popup kinds, and the offer buttons and art (special_offer_buttons.h).
void registerSpecialOfferClasses();
void unregisterSpecialOfferClasses();

}  // namespace shell
