// The rating kind. "Yes" opens the review page of the phone's store (none on the desktop) and the
// game goes on; "later" only records the answer. Both end the prompts for good.
#include "shell/popups/rating_prompt.h"

#include <string>

#include "shell/game_root.h"
#include "shell/popup_content.h"
#include "shell/popup_controls.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"
#include "shell/hud/safehouse_buttons.h"

namespace shell {

namespace {

using widgets::clipIn;

// The store's review page on the phones; the desktop has no store to send the player to.
std::string reviewLink(const GameRoot& root) {
    if (root.platform == "iOS") return root.appStoreReviewLink.value_or("");
    if (root.platform == "Android" && root.googlePlayReviewLink.isText()) return root.googlePlayReviewLink.asText();
    return "";
}

void goRate(GameRoot& root, PopupContent& c) {
    root.setCrashTags("popup: rateGame - goRate");
    root.playSound("generalButtonTap");
    root.GATracking_event("rate_app", "popup_yes");
    c.cleanUpPopup();
    const std::string rateUrl = reviewLink(root);
    root.ratingAskLater = false;
    openLinkSetting(root, rateUrl);
}

void noRate(GameRoot& root, PopupContent& c) {
    root.setCrashTags("popup: rateGame - noRate");
    root.GATracking_event("rate_app", "popup_no");
    c.cleanUpPopup();
    root.ratingAskLater = false;
}

// The answer, then the holder's close (its back sound; the clean-up has already run).
void answerButton(PopupContent& c, PopupScope& scope, const char* name, const char* key,
                  void (*answer)(GameRoot&, PopupContent&)) {
    controls::onClick(c, scope, name, key, [&c, answer] {
        answer(*c.root(), c);
        c.closeThisWindow();
    });
}

void openRateGame(PopupContent& c, PopupScope& scope) {
    GameRoot& root = *c.root();
    root.GATracking_event("rate_app", "popup_show");
    if (rt::Clip* yes = clipIn(&c, "yes_btn")) yes->gotoAndStop(1);
    if (rt::Clip* later = clipIn(&c, "later_btn"); later && later->hasLabel("grey")) later->gotoAndStop("grey");
    widgets::setKey(root, &c, "txt1", "l40");
    widgets::setKey(root, &c, "txt2", "l41");
    widgets::setKey(root, &c, "txt3", "l42", true);
    widgets::setKey(root, &c, "txt4", "l43", true);
    answerButton(c, scope, "yes_btn", "goRate", goRate);
    answerButton(c, scope, "later_btn", "noRate", noRate);
    controls::cleansUpItsOwn(scope);
}

}  // namespace

void registerRatingKind() { PopupKinds::add("rateGame", openRateGame); }

void checkRatingPrompt(GameRoot& root) {
    if (!root.dprogressArray || root.dprogressArray->empty()) return;
    const double progress = (*root.dprogressArray)[0].toNumber();
    if (progress == root.ratingAsk1 && root.ratingAskLater && !root.ratingAsked1) {
        root.genericPopup("rateGame", 0);
        root.ratingAsked1 = true;
    }
    if (progress == kSecondRatingProgress && root.ratingAskLater && !root.ratingAsked2) {
        root.genericPopup("rateGame", 0);
        root.ratingAsked2 = true;
    }
}

}  // namespace shell
