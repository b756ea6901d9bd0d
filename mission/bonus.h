// What a won contract can pay beyond its rewards: the supporter's 20% with its little celebration,
// the draw after the score (a double reward by video, or a chest offer), and the doubling a
// rewarded video pays. Everything here belongs to the results screen's scope; its clean-up stops
// listening for the video's reward, so a reward after the screen has gone pays nothing.
#pragma once

#include <cstdint>

#include "shell/root_state/root_state.h"

namespace rt {
class Owner;
class TextField;
}
namespace shell {
class GameRoot;
}

namespace mission {

// The count text of a reward icon ("ic_coins", "ic_xp"); null when the art lacks it.
rt::TextField* rewardText(shell::GameRoot& root, const char* icon);
// The orange of a raised reward: the field keeps it for every later text.
void makeOrange(rt::TextField* field);

// A Windows desktop (the root's platform holds "Windows") shows no videos.
bool onWindowsDesktop(const shell::RootState& root);
// What a draw r (0 to 99) gives: 0 none, 1 a double reward, 3 a parts chest, 4 a full-rifle chest.
int32_t bonusForDraw(int32_t r, bool windowsDesktop, bool videoAvailable, bool longRifleOwned);

class Bonus {
public:
    explicit Bonus(rt::Owner& scope) : scope_(scope) {}

    // A supporter's rewards × 1.2 (cut), the icons' texts orange, the icon and its shine grow in.
    void supporter_bonus(shell::GameRoot& root);
    void supporter_anim_explosion(shell::GameRoot& root);
    // Draws bonusPending for this screen.
    void bonusChanceCalculation(shell::GameRoot& root);
    // At the end of the bucks count: the double reward offered, a drawn chest opened.
    void showBonusPopup(shell::GameRoot& root);
    void addDoubleRewardButton(shell::GameRoot& root);
    void removeRewardMultiplierButtons(shell::GameRoot& root);
    void doubleRewardVideoGo(shell::GameRoot& root);
    void showRewardedVideoAd_doubleMissionRewards(shell::GameRoot& root);
    void rewardedVideoFinished_doubleMissionRewards(shell::GameRoot& root);
    // Pays the shown amounts once more, saves, and shows them doubled; a level it crosses rewards once.
    void doubleRewards(shell::GameRoot& root);

    // A new results screen: nothing doubled yet.
    void begin() { doubled_ = false; }
    // Stops listening for the video's reward (the results screen's clean-up).
    void clear(shell::GameRoot& root);

    static constexpr const char* kRewardKey = "results.doubleReward";

private:
    rt::Owner& scope_;
    bool listening_ = false;
    bool doubled_ = false;
};

}  // namespace mission
