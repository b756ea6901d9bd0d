// The player bar: its arrival on stage with the snapshots of the root, the refresh of every figure,
// the bucks count-up and XP animation after a mission, the icon nudges, the energy countdown, and
// the limited-offer board with its own countdown. Whatever the bar or the board starts is theirs and
// ends when they leave the stage.
#include "shell/hud/player_bar.h"

#include <algorithm>
#include <string>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

namespace {

using widgets::clipIn;
using widgets::textIn;

// Both nudges add this to the icon's x and later subtract it again, so the icon ends where it
// began: from x = 100 to 107 and back to 100.
constexpr double kNudgePx = 7;
// Counted from the start of the nudge, so it must stay above the 200 ms of the outward tween: the
// way back starts from the x it finds at that moment.
constexpr double kBounceBackMs = 500;
constexpr int kFullEnergyFrame = 11;  // frame = bars + 1, for 0 to 10 bars

int32_t bars(const rt::Value& energy) { return rt::toInt32(energy.toNumber()); }

// The clamp keeps odd amounts on an existing frame: 0 bars give frame 1, 4 give 5, 12 would give
// 13 and stay at 11, and -3 would give -2 and stay at 1.
int energyFrame(const rt::Value& energy) { return std::clamp(bars(energy) + 1, 1, kFullEnergyFrame); }

}  // namespace

// ---- The bar.

PlayerBar::PlayerBar() {
    setFrameScript(1, [this] { comeOnStage(); });
    setFrameScript(kTallFrame, [this] { tallLayout(); });
}

// The stored reference comes first, so that the root can still be reached when the bar no longer
// hangs under it. Until comeOnStage() has stored it, the parent is asked instead. The result may
// be null, and callers check for that.
GameRoot* PlayerBar::gameRoot() const {
    if (auto r = root_.lock()) return dynamic_cast<GameRoot*>(r.get());
    return dynamic_cast<GameRoot*>(parent());
}

void PlayerBar::comeOnStage() {
    GameRoot* root = gameRoot();
    if (!root) return;
    root_ = root->weak_from_this();
    // The snapshots must be taken before the refresh below: addScore() overwrites the root's
    // moneyBeforeMission, and the count-up and XP animation compare the old figures with the new
    // ones.
    money = root->money;
    moneyBeforeMission = root->moneyBeforeMission;
    xp = root->xp;
    xpBeforeMission = root->xpBeforeMission;
    // Set ahead of the refresh, because updateWholeBar() starts the count-up only while this flag
    // is true.
    root->playerBarOnScreen = true;
    // The subtraction runs in double, since the difference of two int32_t values can overflow,
    // which is undefined in C++.
    moneyToGive = rt::toInt32(static_cast<double>(money) - moneyBeforeMission);
    moneyToShow = moneyBeforeMission;
    if (rt::DisplayObject* b = getChildByName("iap_btn"))
        own_.listen(*b, rt::events::kClick, "enteriAPShop", [this](rt::Event&) {
            if (GameRoot* r = gameRoot()) r->enteriAPShop();
        });
    if (rt::DisplayObject* b = getChildByName("profile_btn"))
        own_.listen(*b, rt::events::kClick, "goProfile", [this](rt::Event&) { goProfile(); });
    if (rt::DisplayObject* b = getChildByName("buyEnergy_btn"))
        own_.listen(*b, rt::events::kClick, "goBuyEnergyPopup", [this](rt::Event&) { goBuyEnergyPopup(); });
    // Only the bar's own removal counts; an event with another target leaves its timers and
    // listeners running.
    own_.listen(*this, rt::events::kRemovedFromStage, "removedPlayerBar", [this](rt::Event& e) {
        if (e.target == this) removedPlayerBar();
    });
    // The XP bar only shows: at a scale of 0 it must not catch presses meant for the screen.
    if (auto* levelBar = dynamic_cast<rt::Container*>(getChildByName("level_bar"))) {
        levelBar->setMouseEnabled(false);
        levelBar->setMouseChildren(false);
    }
    stop();
    // The tall layout's own entry refreshes the bar, once, after this script.
    if (root->tallScreen()) gotoAndStop(kTallFrame);
    else updateWholeBar();
    widgets::setKey(*root, this, "txt1", "l60");
}

