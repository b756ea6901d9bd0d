// The 1-second clock: one tick advances the time and every countdown outside a mission, in a fixed
// order. It stands apart from the swept timers and, while the app is in the background, counts
// nothing: the time away is made up in one step when the app comes back.
#include "shell/time_counter.h"

#include <memory>

#include "runtime/stage/runtime.h"
#include "runtime/time/timer.h"
#include "shell/game_root.h"
#include "shell/economy/economy.h"

namespace shell {

void GameRoot::setHostageDefaults() {
    hostageCurrentTime = 15;
    hostageTimeInterval = 300;
    hostageSpawnChance = 1;
    hostageMissionActive = false;
    hostageMissionID = 1;
}

void GameRoot::createClock() {
    myTimer = std::make_shared<rt::Timer>(rt::Runtime::current().scheduler(), 1000);
    // The timer lives in the root's own field, so its listener never outlives the root.
    myTimer->setListener([this] { TimeCounter(); });
}

void GameRoot::startTimers() {
    setCrashTags("startTimers");
    if (myTimer) myTimer->start();
}

void GameRoot::TimeCounter() {
    if (!appActive) return;
    serverTimeStamp += 1;
    energyTimeCount();
    specialOfferTimeCount();
    specialOffer2TimeCount();
    spawnHostageMission();
    hostageTimeCount();
    iapCampaignTimeCount();
    gameValuesTimeToLoadCount();
}

void GameRoot::energyTimeCount() {
    energyCurrentTime = saturateInt32(int64_t{energyCurrentTime} - 1);
    const int64_t most = wholeBars(energyMax);
    if (supporter) economy::fillEnergy(*this, "supporter");
    if (energyCurrentTime <= 0) {
        energyCurrentTime = secondsPerEnergyBarToRefill;
        // A full bar gains nothing; the countdown runs on regardless.
        if (wholeBars(energy) < most) economy::earnEnergy(*this, 1, "energy refill clock");
    }
    const int64_t bars = wholeBars(energy);
    if (bars == 0) reportEnergyDepletion();
    if (bars > 0) resetEnergyDepletion();
}

void GameRoot::reportEnergyDepletion() {
    if (runOutOfEnergy) return;
    runOutOfEnergy = true;
    GATracking_event("energy", "energy_empty");
}

void GameRoot::resetEnergyDepletion() { runOutOfEnergy = false; }

void GameRoot::specialOfferTimeCount() {
    if (specialOfferCurrentTime >= 0) {
        --specialOfferCurrentTime;
        const SplitTime t = splitSeconds(specialOfferCurrentTime);
        specialOffer_hoursLeft = t.hours;
        specialOffer_minLeft = t.minutes;
        specialOffer_secondsLeft = t.seconds;
    } else {
        specialOfferCurrentTime = -1;
    }
}

void GameRoot::specialOffer2TimeCount() {
    if (!specialOffer2Active) return;
    // Nothing clears the active flag, so once ended the seconds go 0, -1, 0, -1 ... for good.
    if (specialOffer2CurrentTime >= 0) {
        --specialOffer2CurrentTime;
        const SplitTime t = splitSeconds(specialOffer2CurrentTime);
        specialOffer2_hoursLeft = t.hours;
        specialOffer2_minLeft = t.minutes;
        specialOffer2_secondsLeft = t.seconds;
    } else {
        specialOffer2CurrentTime = 0;
        specialOffer2Ended = true;
    }
}

void GameRoot::spawnHostageMission() {
    if (hostageMissionActive || totalProgress <= 3) return;
    const int32_t draw = rt::toInt32(rt::Runtime::current().random().next() * 1000);
    if (draw == hostageSpawnChance) addHostage();
}

void GameRoot::addHostage() {
    setCrashTags("addHostage");
    log("added hostage");
    hostageMissionActive = true;
    hostageCurrentTime = hostageTimeInterval;
    hostageMissionID = rt::toInt32(1 + rt::Runtime::current().random().next() * 2);
}

void GameRoot::clearHostage() {
    setCrashTags("clearHostage");
    log("clearHostage");
    hostageMissionActive = false;
    hostageCurrentTime = 0;
}

void GameRoot::hostageTimeCount() {
    if (hostageCurrentTime > 1) {
        --hostageCurrentTime;
    } else {
        hostageCurrentTime = 0;
        hostageMissionActive = false;
    }
}

void GameRoot::iapCampaignTimeCount() {
    if (iap_campaign_currentTime <= 0) iap_campaign_active = false;
    else --iap_campaign_currentTime;
}

void GameRoot::gameValuesTimeToLoadCount() { downloadGameValuesTime = saturateInt32(int64_t{downloadGameValuesTime} + 1); }

}  // namespace shell
