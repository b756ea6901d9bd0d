// The popup kind "dailyBonus": five day tiles with their rewards, check marks up to today, a short
// animation of today's tile, and COLLECT. Whichever way the popup ends (COLLECT, the cover, another
// kind replacing it) its clean-up pays the day it showed, once, and stops only its own tweens.
#include <memory>
#include <string>

#include "runtime/stage/event.h"
#include "shell/daily_bonus.h"
#include "shell/game_root.h"
#include "shell/hud/currency_animations.h"
#include "shell/popup_content.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

namespace {

using widgets::clipIn;
using widgets::textIn;

constexpr double kFirstStepMs = 800;
constexpr double kNextStepMs = 500;

// What one opening works with: the streak and the day lists as they stood when it opened.
struct DailyBonusPopup {
    DailyBonusPopup(PopupContent& c, PopupScope& s, GameRoot& r) : content(c), scope(s), root(r) {}
    PopupContent& content;
    PopupScope& scope;
    GameRoot& root;
    int32_t consecutiveDaysPlaying = 0;
    std::weak_ptr<rt::DisplayObject> db_btn;  // the tile being animated
    int32_t dailyBonusTweenTimeout = 0;       // the pending animation step
    rt::TweenRef dailyBonusTween;

    rt::Clip* holder() const { return clipIn(&content, "holder_dailyBonus"); }
    rt::Clip* tile(int32_t day) const { return clipIn(holder(), "db_0" + std::to_string(day)); }
    rt::Clip* line() const { return clipIn(holder(), "anim_line"); }

    void setDBButtons(const char* id, int32_t num, const char* reward) {
        root.setCrashTags("popup: dailyBonus - setDBButtons");
        rt::Clip* t = clipIn(holder(), id);
        if (!t) return;
        if (rt::Clip* ic = clipIn(t, "ic")) ic->gotoAndStop(num);
        if (rt::Clip* highlight = clipIn(t, "anim_highlight")) {
            highlight->stop();
            highlight->setAlpha(0);
        }
        if (std::string(reward) == "gold") {
            widgets::setText(root, t, "money_txt", std::to_string(dailyBonusGold(root, num)));
            if (rt::Clip* curr = clipIn(t, "ic_curr")) curr->gotoAndStop("gold");
        } else {
            widgets::setText(root, t, "money_txt", std::to_string(dailyBonusMoney(root, num)));
        }
        rt::Clip* badge = clipIn(t, "ic_daycount");
        if (!badge) return;
        rt::TextField* number = textIn(badge, "txt");
        rt::DisplayObject* tick = badge->getChildByName("bock");
        // A day reached (today included) shows its check mark; a streak without a tile reaches none.
        if (isBonusDay(consecutiveDaysPlaying) && num <= consecutiveDaysPlaying) {
            if (number) number->setVisible(false);
        } else {
            if (tick) tick->setVisible(false);
            widgets::setText(root, number, std::to_string(num));
        }
    }

    void setLine() {
        root.setCrashTags("popup: dailyBonus - setLine");
        const std::string label = "day" + std::to_string(consecutiveDaysPlaying);
        if (rt::Clip* l = line(); l && l->hasLabel(label)) l->gotoAndStop(label);
    }

    // The steps run 800, 1300 and 1800 ms after the opening; only the pending one is held.
    void schedule(double ms, void (DailyBonusPopup::*step)(), const std::shared_ptr<DailyBonusPopup>& self) {
        std::weak_ptr<DailyBonusPopup> weak = self;
        dailyBonusTweenTimeout = scope.owner().setTimeout(
            [weak, step] {
                if (auto s = weak.lock()) ((*s).*step)();
            },
            ms);
    }

    void startDBAnimation() {
        root.setCrashTags("popup: dailyBonus - startDBAnimation");
        rt::Clip* t = tile(consecutiveDaysPlaying);
        db_btn = t ? t->weak_from_this() : std::weak_ptr<rt::DisplayObject>{};
        if (rt::Clip* l = line()) l->gotoAndPlay("day" + std::to_string(consecutiveDaysPlaying));
        schedule(kNextStepMs, &DailyBonusPopup::dbAnimSequence2, self.lock());
    }

