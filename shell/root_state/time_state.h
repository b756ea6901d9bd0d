// The game's clock and what it counts down: now and the saved time in Unix seconds, the game-values
// age, the two special offers and the store campaign. All times are whole seconds.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_TIME_FIELDS(X)           \
    X(serverTimeStamp, Real)           \
    /* this activation's time answer is in: until then a save keeps the saved time it read */ \
    X(serverTimeKnown, Flag)           \
    X(savedTimeStamp, Real)            \
    X(timeAway, Int)                   \
    X(downloadGameValuesInterval, Int) \
    X(downloadGameValuesTime, Int)     \
    X(gamevaluesTimeToload, Flag)      \
    X(secondsOfActiveOffer, Int)       \
    X(specialOfferCurrentTime, Int)    \
    X(specialOffer2CurrentTime, Int)   \
    X(specialOffer2Active, Flag)       \
    X(specialOffer2Ended, Flag)        \
    X(specialOffer_hoursLeft, Int)     \
    X(specialOffer_minLeft, Int)       \
    X(specialOffer_secondsLeft, Int)   \
    X(specialOffer2_hoursLeft, Int)    \
    X(specialOffer2_minLeft, Int)      \
    X(specialOffer2_secondsLeft, Int)  \
    X(iap_campaign_startTime, Int)     \
    X(iap_campaign_endTime, Int)       \
    X(iap_campaign_currentTime, Int)   \
    X(iap_campaign_active, Flag)       \
    X(iap1_campaign, Flag)             \
    X(iap2_campaign, Flag)             \
    X(iap3_campaign, Flag)             \
    X(iap4_campaign, Flag)             \
    X(iap5_campaign, Flag)             \
    X(iap6_campaign, Flag)

namespace shell {

struct TimeState {
    SHELL_TIME_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
