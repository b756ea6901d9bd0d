// The streak of consecutive weekdays, its guard and the payment of a day's bonus, with the values
// start-up step 53 gives them (and the chest prices and supporter factors of the same step).
#include "shell/daily_bonus.h"

#include "shell/economy/economy.h"

#include <string>

#include "shell/game_root.h"

namespace shell {

namespace {

int32_t dayEntry(const std::optional<rt::List>& list, int32_t day) {
    if (!list || day < 0 || static_cast<size_t>(day) >= list->size()) return 0;
    const rt::Value& v = (*list)[static_cast<size_t>(day)];
    return v.isNumeric() ? rt::toInt32(v.asNumber()) : 0;
}

rt::List wholeNumbers(std::initializer_list<int32_t> values) {
    rt::List list;
    for (int32_t v : values) list.emplace_back(v);
    return list;
}

// A streak the save could not have written (outside 0 to 5) counts as a broken one.
int32_t streakOf(const GameRoot& root) {
    const int32_t s = root._consecutiveDaysPlaying;
    return s >= 0 && s <= kLastBonusDay ? s : 0;
}

}  // namespace

int32_t dailyBonusMoney(const GameRoot& root, int32_t day) { return dayEntry(root.dailyBonusMoneyRewardArray, day); }
int32_t dailyBonusGold(const GameRoot& root, int32_t day) { return dayEntry(root.dailyBonusGoldRewardArray, day); }

void GameRoot::setDailyBonusAndChestDefaults() {
    _lastDayPlaying = 100;  // never asked
    _consecutiveDaysPlaying = 0;
    _giveDailyBonus = false;
    dailyBonusMoneyRewardArray = wholeNumbers({0, 500, 1000, 3000, 5000, 0});
    dailyBonusGoldRewardArray = wholeNumbers({0, 0, 0, 0, 0, 40});
    chestPartsPrice = 20;
    chestPartsPrice_purchase = 25;
    chestFullWeaponPrice = 200;
    chestPartsFirstTime = false;
}

void GameRoot::setSupporterDefaults() {
    supporter = false;
    supporter_bonus_xp = 1.2;
    supporter_bonus_money = 1.2;
}

void GameRoot::checkDailyBonus(int32_t currentDay) {
    setCrashTags("checkDailyBonus");
    // The weekday answer is already screened; a day from anywhere else must not move the streak.
    if (currentDay < 0 || currentDay > 6) {
        log("checkDailyBonus: no weekday " + std::to_string(currentDay));
        return;
    }
    const int64_t difference = int64_t{currentDay} - _lastDayPlaying;
    log("_lastDayPlaying: " + std::to_string(_lastDayPlaying));
    log("currentDay: " + std::to_string(currentDay));
    log("_consecutiveDaysPlaying: " + std::to_string(_consecutiveDaysPlaying));
    if (difference == 1 || difference == -6) {
        _consecutiveDaysPlaying = streakOf(*this) + 1;
        _giveDailyBonus = true;
        // Past the fifth day the streak starts again at 1, with no bonus due at the safehouse; the
        // popup still comes when the answer finds a hub screen, and pays the first tile.
        safeGuard();
        if (isBonusDay(_consecutiveDaysPlaying)) giveDailyBonusPopup();
    } else if (difference != 0) {
        _consecutiveDaysPlaying = 0;
    } else {
        log("Tried to timecheat with dailybonus");
    }
    _lastDayPlaying = currentDay;
}

void GameRoot::giveDailyBonusPopup() {
    setCrashTags("giveDailyBonusPopup");
    // Not on the entry step, which may still jump away to a mission or a cutscene: the bonus stays
    // due and the safehouse asks for it at its arrival.
    if (currentScene().name == "Game" && currentFrame() > 1) genericPopup("dailyBonus", 0);
}

void GameRoot::giveDailyReward(int32_t day) {
    setCrashTags("giveDailyReward");
    if (isBonusDay(day)) {
        economy::earn(*this, economy::Currency::Bucks, dailyBonusMoney(*this, day), "daily bonus");
        economy::earn(*this, economy::Currency::Gold, dailyBonusGold(*this, day), "daily bonus");
    }
    log("Give Daily Reward");
}

void GameRoot::safeGuard() {
    setCrashTags("safeGuard");
    if (_consecutiveDaysPlaying > kLastBonusDay) {
        _consecutiveDaysPlaying = 1;
        _giveDailyBonus = false;
    }
}

void GameRoot::simulateDailyBonus() {
    setCrashTags("simulateDailyBonus");
    _consecutiveDaysPlaying = streakOf(*this) + 1;
    _giveDailyBonus = true;
    safeGuard();
    giveDailyBonusPopup();
    log(std::string("GIVE DAILY BONUS BRO: ") + (_giveDailyBonus ? "true" : "false"));
}

}  // namespace shell