    void dbAnimSequence2() {
        root.setCrashTags("popup: dailyBonus - dbAnimSequence2");
        rt::Clip* t = tile(consecutiveDaysPlaying);
        db_btn = t ? t->weak_from_this() : std::weak_ptr<rt::DisplayObject>{};
        if (t) {
            rt::Clip* badge = clipIn(t, "ic_daycount");
            rt::DisplayObject* tick = badge ? badge->getChildByName("bock") : nullptr;
            if (rt::TextField* number = textIn(badge, "txt")) number->setVisible(false);
            rt::Clip* highlight = clipIn(t, "anim_highlight");
            if (tick) {
                widgets::setScale(*tick, 1.4);
                tick->setVisible(true);
                dailyBonusTween = widgets::tween(scope.owner(), *tick, 1, widgets::scaled(0.9), rt::Ease::ElasticOut);
            }
            if (badge)
                dailyBonusTween = widgets::tween(scope.owner(), *badge, 1, widgets::scaled(1.2), rt::Ease::ElasticOut);
            if (highlight) {
                highlight->play();
                dailyBonusTween =
                    widgets::tween(scope.owner(), *highlight, 1, {{"alpha", 1}}, rt::Ease::QuintInOut);
            }
        }
        root.playSound("Positive_Reward");
        schedule(kNextStepMs, &DailyBonusPopup::dbAnimSequence3, self.lock());
    }

    void dbAnimSequence3() {
        root.setCrashTags("popup: dailyBonus - dbAnimSequence3");
        root.playSound("Unlock_Level");
        dailyBonusTweenTimeout = 0;
        if (rt::Clip* t = tile(consecutiveDaysPlaying))
            if (rt::Clip* ic = clipIn(t, "ic"))
                dailyBonusTween = widgets::tween(scope.owner(), *ic, 1, widgets::scaled(1.2), rt::Ease::ElasticOut);
    }

    void collect() {
        root.setCrashTags("popup: dailyBonus - collect");
        content.closeThisWindow();
    }

    // The payment is here, so a popup that ends in any way pays the day it showed exactly once.
    void cleanUp() {
        root.setCrashTags("popup: dailyBonus - cleanUpPopup");
        // Only what this opening started: a tween of any other screen runs on.
        dailyBonusTween.kill();
        scope.owner().clear();
        dailyBonusTweenTimeout = 0;
        db_btn.reset();
        const int32_t day = consecutiveDaysPlaying;
        icMoneySpawner(root, dailyBonusMoney(root, day));
        icGoldSpawner(root, dailyBonusGold(root, day));
        root.giveDailyReward(day);
    }

    std::weak_ptr<DailyBonusPopup> self;
};

void openDailyBonus(PopupContent& content, PopupScope& scope) {
    GameRoot* root = content.root();
    if (!root) return;
    auto popup = std::make_shared<DailyBonusPopup>(content, scope, *root);
    popup->self = popup;
    DailyBonusPopup& p = *popup;
    p.consecutiveDaysPlaying = root->_consecutiveDaysPlaying;
    p.setDBButtons("db_01", 1, "money");
    p.setDBButtons("db_02", 2, "money");
    p.setDBButtons("db_03", 3, "money");
    p.setDBButtons("db_04", 4, "money");
    p.setDBButtons("db_05", 5, "gold");
    widgets::setKey(*root, &content, "txt1", "l77");
    widgets::setKey(*root, &content, "txt2", "l78");
    widgets::setKey(*root, &content, "txt3", "l79", true);
    p.setLine();
    // A streak without a tile has nothing to animate.
    if (isBonusDay(p.consecutiveDaysPlaying)) p.schedule(kFirstStepMs, &DailyBonusPopup::startDBAnimation, popup);
    // Cleared only now that the popup shows: a request that another kind of the same step kept
    // from showing leaves the bonus due for the next arrival.
    root->_giveDailyBonus = false;
    if (rt::DisplayObject* button = content.getChildByName("collect_btn"))
        scope.owner().listen(*button, rt::events::kClick, "collect", [popup](rt::Event&) { popup->collect(); });
    scope.onCleanUp([popup] { popup->cleanUp(); });
}

}  // namespace

void registerDailyBonusPopup() { PopupKinds::add("dailyBonus", openDailyBonus); }

}  // namespace shell
