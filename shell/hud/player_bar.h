// The player bar along the top of the hub screens: bucks, gold, level with its XP bar, energy with
// its refill countdown, the shop, profile and refill buttons, and the limited-offer board that
// slides out while a store campaign runs. After a mission the first bar on stage counts the bucks
// up and animates the XP bar; other parts refresh it and nudge its gold icon.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/player_bar_view.h"

namespace shell {

class GameRoot;

// The clip "playerBar", placed on the root as "player_bar". Every figure it shows is read from the
// root; it keeps only the snapshots its animations need, taken when it comes on stage.
class PlayerBar : public rt::Clip, public PlayerBarView {
public:
    static constexpr const char* kSymbol = "playerBar";
    static constexpr int kTallFrame = 2;  // labelled "iPhoneX"
    static constexpr double kTallLevelBarX = -448;
    static constexpr double kBoardShownY = 65;
    static constexpr double kCountStepMs = 10;
    static constexpr double kEnergyRefreshMs = 1000;

    PlayerBar();

    int32_t money = 0;
    int32_t moneyBeforeMission = 0;
    int32_t xp = 0;  // the level text and the XP bar always show this snapshot
    int32_t xpBeforeMission = 0;
    int32_t moneyToGive = 0;
    int32_t moneyToShow = 0;
    int32_t levelStart = 0, levelEnd = 0;
    double tweenValueStart = 0, tweenValueEnd = 0;

    // Every figure from the root; the common entry for other parts.
    void update() override;
    // update() plus the pending after-mission animations and the energy refresh; run only by the
    // bar itself when it comes on stage.
    void updateWholeBar();
    // One step of the bucks count-up.
    void addScore();
    void moneyAnim();
    void goldAnim() override;
    void energyUIupdater();
    void tweenLimitedOfferBoard_IN();
    void hideBoard();
    void cleanUpPlayerBar();
    void removedPlayerBar();
    void goProfile();
    void goBuyEnergyPopup();
    // After a time away: the gauge at the energy now, its countdown emptied.
    void showEnergyAfterTimeAway() override;

    // What the bar owns until its clean-up: listeners, tweens, the count-up step, the nudges'
    // bounce-backs and the energy refresh.
    const rt::Owner& owner() const { return own_; }

private:
    void comeOnStage();
    void tallLayout();
    void xpAnimation();
    void showEnergy(bool withCountdown);
    GameRoot* gameRoot() const;

    std::weak_ptr<rt::DisplayObject> root_;
    rt::Owner own_;
};

// The limited-offer board inside the bar, "board_limitedOffer": frame 1 rests, frame 2 counts the
// campaign down every second and, once the campaign is over, stops and has the bar hide it.
class LimitedOfferBoard : public rt::Clip {
public:
    static constexpr const char* kClass = "board_limitedOffer";
    static constexpr double kRefreshMs = 1000;

    LimitedOfferBoard();

    // The refresh: the time left into both texts, or the end of the countdown.
    void getTimeString();
    void cleanUpIcSaved_function();
    // Whether the countdown runs; the bar starts it again when a later campaign shows the board
    // while it stands on frame 2.
    bool counting() const { return counting_; }
    void startCounting();

private:
    GameRoot* gameRoot() const;
    bool counting_ = false;
    rt::Owner own_;
};

// The bar the root shows (its child "player_bar"), or null.
PlayerBar* playerBarOf(GameRoot& root);

void registerPlayerBarClasses();

}  // namespace shell
