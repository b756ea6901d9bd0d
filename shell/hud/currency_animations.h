// Bucks and gold that visibly arrive: a burst of icons pops up in the middle of the screen and flies
// to the player bar, which refreshes as each icon lands: the bursts, their clean-ups, the icon clip
// and the numbers the flight is made of.
#pragma once

#include <cstdint>

#include "runtime/core/geometry.h"
#include "runtime/stage/clip.h"

namespace shell {

// The editor's icon "ic_currencies" (frames "buck" and "gold"), made anew for every icon.
class CurrencyIcon : public rt::Clip {
public:
    static constexpr const char* kSymbol = "ic_currencies";
    // Seconds of its pop-in and of its flight: from 1 up to (not including) 2.
    double randomTime = 1;
};

namespace currency {
inline constexpr int32_t kMaxIcons = 30;
// Icons pop up within 50 x 50 pixels from here.
inline constexpr double kPopUpX = 568, kPopUpY = 320;
inline constexpr double kSpawnSoundMs = 100;
inline constexpr double kFlightStartMs = 1000;
// The bar's bucks and gold figures in its two layouts, in stage pixels.
inline constexpr rt::Point kBucksTarget{865, 37}, kBucksTargetTall{970, 37};
inline constexpr rt::Point kGoldTarget{1000, 32}, kGoldTargetTall{1105, 32};

// How many icons a burst of that many bucks makes: one a hundred, at most 30, and never one or two.
constexpr int32_t bucksIcons(int32_t amount) {
    int32_t n = amount > 0 ? amount / 100 : 0;
    if (n > kMaxIcons) n = kMaxIcons;
    if (n == 1 || n == 2) n = 3;
    return n;
}
// And of gold: one for ten, at most 30.
constexpr int32_t goldIcons(int32_t amount) {
    int32_t n = amount > 0 ? amount / 10 : 0;
    return n > kMaxIcons ? kMaxIcons : n;
}
}  // namespace currency

void registerCurrencyIconClass();

class GameRoot;

// Bursts of bucks and gold icons that fly to the player bar; each clean-up ends its currency's
// flight at once (its icons gone, no landing, no sound).
void icMoneySpawner(GameRoot& root, int32_t amount);
void icGoldSpawner(GameRoot& root, int32_t amount);
void icMoneyTweenSquence2(GameRoot& root);
void icGoldTweenSquence2(GameRoot& root);
void removeBuck(GameRoot& root, rt::Clip& buck);
void removeGold(GameRoot& root, rt::Clip& gold);
void cleanUpMoneyAnim(GameRoot& root);
void cleanUpGoldAnim(GameRoot& root);

}  // namespace shell
