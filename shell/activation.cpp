// Leaving and coming back: leaving saves; coming back reads again what the store and the servers
// may have changed and, once the time is in, makes up the seconds spent away in every countdown
// the clock keeps, exactly once. The launch is no activation.
#include <cmath>

#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/economy/economy.h"
#include "shell/save_load.h"
#include "shell/sound/sound.h"
#include "shell/time_counter.h"

namespace shell {

void GameRoot::ActivateApp() {
    setCrashTags("ActivateApp");
    // Only a return from the background counts: an activation reported for the launch, or a
    // second one without a deactivation between, would make up the same time away twice.
    if (appActive) return;
    appActive = true;
    gameSaved = getSaveStatus();
    SaveLoad::getSavedTime(*this);
    SaveLoad::loadCampaignData(*this);
    loadTimeStamp();
    checkWeekDay();
    loadGameValues();
    cancelAllNotifications();
    store().setiAPProducts(*this);
}

void GameRoot::DeactivateApp() {
    setCrashTags("DeactivateApp");
    appActive = false;
    // An answer that arrives in the background would be made up against a time already saved.
    closeServerRequests();
    saveGame();
    sendNotifications();
    if (platform == "Android") {
        if (rt::Audio* audio = rt::Runtime::current().services().audio) shell::stopAllSounds(*this, *audio);
    }
    fbEvent_application_deactivated();
}

void GameRoot::allAwayCompensations() {
    setCrashTags("allAwayCompensations");
    if (!gameSaved || awayMadeUp_) return;
    awayMadeUp_ = true;
    calculateTimeAway();
    energyComp();
    specialOfferAwayComp();
    specialOffer2AwayComp();
    hostageMissionAwayComp();
    gameValuesTimeToLoadAwayComp();
}

void GameRoot::calculateTimeAway() {
    setCrashTags("calculateTimeAway");
    // A clock set back, a saved time later than now or none at all (NaN) give no time away.
    const double span = serverTimeStamp - savedTimeStamp;
    int64_t away = 0;
    if (span >= 2147483648.0) away = INT32_MAX;
    else if (span > 0) away = static_cast<int64_t>(std::trunc(span));
    timeAway = saturateInt32(away);
    log("TimeAway: " + std::to_string(timeAway));
}

void GameRoot::energyComp() {
    setCrashTags("energyComp");
    const int64_t perBar = secondsPerEnergyBarToRefill;
    int64_t left = int64_t{energyCurrentTime} - timeAway;
    int64_t bars = wholeBars(energy);
    if (left < 0 && perBar > 0) {
        // The seconds run past the next bar: one bar for it and one for each whole refill after.
        const int64_t past = -left;
        bars += past / perBar + 1;
        left = perBar - past % perBar;
    }
    const int64_t most = wholeBars(energyMax);
    if (bars >= most) bars = most;
    economy::setEnergy(*this, static_cast<double>(bars), "time away");
    energyCurrentTime = saturateInt32(left);
    if (playerBarOnScreen) showEnergyAfterTimeAway();
}

void GameRoot::specialOfferAwayComp() {
    specialOfferCurrentTime = saturateInt32(int64_t{specialOfferCurrentTime} - timeAway);
}

void GameRoot::specialOffer2AwayComp() {
    specialOffer2CurrentTime = saturateInt32(int64_t{specialOffer2CurrentTime} - timeAway);
}

void GameRoot::hostageMissionAwayComp() {
    const int64_t left = int64_t{hostageCurrentTime} - timeAway;
    hostageCurrentTime = saturateInt32(left);
    // 0 or 1 left keeps the event open until the next tick closes it.
    if (left < 0) hostageMissionActive = false;
}

void GameRoot::gameValuesTimeToLoadAwayComp() {
    downloadGameValuesTime = saturateInt32(int64_t{downloadGameValuesTime} + timeAway);
}

}  // namespace shell