void PlayerBar::tallLayout() {
    GameRoot* root = gameRoot();
    if (!root) return;
    if (rt::DisplayObject* levelBar = getChildByName("level_bar")) levelBar->setX(kTallLevelBarX);
    updateWholeBar();
    widgets::setKey(*root, this, "txt1", "l60");
}

// Runs once per arrival, from either comeOnStage() or tallLayout(), because each call starts
// another energy interval. The order matters too: update() writes the final figures first, then
// the animations put the old ones back and work up to the new.
void PlayerBar::updateWholeBar() {
    GameRoot* root = gameRoot();
    if (!root) return;
    root->setCrashTags("updateWholeBar");
    if (!root->getChildByName("player_bar")) return;
    update();
    if (rt::Clip* refill = clipIn(this, "buyEnergy_btn")) refill->gotoAndStop("grey");
    // An amount of 0 before the mission counts as nothing to animate, so going from 0 to 500 bucks
    // shows 500 at once. The same holds for XP below.
    if (moneyBeforeMission < money && moneyBeforeMission != 0 && root->playerBarOnScreen) addScore();
    // A hidden bar still counts the bucks up (and so uses the count-up), but shows no XP animation.
    if (xpBeforeMission < xp && xpBeforeMission != 0 && visible()) xpAnimation();
    own_.setInterval([this] { energyUIupdater(); }, kEnergyRefreshMs);
}

// Bucks, gold and energy are read live from the root, while level and XP bar come from the
// snapshot. It can be called repeatedly, as by each landing icon or by the board when its campaign
// ends.
void PlayerBar::update() {
    GameRoot* root = gameRoot();
    if (!root) return;
    widgets::setText(*root, this, "money_txt", std::to_string(root->money));
    widgets::setText(*root, this, "gold_txt", std::to_string(root->gold));
    rt::Clip* energyBar = clipIn(this, "energy_bar");
    if (energyBar) energyBar->gotoAndStop(energyFrame(root->energy));
    if (root->supporter) {
        if (rt::DisplayObject* refill = getChildByName("buyEnergy_btn")) refill->setVisible(false);
        // Comes after the ordinary gauge frame, so that it wins for a supporter.
        if (energyBar) energyBar->gotoAndStop("supporter");
    }
    widgets::setText(*root, this, "level_txt", std::to_string(root->getLevelfromXP(xp)));
    if (rt::DisplayObject* levelBar = getChildByName("level_bar")) levelBar->setScaleX(root->getXPBarValue(xp));
    rt::DisplayObject* badge = getChildByName("utrop_mc");
    auto* board = dynamic_cast<LimitedOfferBoard*>(getChildByName("board_limitedOffer"));
    if (root->iap_campaign_active) {
        if (badge) badge->setVisible(true);
        if (board) {
            board->setVisible(true);
            board->gotoAndStop(2);
            // A board whose countdown stopped at the end of an earlier campaign counts this one.
            if (!board->counting()) board->startCounting();
        }
        tweenLimitedOfferBoard_IN();
    } else {
        hideBoard();
    }
}

void PlayerBar::tweenLimitedOfferBoard_IN() {
    // The target is a fixed y, not an offset, so repeated refreshes during a campaign don't move
    // the board any further.
    if (rt::DisplayObject* board = getChildByName("board_limitedOffer"))
        widgets::tween(own_, *board, 0.5, {{"y", kBoardShownY}}, rt::Ease::CubicOut);
}

void PlayerBar::hideBoard() {
    if (rt::DisplayObject* badge = getChildByName("utrop_mc")) badge->setVisible(false);
    if (auto* board = clipIn(this, "board_limitedOffer")) {
        board->setVisible(false);
        board->gotoAndStop(2);
    }
}

void PlayerBar::addScore() {
    GameRoot* root = gameRoot();
    if (!root) return;
    // The count-up runs once for one mission's reward: the next bar shows the full amount at once.
    root->moneyBeforeMission = root->money;
    // The step shrinks as the rest gets smaller, so the figure slows towards its end. For 250
    // bucks: 100 twice leaves 50, 10 four times leaves 10, 5 once leaves 5, then 1 five times.
    // That is twelve steps; the next call finds 0 and nudges the icon instead.
    int32_t step = 0;
    if (moneyToGive > 100) step = 100;
    else if (moneyToGive > 10) step = 10;
    else if (moneyToGive > 5) step = 5;
    else if (moneyToGive >= 1) step = 1;
    if (step == 0) {
        moneyAnim();
        return;
    }
    moneyToGive -= step;
    moneyToShow = rt::toInt32(static_cast<double>(moneyToShow) + step);
    widgets::setText(*root, this, "money_txt", std::to_string(moneyToShow));
    // The chain hangs on the bar's owner, so a bar that leaves the stage ends its count midway.
    own_.setTimeout([this] { addScore(); }, kCountStepMs);
}

