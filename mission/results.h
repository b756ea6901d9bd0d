// Scene "Results": the entry step that pays a won contract (or nothing for a lost one), counts the
// rewards and the score up (or the missed rewards down), draws the bonus and saves; then the way
// home and, after a loss, the retry. The screen has a scope of its own (timers, tweens, the
// stage's skip tap, the video's reward), which its clean-up clears before the screen is left.
#pragma once

#include <memory>

#include "mission/bonus.h"
#include "runtime/stage/owner.h"

namespace rt {
class Clip;
struct Event;
}
namespace shell {
class GameRoot;
}

namespace mission {

// The reward counts' steps: up by 5 while more than 5 are left, then by 1 (0: done); down by 5 to 0.
int32_t countUpStep(int32_t left);
int32_t countDownStep(int32_t left);

class Results {
public:
    Results();

    // The entry step of frame 1 of "Results" (the root has stopped on it).
    void resultsScreen(shell::GameRoot& root);

    void setUI_resultscreen(shell::GameRoot& root);
    void giveWinnings(shell::GameRoot& root);
    void givePenalties(shell::GameRoot& root);
    void startWinScoreCount(shell::GameRoot& root);
    void addMoney(shell::GameRoot& root);
    void addXP(shell::GameRoot& root);
    void startLoseScoreCount(shell::GameRoot& root);
    void removeMoney(shell::GameRoot& root);
    void removeXP(shell::GameRoot& root);
    void skipCounting(shell::GameRoot& root);
    void skipCountingSuccess(shell::GameRoot& root);
    void skipCountingFail(shell::GameRoot& root);
    void showTapToSkip(shell::GameRoot& root);
    void removeTapToSkip(shell::GameRoot& root);
    void addHomeButton(shell::GameRoot& root);
    void addRetryButton(shell::GameRoot& root);
    void goHome(shell::GameRoot& root);
    // With the energy (and a scene for the label): spends it and plays the same contract again.
    void replayMission(shell::GameRoot& root);
    void cleanUpResultScreen(shell::GameRoot& root);

    Bonus& bonus() { return bonus_; }
    // Between the entry and the clean-up.
    bool open() const { return open_; }
    rt::Owner& scope() { return *scope_; }

private:
    // A step of the screen's own that does nothing once the root is gone or the screen has closed.
    std::function<void()> step(shell::GameRoot& root, void (Results::*fn)(shell::GameRoot&));
    void listenClick(shell::GameRoot& root, const char* name, void (Results::*fn)(shell::GameRoot&));
    void showAmount(shell::GameRoot& root, const char* icon, int32_t amount);
    void showIcons(shell::GameRoot& root);

    std::unique_ptr<rt::Owner> scope_ = std::make_unique<rt::Owner>();
    Bonus bonus_{*scope_};
    bool open_ = false;
    bool won_ = false;
};

}  // namespace mission
