// The results screen's entry, pay, counts, skip, buttons and clean-up.
#include "mission/results.h"

#include <algorithm>
#include <string>

#include "mission/mission_score.h"
#include "runtime/core/errors.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "shell/economy/economy.h"
#include "shell/game_root.h"
#include "shell/sound/sound.h"
#include "shell/ui/popup_widgets.h"

namespace mission {

namespace w = shell::widgets;

namespace {

// Carries the results screen from its entry to its clean-up. The entry settles pay, score and
// bonus and saves before the first count step runs, so the counts are only for show: they work on
// the ToGive and ToShow fields and leave money and xp alone. Each count is a chain of 10 ms timers
// built through step, which ignores calls once the screen has closed. The end of the money count
// brings the home button, and both buttons leave through cleanUpResultScreen.
std::string contractText(const shell::RootState& root) {
    return std::to_string(root.missionID) + root.missionLabel.value_or("");
}

void heading(shell::GameRoot& root, const char* name, const char* key, bool bold) {
    auto* field = dynamic_cast<rt::TextField*>(root.getChildByName(name));
    if (!field) return;
    field->setText(root.getString(key));
    root.adjustTextField(*field, bold);
}

void hide(shell::GameRoot& root, const char* name) {
    if (rt::DisplayObject* o = root.getChildByName(name)) o->setVisible(false);
}

void playSound(shell::GameRoot& root, const char* id) { root.playSound(id); }

}  // namespace

Results::Results() = default;

// Wraps a member function as a callback that holds the root weakly, so a waiting timer does not
// keep it alive. The open_ test stops a call that comes after the clean-up, but it can't tell one
// visit from the next; clearing the timers on the way out covers that.
std::function<void()> Results::step(shell::GameRoot& root, void (Results::*fn)(shell::GameRoot&)) {
    std::weak_ptr<rt::DisplayObject> weak = root.weak_from_this();
    return [this, weak, fn] {
        auto r = std::static_pointer_cast<shell::GameRoot>(weak.lock());
        if (r && open_) (this->*fn)(*r);
    };
}

// The button's name doubles as the listener's key, and cleanUpResultScreen must pass the same name
// to remove it. A missing button is logged and the screen goes on without it.
void Results::listenClick(shell::GameRoot& root, const char* name, void (Results::*fn)(shell::GameRoot&)) {
    rt::DisplayObject* target = root.getChildByName(name);
    if (!target) {
        rt::DiagLog::write(std::string("resultsScreen: no ") + name);
        return;
    }
    scope_->listen(*target, rt::events::kClick, name, [go = step(root, fn)](rt::Event&) { go(); });
}

void Results::resultsScreen(shell::GameRoot& root) {
    // A screen left without its clean-up (never by the game's own ways) takes nothing along.
    if (open_) cleanUpResultScreen(root);
    open_ = true;
    // Anything other than "success" counts as a loss. skipCounting reads this later to choose its
    // branch.
    won_ = root.missionResult == "success";
    bonus_.begin();

    root.score_ui = 0;
    if (auto* total = dynamic_cast<rt::TextField*>(root.getChildByName("score_txt"))) total->setText("0");
    // A fresh list for each entry; the clean-up takes the clips in it off their parents.
    root.scoreUI_mc_array = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
    root.bonusPending = 0;

    listenClick(root, "goHome_btn", &Results::goHome);
    listenClick(root, "replay_btn", &Results::replayMission);
    // The skip listens on the whole stage, so a tap anywhere counts. addHomeButton removes it when
    // the counting is over, before the buttons are there to be pressed.
    scope_->listen(rt::Runtime::current().stage(), rt::events::kClick, "skipCounting",
                   [go = step(root, &Results::skipCounting)](rt::Event&) { go(); });

    root.stop();
    // Has to come before giveWinnings and givePenalties: it hides the two reward icons that their
    // showIcons turns visible again.
    setUI_resultscreen(root);
    // The hint is for long counts only. Counting starts at 400 ms and moves 5 every 10 ms at best,
    // so a reward needs about 1800 coins to be still running at 4 s; otherwise addHomeButton
    // clears this timer first.
    root.tapToSkipTimeout = static_cast<uint32_t>(scope_->setTimeout(step(root, &Results::showTapToSkip), 4000));

    heading(root, "txt1", "l191", true);
    heading(root, "txt2", "l403", true);
    heading(root, "txt3", "l192", false);

    auto burst = [&root] {
        if (auto* flash = w::clipIn(&root, "flash_fx")) flash->gotoAndPlay(2);
    };
    const bool wanted = root.missionLabel == "wanted_mission";
    if (won_) {
        if (wanted) root.wantedSceneLoadedUp = false;
        giveWinnings(root);
        playSound(root, "missionSuccessSound");
        root.totalMissionsCompleted = root.totalMissionsCompleted + 1;
        burst();
        // Not built through step, so it checks the root but not open_. The clean-up has to clear
        // it by its id, or the theme could start after the screen is left.
        root.playThemeMucisTimeout = static_cast<uint32_t>(scope_->setTimeout(
            [weak = root.weak_from_this()] {
                auto r = std::static_pointer_cast<shell::GameRoot>(weak.lock());
                rt::Audio* audio = rt::Runtime::current().services().audio;
                if (r && audio) shell::playThemeMusic(*r, *audio);
            },
            100));
        calcMissionScore(root, *scope_);
        bonus_.bonusChanceCalculation(root);
        scoreCounter_ui(root, *scope_);
        // Saved once pay, progress, score and bonus are settled and before the counts run, so
        // leaving in the middle of a count loses none of them.
        root.saveGame();
        if (wanted) root.GATracking_event("wanted_mission", "success", root.missionLabel.value_or(""));
        else
            root.GATracking_event("mission", root.missionCompletedBefore ? "success" : "success_first_time",
                                  contractText(root));
        root.GATracking_screen("mission_success");
    } else {
        givePenalties(root);
        playSound(root, "missionFailSound");
        burst();
        // A loss still has its score worked out, but draws no bonus, starts no score counter and
        // leaves totalMissionsCompleted as it was.
        calcMissionScore(root, *scope_);
        if (wanted) root.GATracking_event("wanted_mission", "fail", root.missionLabel.value_or(""));
        else root.GATracking_event("mission", "fail", contractText(root));
        root.GATracking_screen("mission_fail");
        root.saveGame();
    }

    // Both buttons are still hidden at this point, so they later appear already in place.
    if (root.tallScreen()) {
        if (rt::DisplayObject* home = root.getChildByName("goHome_btn")) home->setX(1125);
        if (rt::DisplayObject* retry = root.getChildByName("replay_btn")) retry->setX(1038);
        for (const char* bar : {"blackSquare_left", "blackSquare_right", "blackSquare_top", "blackSquare_bottom"})
            hide(root, bar);
    }
}

void Results::setUI_resultscreen(shell::GameRoot& root) {
    // The triple reward is not offered: its button stays hidden and unbound.
    for (const char* name : {"goHome_btn", "replay_btn", "doubleReward_btn", "tripleReward_btn", "btn_skip", "ic_coins",
                             "ic_xp", "ic_supporter", "supporter_shine", "supporter_txt", "anim_taptoskip"})
        hide(root, name);
    if (auto* expl = w::clipIn(&root, "expl")) {
        expl->gotoAndStop(1);
        expl->setVisible(false);
    }
    // The frame of ic_holder picks the picture: 1 for coins, 2 for XP.
    const std::pair<const char*, int> pictures[] = {{"ic_coins", 1}, {"ic_xp", 2}};
    for (const auto& [icon, frame] : pictures)
        if (auto* picture = w::clipIn(w::clipIn(&root, icon), "ic_holder")) picture->gotoAndStop(frame);
}

void Results::showIcons(shell::GameRoot& root) {
    for (const char* name : {"ic_coins", "ic_xp"}) {
        rt::DisplayObject* icon = root.getChildByName(name);
        if (!icon) continue;
        icon->setVisible(true);
        // Starting from nothing lets the bounce grow the icon to full size in 0.5 s; the count
        // begins at 0.4 s, while it settles.
        w::setScale(*icon, 0);
        w::tween(*scope_, *icon, 0.5, w::scaled(1), rt::Ease::BounceOut);
    }
}

void Results::showAmount(shell::GameRoot& root, const char* icon, int32_t amount) {
    w::setText(root, rewardText(root, icon), std::to_string(amount));
}

void Results::giveWinnings(shell::GameRoot& root) {
    bonus_.supporter_bonus(root);
    if (auto* title = w::clipIn(&root, "missionResult_mc")) title->gotoAndStop("success");
    const auto dealer = static_cast<size_t>(root.dealerID);
    // The sign is tested on dealerID itself, since the cast turns a negative id into a huge index.
    // Without a valid dealer only the progress is skipped; the pay below still happens.
    if (root.dealerID >= 0 && root.dprogressArray && dealer < root.dprogressArray->size()) {
        // With progress at 7, winning contract 7 moves it to 8 and winning contract 5 leaves it.
        // It moves one step at a time, so contract 9 would also give 8.
        rt::Value& progress = (*root.dprogressArray)[dealer];
        // A replay (a contract before the dealer's progress) advances nothing.
        if (root.missionID >= progress.toNumber()) progress = rt::Value(rt::toInt32(progress.toNumber() + 1));
    } else {
        rt::DiagLog::write("giveWinnings: no progress for dealer " + std::to_string(root.dealerID));
    }
    // Counts every win, replays included, unlike the dealer's progress above.
    root.totalProgress = root.totalProgress + 1;
    // Both old balances must be taken before earn and the XP sum change them.
    root.moneyBeforeMission = root.money;
    root.xpBeforeMission = root.xp;
    shell::economy::earn(root, shell::economy::Currency::Bucks, root.coinsReward, "mission reward");
    // The sum is made in double, so the addition itself can't overflow an int32. checkIfLevelUp
    // has to follow it to see the new XP.
    root.xp = rt::toInt32(static_cast<double>(root.xp) + root.XPReward);
    root.checkIfLevelUp();
    showIcons(root);
    root.uiTimeout = static_cast<uint32_t>(scope_->setTimeout(step(root, &Results::startWinScoreCount), 400));
}

// Takes nothing from the player: the balances are only recorded, and the count down that follows
// shows the reward that was missed.
void Results::givePenalties(shell::GameRoot& root) {
    if (auto* title = w::clipIn(&root, "missionResult_mc")) title->gotoAndStop("fail");
    root.xpBeforeMission = root.xp;
    root.moneyBeforeMission = root.money;
    showIcons(root);
    root.uiTimeout = static_cast<uint32_t>(scope_->setTimeout(step(root, &Results::startLoseScoreCount), 400));
}

void Results::startWinScoreCount(shell::GameRoot& root) {
    root.moneyToShow = 0;
    root.xpToShow = 0;
    root.moneyToGive = root.coinsReward;
    root.xpToGive = root.XPReward;
    addMoney(root);
    addXP(root);
}

// An amount of 12 goes in steps of 5, 5, 1, 1, and exactly 5 left takes five steps of 1. Zero or a
// negative amount gives 0, which ends the count.
int32_t countUpStep(int32_t left) { return left > 5 ? 5 : (left >= 1 ? 1 : 0); }

// Returns the amount that remains, not the size of the step as countUpStep does: 12 becomes 7,
// then 2, then 0.
int32_t countDownStep(int32_t left) { return std::max(0, left - 5); }

namespace {
// One step of a count up; false when nothing is left.
bool countUp(int32_t& toGive, int32_t& toShow) {
    const int32_t n = countUpStep(toGive);
    if (n == 0) return false;
    // What leaves one side enters the other, so the two always add up to the full reward during a
    // count.
    toGive -= n;
    toShow += n;
    return true;
}
}  // namespace

void Results::addMoney(shell::GameRoot& root) {
    // The end of the money count, and not of the XP count, moves the screen on. A reward of 0 gets
    // here on the first call.
    if (!countUp(root.moneyToGive, root.moneyToShow)) {
        addHomeButton(root);
        bonus_.showBonusPopup(root);
        return;
    }
    showAmount(root, "ic_coins", root.moneyToShow);
    root.countTimeoutMoney = static_cast<uint32_t>(scope_->setTimeout(step(root, &Results::addMoney), 10));
}

void Results::addXP(shell::GameRoot& root) {
    // Ends quietly. If the XP takes longer than the money, it counts on with the home button
    // already in view.
    if (!countUp(root.xpToGive, root.xpToShow)) return;
    showAmount(root, "ic_xp", root.xpToShow);
    root.countTimeoutXP = static_cast<uint32_t>(scope_->setTimeout(step(root, &Results::addXP), 10));
}

void Results::startLoseScoreCount(shell::GameRoot& root) {
    root.moneyToGive = root.coinsReward;
    root.xpToGive = root.XPReward;
    removeMoney(root);
    removeXP(root);
}

void Results::removeMoney(shell::GameRoot& root) {
    // The test comes before the step, so the buttons arrive one tick after the amount reaches 0,
    // or at once when there was no reward.
    if (root.moneyToGive <= 0) {
        showAmount(root, "ic_coins", 0);
        addRetryButton(root);
        addHomeButton(root);
        return;
    }
    root.moneyToGive = countDownStep(root.moneyToGive);
    showAmount(root, "ic_coins", root.moneyToGive);
    root.countTimeoutMoney = static_cast<uint32_t>(scope_->setTimeout(step(root, &Results::removeMoney), 10));
}

void Results::removeXP(shell::GameRoot& root) {
    if (root.xpToGive <= 0) {
        showAmount(root, "ic_xp", 0);
        return;
    }
    root.xpToGive = countDownStep(root.xpToGive);
    showAmount(root, "ic_xp", root.xpToGive);
    root.countTimeoutXP = static_cast<uint32_t>(scope_->setTimeout(step(root, &Results::removeXP), 10));
}

void Results::skipCounting(shell::GameRoot& root) {
    removeTapToSkip(root);
    if (won_) skipCountingSuccess(root);
    else skipCountingFail(root);
}

// Adds no button itself: with nothing left to give, the pending addMoney ends its chain on its
// next tick and brings the home button and the bonus popup.
void Results::skipCountingSuccess(shell::GameRoot& root) {
    root.moneyToGive = root.xpToGive = 0;
    root.moneyToShow = root.coinsReward;
    root.xpToShow = root.XPReward;
    showAmount(root, "ic_coins", root.moneyToShow);
    showAmount(root, "ic_xp", root.xpToShow);
}

void Results::skipCountingFail(shell::GameRoot& root) {
    root.moneyToGive = root.xpToGive = 0;
    showAmount(root, "ic_coins", 0);
    showAmount(root, "ic_xp", 0);
    addRetryButton(root);
    addHomeButton(root);
}

void Results::showTapToSkip(shell::GameRoot& root) {
    rt::DisplayObject* hint = root.getChildByName("anim_taptoskip");
    if (!hint) return;
    hint->setVisible(true);
    hint->setAlpha(0);
    // A repeat of -1 with yoyo fades the hint in and out without end, until removeTapToSkip kills
    // its tweens.
    rt::TimelineRef blink = rt::Runtime::current().tweens().timeline({.repeat = -1, .yoyo = true});
    blink.append(hint->shared_from_this(), 1, {{"alpha", 1.0}}, {.ease = rt::Ease::SineInOut});
    scope_->track(blink);
}

// Works at either stage of the hint: clearing the timer stops one that has not appeared yet, and
// killing the tweens stops one that is already blinking.
void Results::removeTapToSkip(shell::GameRoot& root) {
    scope_->clearTimer(static_cast<int32_t>(root.tapToSkipTimeout));
    if (rt::DisplayObject* hint = root.getChildByName("anim_taptoskip")) {
        rt::Runtime::current().tweens().killTweensOf(hint);
        hint->setVisible(false);
    }
}

// Closes the counting phase after a win and after a loss. The level-up screen waits until here,
// although checkIfLevelUp ran with the pay, so it does not come up over a running count.
void Results::addHomeButton(shell::GameRoot& root) {
    removeTapToSkip(root);
    scope_->unlisten(rt::Runtime::current().stage(), rt::events::kClick, "skipCounting");
    if (rt::DisplayObject* home = root.getChildByName("goHome_btn")) home->setVisible(true);
    root.presentLevelUpScreen();
}

void Results::addRetryButton(shell::GameRoot& root) {
    // A hostage event has no retry.
    if (root.dealerID == 5) return;
    if (rt::DisplayObject* retry = root.getChildByName("replay_btn")) retry->setVisible(true);
}

void Results::goHome(shell::GameRoot& root) {
    playSound(root, "generalButtonTap");
    // The clean-up finds the buttons by name, so it runs before the jump changes the scene.
    cleanUpResultScreen(root);
    root.gotoAndPlay(1, "Game");
}

void Results::replayMission(shell::GameRoot& root) {
    playSound(root, "generalButtonTap");
    const std::string label = root.missionLabel.value_or("");
    // Checked before the energy is spent, so a contract that can't be loaded costs nothing.
    if (!root.sniping().hasMissionScene(root, label)) {
        rt::DiagLog::write("replayMission: no scene for mission label \"" + label + "\"; the energy stays");
        return;
    }
    // Without enough energy the screen stays open and keeps its listeners, so the player can
    // refill and press the button again.
    if (!shell::economy::spendEnergy(root, root.missionEnergy, "retry")) {
        root.genericPopup("refillEnergy", 2);
        if (rt::DisplayObject* bar = root.getChildByName("player_bar")) bar->setVisible(true);
        return;
    }
    cleanUpResultScreen(root);
    root.GATracking_event("mission", "retry", contractText(root));
    root.gotoAndPlay("loadMission", "Missions");
}

void Results::cleanUpResultScreen(shell::GameRoot& root) {
    for (const char* name : {"goHome_btn", "replay_btn"})
        if (rt::DisplayObject* button = root.getChildByName(name)) scope_->unlisten(*button, rt::events::kClick, name);
    // Repeated here because addHomeButton, which also removes it, may not have run yet.
    scope_->unlisten(rt::Runtime::current().stage(), rt::events::kClick, "skipCounting");
    if (root.scoreUI_mc_array) {
        for (const auto& row : *root.scoreUI_mc_array)
            if (row && row->parent()) row->parent()->removeChild(*row);
        root.scoreUI_mc_array->clear();
    }
    for (uint32_t id : {root.countTimeoutMoney, root.countTimeoutXP, root.uiTimeout, root.tapToSkipTimeout,
                        root.playThemeMucisTimeout})
        scope_->clearTimer(static_cast<int32_t>(id));
    // Reaches beyond this screen's scope to every running tween, so anything meant for the next
    // scene must be started after the clean-up.
    rt::Runtime::current().tweens().killAll();
    root.clearAllIntervals();
    // The rest of the screen's own: the video's reward among them.
    bonus_.clear(root);
    // Comes after the bonus is cleared, because the bonus was built on this scope. The same scope
    // object then serves the next entry.
    scope_->clear();
    open_ = false;
}

}  // namespace mission