void PlayerBar::xpAnimation() {
    GameRoot* root = gameRoot();
    rt::DisplayObject* levelBar = getChildByName("level_bar");
    if (!root || !levelBar) return;
    levelStart = root->getLevelfromXP(xpBeforeMission);
    levelEnd = root->getLevelfromXP(xp);
    tweenValueStart = root->getXPBarValue(xpBeforeMission);
    tweenValueEnd = root->getXPBarValue(xp);
    levelBar->setScaleX(tweenValueStart);
    // A fill that falls, say from 0.8 to 0.3, can only mean that a new level has begun. The bar
    // then runs from 0.8 to 1, jumps to 0 and grows to 0.3. The old level is written back first
    // because update() has already shown the new one.
    if (tweenValueStart > tweenValueEnd) {
        // Past the end of a level: full once, however many levels were gained, then the new level.
        widgets::setText(*root, this, "level_txt", std::to_string(levelStart));
        widgets::tween(own_, *levelBar, 1, {{"scaleX", 1}}, rt::Ease::CubicInOut, [this] {
            // Root and bar are looked up again, because this runs a second later and either may be
            // gone by then.
            GameRoot* r = gameRoot();
            rt::DisplayObject* bar = getChildByName("level_bar");
            if (!r || !bar) return;
            bar->setScaleX(0);
            widgets::setText(*r, this, "level_txt", std::to_string(levelEnd));
            widgets::tween(own_, *bar, 1, {{"scaleX", r->getXPBarValue(xp)}}, rt::Ease::CubicInOut);
        });
    } else {
        widgets::tween(own_, *levelBar, 1, {{"scaleX", tweenValueEnd}}, rt::Ease::CubicInOut);
        root->log("XP bar: the level stays the same");
    }
}

void PlayerBar::moneyAnim() {
    rt::Clip* icon = clipIn(this, "ic_bucks");
    if (!icon) return;
    if (rt::Clip* shine = clipIn(icon, "shine")) shine->gotoAndPlay(2);
    widgets::tween(own_, *icon, 0.2, {{"x", icon->x() + kNudgePx}}, rt::Ease::CubicInOut);
    // With the tween above, the icon moves out for 200 ms, rests until 500 ms and is back at 1000
    // ms.
    own_.setTimeout(
        [this] {
            if (rt::Clip* i = clipIn(this, "ic_bucks"))
                widgets::tween(own_, *i, 0.5, {{"x", i->x() - kNudgePx}}, rt::Ease::BounceOut);
        },
        kBounceBackMs);
}

void PlayerBar::goldAnim() {
    rt::Clip* icon = clipIn(this, "ic_gold");
    if (!icon) return;
    widgets::tween(own_, *icon, 0.2, {{"x", icon->x() + kNudgePx}}, rt::Ease::BounceOut);
    if (rt::Clip* shine = clipIn(icon, "shine")) shine->gotoAndPlay(2);
    own_.setTimeout(
        [this] {
            if (rt::Clip* i = clipIn(this, "ic_gold"))
                widgets::tween(own_, *i, 0.5, {{"x", i->x() - kNudgePx}}, rt::Ease::BounceOut);
        },
        kBounceBackMs);
}

void PlayerBar::energyUIupdater() { showEnergy(true); }

void PlayerBar::showEnergyAfterTimeAway() { showEnergy(false); }

