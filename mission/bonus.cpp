// The supporter's bonus, the bonus draw and the double reward.
#include "mission/bonus.h"

#include <memory>
#include <string>

#include "runtime/core/errors.h"
#include "runtime/stage/event.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "shell/economy/economy.h"
#include "shell/game_root.h"
#include "shell/records/weapon_handler.h"
#include "shell/services/ads_handler.h"
#include "shell/sound/sound.h"
#include "shell/ui/popup_widgets.h"

namespace mission {

namespace w = shell::widgets;

namespace {

constexpr uint32_t kOrange = 0xFF9900;  // red 255, green 153, blue 0

// Lets a timer or listener outlive the root: the root is held weakly, and once it is gone the call
// does nothing. A Bonus captured inside fn as `this` gets no such guard, so it must live as long
// as those callbacks can run.
template <class F>
std::function<void()> onRoot(shell::GameRoot& root, F fn) {
    std::weak_ptr<rt::DisplayObject> weak = root.weak_from_this();
    return [weak, fn] {
        if (auto r = std::static_pointer_cast<shell::GameRoot>(weak.lock())) fn(*r);
    };
}

bool videoAvailable(const shell::GameRoot& root) {
    return root.adsHandler && root.adsHandler->IsRewardedVideoAvailable();
}

// Slot 9 is read only when the list has at least ten entries and that slot is filled. A missing
// list, a short one or an empty slot counts as not owned, which leaves draws 1 to 5 on the
// full-rifle chest.
bool longRifleOwned(const shell::RootState& root) {
    return root.wpnObjectArray && root.wpnObjectArray->size() > 9 && (*root.wpnObjectArray)[9] &&
           (*root.wpnObjectArray)[9]->owned;
}

}  // namespace

rt::TextField* rewardText(shell::GameRoot& root, const char* icon) {
    auto* holder = dynamic_cast<rt::Container*>(root.getChildByName(icon));
    return w::textIn(holder, "txt");
}

// The default format covers text set later, setTextFormat the characters already there.
// doubleRewards depends on the first, because it colours the field before writing the new amount.
void makeOrange(rt::TextField* field) {
    if (!field) return;
    rt::TextFormat orange;
    orange.color = kOrange;
    field->setDefaultTextFormat(orange);
    field->setTextFormat(orange);
}

// A missing platform counts as not Windows, so the video paths stay open for it.
bool onWindowsDesktop(const shell::RootState& root) {
    return root.platform && root.platform->find("Windows") != std::string::npos;
}

// The tests run from high to low, so each branch's upper end is set by the test before it;
// reordering them changes the odds. Of the hundred draws, 41 to 99 depend on a video being
// available, 11 to 40 give 1, 6 to 10 give 3, 1 to 5 give 4 (or 3 once the rifle is owned), and 0
// gives nothing.
int32_t bonusForDraw(int32_t r, bool windowsDesktop, bool video, bool rifleOwned) {
    if (r >= 41) return !windowsDesktop && video ? 1 : 0;
    if (r >= 11) return 1;
    if (r >= 6) return 3;
    if (r >= 1) return rifleOwned ? 3 : 4;
    return 0;
}

void Bonus::supporter_bonus(shell::GameRoot& root) {
    if (!root.supporter) return;
    // Multiplies whatever the fields hold now, so a second call for the same result would raise
    // the amounts again. At a factor of 1.2, 57 coins make 68.4 and are cut to 68.
    root.coinsReward = rt::toInt32(root.coinsReward * root.supporter_bonus_money);
    root.XPReward = rt::toInt32(root.XPReward * root.supporter_bonus_xp);
    makeOrange(rewardText(root, "ic_coins"));
    makeOrange(rewardText(root, "ic_xp"));
    if (rt::DisplayObject* icon = root.getChildByName("ic_supporter")) {
        icon->setVisible(true);
        w::setScale(*icon, 5);
        w::tween(scope_, *icon, 1, w::scaled(1), rt::Ease::ElasticOut);
    }
    if (rt::DisplayObject* shine = root.getChildByName("supporter_shine")) {
        shine->setVisible(true);
        w::setScale(*shine, 0.01);
        w::tween(scope_, *shine, 1, w::scaled(0.4), rt::Ease::QuintOut);
    }
    scope_.setTimeout(onRoot(root, [this](shell::GameRoot& r) { supporter_anim_explosion(r); }), 400);
}

void Bonus::supporter_anim_explosion(shell::GameRoot& root) {
    if (auto* expl = w::clipIn(&root, "expl")) {
        expl->setVisible(true);
        expl->gotoAndPlay(2);
    }
    if (rt::DisplayObject* caption = root.getChildByName("supporter_txt")) caption->setVisible(true);
}

void Bonus::bonusChanceCalculation(shell::GameRoot& root) {
    root.bonusPending = 0;
    // The cast drops the fraction: a roll of 0.419 makes 41.9, reads as 41 and lands in the branch
    // that asks for a video.
    const auto r = static_cast<int32_t>(rt::Runtime::current().random().next() * 100);
    root.bonusPending = bonusForDraw(r, onWindowsDesktop(root), videoAvailable(root), longRifleOwned(root));
}

void Bonus::showBonusPopup(shell::GameRoot& root) {
    addDoubleRewardButton(root);
    // The double-reward button has been offered by this point; the limit holds back only the
    // chests and leaves bonusPending as drawn.
    if (root.totalProgress < 3) return;
    if (root.bonusPending == 3) root.bonusPopup("bonus_chest_parts");
    else if (root.bonusPending == 4) root.bonusPopup("bonus_chest_fullwpn");
}

void Bonus::addDoubleRewardButton(shell::GameRoot& root) {
    if (onWindowsDesktop(root) || !videoAvailable(root)) return;
    rt::DisplayObject* button = root.getChildByName("doubleReward_btn");
    if (!button) return;
    button->setVisible(true);
    // Removal goes by event and key, so this key must stay the same in
    // removeRewardMultiplierButtons and doubleRewardVideoGo.
    scope_.listen(*button, rt::events::kClick, "doubleRewardVideoGo",
                  [go = onRoot(root, [this](shell::GameRoot& r) { doubleRewardVideoGo(r); })](rt::Event&) { go(); });
    w::tween(scope_, *button, 1, w::scaled(1.2), rt::Ease::BackInOut);
}

void Bonus::removeRewardMultiplierButtons(shell::GameRoot& root) {
    if (rt::DisplayObject* button = root.getChildByName("doubleReward_btn")) {
        button->setVisible(false);
        scope_.unlisten(*button, rt::events::kClick, "doubleRewardVideoGo");
    }
}

void Bonus::doubleRewardVideoGo(shell::GameRoot& root) {
    // A second tap asks for no second video.
    if (rt::DisplayObject* button = root.getChildByName("doubleReward_btn"))
        scope_.unlisten(*button, rt::events::kClick, "doubleRewardVideoGo");
    showRewardedVideoAd_doubleMissionRewards(root);
}

void Bonus::showRewardedVideoAd_doubleMissionRewards(shell::GameRoot& root) {
    if (onWindowsDesktop(root) || !root.adsHandler) return;
    // Listening first: a provider may reward before ShowRewardedVideo returns.
    listening_ = true;
    // clear() removes the listener only while listening_ is true, so the flag has to be up before
    // a reward can arrive from inside ShowRewardedVideo.
    auto handler = root.adsHandler;
    handler->addEventListener(shell::AdsHandler::VIDEO_AD_REWARDED, kRewardKey,
                              [paid = onRoot(root, [this](shell::GameRoot& r) {
                                   rewardedVideoFinished_doubleMissionRewards(r);
                               })](const shell::StringEvent&) { paid(); });
    handler->ShowRewardedVideo();
    if (rt::Audio* audio = rt::Runtime::current().services().audio) shell::stopAllSounds(root, *audio);
}

void Bonus::rewardedVideoFinished_doubleMissionRewards(shell::GameRoot& root) {
    if (onWindowsDesktop(root)) return;
    // Unhooked before paying, so a repeated reward event finds no listener; doubled_ is the second
    // guard.
    clear(root);
    doubleRewards(root);
}

void Bonus::doubleRewards(shell::GameRoot& root) {
    if (doubled_) return;
    // Raised before anything is paid, so a call that comes back in during the payment or the save
    // stops at the test above. begin() lowers it for the next screen.
    doubled_ = true;
    removeRewardMultiplierButtons(root);
    // Read before xp grows; afterwards both sides of the comparison below would be the same level.
    const int32_t levelBefore = root.getLevelfromXP(root.xp);
    shell::economy::earn(root, shell::economy::Currency::Bucks, root.moneyToShow, "double reward");
    // The sum is formed as a double, so the addition itself cannot overflow an integer.
    root.xp = rt::toInt32(static_cast<double>(root.xp) + root.xpToShow);
    // The mission's own check has run; a level the doubling crosses is rewarded here, once.
    if (root.getLevelfromXP(root.xp) > levelBefore) {
        root.giveLevelUpRewards();
        root.presentLevelUpScreen();
    }
    root.saveGame();
    // Doubled only after the payment, which must use the single amount: with 250 shown, earn()
    // adds another 250 and the text then reads 500.
    root.moneyToShow = rt::toInt32(root.moneyToShow * 2.0);
    root.xpToShow = rt::toInt32(root.xpToShow * 2.0);
    const std::pair<const char*, int32_t> icons[] = {{"ic_coins", root.moneyToShow}, {"ic_xp", root.xpToShow}};
    for (const auto& [name, amount] : icons) {
        if (rt::DisplayObject* icon = root.getChildByName(name))
            w::tween(scope_, *icon, 0.5, w::scaled(1.3), rt::Ease::BounceOut);
        rt::TextField* text = rewardText(root, name);
        makeOrange(text);
        w::setText(root, text, std::to_string(amount));
    }
}

void Bonus::clear(shell::GameRoot& root) {
    // The flag falls even when the ads handler is gone, and a second clear does nothing.
    if (listening_ && root.adsHandler) root.adsHandler->removeEventListener(shell::AdsHandler::VIDEO_AD_REWARDED, kRewardKey);
    listening_ = false;
}

}  // namespace mission
