// The rifle-shop guide's timeline. Each wait begins on its frame and ends with the press that takes
// the guide on; the back button's wait spans "part3" and "part4"; "part5" ends them all and sends the
// holder back to its empty frame.
#include "story/rifle_shop_guide.h"

#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace story {

namespace {
// Drives the player through the shop by alternating two kinds of step: a frame script speaks,
// points the hand and attaches click waits to buttons, and the click runs a nextTut method that
// clears its wait and plays to the next label. The waits are members, so they outlast the frame
// that started them and have to be cleared explicitly. Every route out, purchase or back button,
// passes through "part5", where the remaining waits are dropped before the holder moves.
constexpr const char* kDealer = "l91";
}

RifleShopGuide::RifleShopGuide() {
    setFrameScript(kFirstLine, [this] { say(kDealer, "l96"); });
    setFrameScript(253, [this] { say(kDealer); });
    setFrameScript(kWaitShop, [this] {
        // The timeline does not stop here: the wait is already on while the next line plays, so
        // the player may press early.
        shop_.listen(*this, guide_buttons::rifleShop(), rt::events::kClick, [this] { nextTut(); });
        if (rt::Clip* holder = shell::widgets::clipIn(this, "anim_holder")) holder->gotoAndPlay("point2");
        if (widePhone()) gotoAndPlay("iPhoneXCircle");
    });
    setFrameScript(kShopLine, [this] { say(kDealer, "l97"); });
    // Stopping on 273 keeps the ordinary layout from running into the wide one, which starts at
    // 274.
    setFrameScript(kShopStop, [this] { stop(); });
    setFrameScript(kWideShop, [this] { say(kDealer, "l97"); });
    setFrameScript(kWideShopStop, [this] { stop(); });
    setFrameScript(kPart2, [this] {
        stop();
        upgrades_.listen(*this, guide_buttons::upgrades(), rt::events::kClick, [this] { nextTut2(); });
        if (widePhone()) moveHand(kWideHandUpgradesX);
    });
    setFrameScript(kPart3, [this] {
        stop();
        say(kDealer, "l98");
        if (rt::Clip* holder = shell::widgets::clipIn(this, "anim_holder")) holder->gotoAndPlay("point3");
        back_.listen(*this, guide_buttons::upgradesBack(), rt::events::kClick, [this] { abortTut(); });
        // All four parts lead to the same step, and nextTut3 clears all four waits, so the first
        // press settles it. back_ is left on for "part4".
        for (int i = 0; i < 4; ++i)
            parts_[static_cast<size_t>(i)].listen(*this, guide_buttons::part(i), rt::events::kClick, [this] { nextTut3(); });
    });
    setFrameScript(kPart4, [this] {
        stop();
        say(kDealer, "l98");
        buy_.listen(*this, guide_buttons::buyWithBucks(), rt::events::kClick, [this] { nextTut4(); });
        if (widePhone()) moveHand(kWideHandBuyX);
    });
    setFrameScript(kPart5, [this] {
        stop();
        // Clears before the jump, while the guide is still on the stage.
        endAllWaits();
        auto keep = shared_from_this();  // the holder's jump takes the guide off the stage
        if (rt::Clip* holder = parent() ? parent()->asClip() : nullptr) holder->gotoAndStop(1);
    });
}

void RifleShopGuide::moveHand(double x) {
    if (rt::DisplayObject* hand = getChildByName("hand_mc")) hand->setX(x);
}

void RifleShopGuide::nextTut() {
    shop_.clear();
    gotoAndPlay("part2");
}

void RifleShopGuide::nextTut2() {
    upgrades_.clear();
    gotoAndPlay("part3");
}

void RifleShopGuide::nextTut3() {
    clearParts();
    gotoAndPlay("part4");
}

void RifleShopGuide::nextTut4() {
    buy_.clear();
    gotoAndPlay("part5");
}

// Clears nothing itself: at "part3" the parts and the back button are still waiting, at "part4"
// the buy and back buttons, and the script of "part5" ends either set.
void RifleShopGuide::abortTut() { gotoAndPlay("part5"); }

void RifleShopGuide::clearParts() {
    for (GuideButton& p : parts_) p.clear();
}

void RifleShopGuide::endAllWaits() {
    for (GuideButton* w : {&shop_, &upgrades_, &back_, &buy_}) w->clear();
    clearParts();
}

}  // namespace story