void PlayerBar::showEnergy(bool withCountdown) {
    GameRoot* root = gameRoot();
    if (!root) return;
    rt::Clip* energyBar = clipIn(this, "energy_bar");
    if (!energyBar) return;
    rt::TextField* countdown = textIn(energyBar, "energy_txt");
    if (!withCountdown) {
        energyBar->gotoAndStop(energyFrame(root->energy));
        if (countdown) countdown->setText("");
        return;
    }
    // The countdown shows only while the energy is empty: "2m 59s", no hours, no leading zeros.
    if (bars(root->energy) <= 0) {
        const int64_t left = root->energyCurrentTime;
        // Minutes are not split into hours: 3725 seconds give 62 minutes and 5 seconds.
        const int64_t minutes = left / 60;
        const int64_t seconds = left - minutes * 60;
        widgets::setText(*root, countdown,
                         std::to_string(minutes) + root->getString("l477") + " " + std::to_string(seconds) +
                             root->getString("l478"));
        energyBar->gotoAndStop(energyFrame(root->energy));
        return;
    }
    if (countdown) countdown->setText("");
    if (root->supporter) energyBar->gotoAndStop("supporter");
    else energyBar->gotoAndStop(energyFrame(root->energy));
}

void PlayerBar::goProfile() {
    GameRoot* root = gameRoot();
    if (!root) return;
    // Without the profile screen or its label there is no jump, but the tap still sounds.
    if (rt::Clip* profile = clipIn(root, "screen_profile"); profile && profile->hasLabel("profile"))
        profile->gotoAndStop("profile");
    root->playSound("generalButtonTap");
}

void PlayerBar::goBuyEnergyPopup() {
    if (GameRoot* root = gameRoot()) root->genericPopup("refillEnergy", 0);
}

void PlayerBar::removedPlayerBar() {
    GameRoot* root = gameRoot();
    if (root) {
        root->log("REMOVED PLAYER BAR");
        root->playerBarOnScreen = false;
    }
    cleanUpPlayerBar();
}

void PlayerBar::cleanUpPlayerBar() {
    if (GameRoot* root = gameRoot()) root->setCrashTags("cleanUpPlayerBar");
    // Cancels whatever is still pending at once: listeners, tweens, count-up, bounce-backs and the
    // energy interval, whose callbacks all use this bar.
    own_.clear();
}

// ---- The limited-offer board.

LimitedOfferBoard::LimitedOfferBoard() {
    setFrameScript(2, [this] {
        startCounting();
        stop();
    });
}

GameRoot* LimitedOfferBoard::gameRoot() const {
    return dynamic_cast<GameRoot*>(const_cast<LimitedOfferBoard*>(this)->root());
}

void LimitedOfferBoard::startCounting() {
    // Clearing first makes a repeated start harmless: there is never a second interval or removal
    // listener.
    own_.clear();
    counting_ = true;
    own_.setInterval([this] { getTimeString(); }, kRefreshMs);
    own_.listen(*this, rt::events::kRemovedFromStage, "cleanUpIcSaved", [this](rt::Event& e) {
        if (e.target == this) cleanUpIcSaved_function();
    });
    // Fills the texts now rather than a second later. It must come last, since it may find the
    // campaign over and undo the start.
    getTimeString();
}

void LimitedOfferBoard::getTimeString() {
    GameRoot* root = gameRoot();
    if (!root) return;
    if (root->iap_campaign_active) {
        const std::string left = root->getTimeString(root->iap_campaign_currentTime);
        widgets::setText(*root, this, "limitedOffer_time_txt", left);
        widgets::setText(*root, this, "limitedOffer_time_txt2", left);
        return;
    }
    // The countdown stops before the bar refreshes; update() then finds no active campaign and
    // hides the board.
    cleanUpIcSaved_function();
    if (auto* bar = dynamic_cast<PlayerBar*>(parent())) bar->update();
}

void LimitedOfferBoard::cleanUpIcSaved_function() {
    // This flag is what lets PlayerBar::update() start the countdown again for a later campaign.
    counting_ = false;
    own_.clear();
    if (GameRoot* root = gameRoot()) root->log("cleaned up ic saved");
}

// ---- The root's ways to the bar.

PlayerBar* playerBarOf(GameRoot& root) { return dynamic_cast<PlayerBar*>(root.getChildByName("player_bar")); }

void registerPlayerBarClasses() {
    // The bar and its board are found by name and then cast to these classes; a plain clip under
    // the same name would give null and be passed over.
    rt::ClassRegistry::add<PlayerBar>(PlayerBar::kSymbol);
    rt::ClassRegistry::add<LimitedOfferBoard>(LimitedOfferBoard::kClass);
}

}  // namespace shell
