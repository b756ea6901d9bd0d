// The safehouse's offer buttons (classes "btn_specialOffer" and "btn_specialOffer2", the root's
// specialOffer_btn and specialOffer2_btn): shown with their countdown while their offer runs, a tap
// opens the offer. And the offer art "ic_specialOffer", which shows itself in the loaded language.
#pragma once

#include <cstdint>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {

class GameRoot;
struct SpecialOffer;

class SpecialOfferButton : public rt::Clip {
public:
    static constexpr const char* kClass1 = "btn_specialOffer";
    static constexpr const char* kClass2 = "btn_specialOffer2";
    // What offer 2's button moves by while offer 1's stands beside it.
    static constexpr double kSideBySide = 111;

    explicit SpecialOfferButton(const SpecialOffer& offer);

    const SpecialOffer& offer() const { return offer_; }

    // While the offer runs: shown with its countdown, a tap and a once-a-second update (one at a
    // time: a refresh replaces the running one). Otherwise the clean-up.
    void refreshButton();
    // The update (offer 2's showTimeCount2): the countdown, offer 2's place beside offer 1's, and
    // the clean-up once the offer is over.
    void showTimeCount();
    // The tap (goSpecialOffer2 on offer 2's button): the offer's popup.
    void goSpecialOffer();
    // Stops the update and the listeners and hides the button (offer 2's
    // cleanUpSpecialOffer2button_func); cleanup_special1 is the same when it leaves the stage.
    void cleanup_special1_func();

private:
    void placeBesideOffer1(GameRoot& root);
    GameRoot* gameRoot();

    const SpecialOffer& offer_;
    rt::Owner own_;
};

// The root's button of that offer, where the screen shown has it.
SpecialOfferButton* offerButton(GameRoot& root, const SpecialOffer& offer);

// Class "ic_specialOffer": one frame per language code; on coming on screen it stops on the frame
// of the loaded language.
class SpecialOfferPicture : public rt::Clip {
public:
    static constexpr const char* kClass = "ic_specialOffer";
    SpecialOfferPicture();

private:
    void showLanguage();
    rt::Owner own_;
};

void registerSpecialOfferButtons();
void unregisterSpecialOfferButtons();

}  // namespace shell
