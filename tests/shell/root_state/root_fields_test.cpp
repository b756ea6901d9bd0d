// The root's named fields: every field of the root with its kind, written out here a second time
// (apart from the field lists) so a field missing, misspelt or of the wrong kind shows up; then the
// empty values, stores by name with their conversions and refusals, and unknown names.
#include "shell/root_state/root_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/text_format.h"
#include "shell/root_state/root_state.h"

// Failures print values as the scripts see them, with their kind, since an int 3 and a real 3 differ.
namespace rt {
// GoogleTest finds PrintTo through the namespace of the argument's type, so this has to stand in
// rt beside Value. Static keeps it local to these tests, so another test source can have its own
// without a clash at link time.
static void PrintTo(const Value& v, std::ostream* os) {
    *os << Value::kindName(v.kind()) << " " << v.toText();
}
}  // namespace rt

namespace shell {
// Stands in shell, outside the unnamed namespace below: the lookup by argument type searches the
// namespace of FieldKind and would not see a function in the unnamed one.
static void PrintTo(FieldKind kind, std::ostream* os) {
    *os << fieldKindName(kind);
}

namespace {

using K = FieldKind;

// Serves only as a value to store. NaN is unequal to everything, itself included, so a field that
// should hold NaN is checked with std::isnan and not with EXPECT_EQ.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row of the hand-written list: the exact name, with its case and underscores, and the kind
// the registry must give for it.
struct Expected {
    const char* name;
    FieldKind kind;
};

// Concern by concern, as the root's design lists them.
const std::vector<Expected>& expectedFields() {
    // Built on the first call and shared afterwards. The order of the rows is free, since the test
    // compares through a map and a set. A field added to the root needs a row here too, or the
    // test reports it as "not a field"; a row whose field is gone is reported as "not registered".
    // The kind matters as much as the name, because it settles the empty value, the conversion on
    // a store and whether a store by name is allowed at all.
    static const std::vector<Expected> fields = {
        // Build, device and platform.
        {"thisVersionNumber", K::Text},
        {"minimumVersionNumber", K::Text},
        {"devMode", K::Flag},
        {"skipTutorialsAndCutscenes", K::Flag},
        {"getDevJsonFromOne", K::Flag},
        {"appXML", K::Object},
        {"ns", K::Object},
        {"platform", K::Text},
        {"device", K::Text},
        {"iPhoneX_backBtn_x", K::Int},
        {"stageOrientation", K::Text},
        {"frameRateValue", K::Int},
        {"appActive", K::Flag},
        {"gameSaved", K::Flag},
        {"saveRecovery", K::Text},
        {"appStoreLink", K::Text},
        {"googlePlayStoreLink", K::Untyped},
        {"appStoreReviewLink", K::Text},
        {"googlePlayReviewLink", K::Untyped},
        // Identity and language.
        {"UUID", K::Text},
        {"language", K::Text},
        {"languageChosen", K::Flag},
        {"langManager", K::Object},
        {"_languageArray", K::List},
        {"nowShowingLangPopup", K::Flag},
        {"txtFormat", K::Object},
        // Currencies and level.
        {"money", K::Int},
        {"gold", K::Int},
        {"xp", K::Int},
        {"level", K::Int},
        {"bucksPerGoldRate", K::Int},
        {"secondsWorthInGold", K::Real},
        {"xpPerLevelArray", K::List},
        // Energy.
        {"energy", K::Untyped},
        {"energyMax", K::Untyped},
        {"runOutOfEnergy", K::Flag},
        {"secondsPerEnergyBarToRefill", K::Int},
        {"energyCurrentTime", K::Int},
        {"energyRefillPrice", K::Int},
        {"adEnergyRefillAmount", K::Int},
        // Progress and dealer levels.
        {"dprogressArray", K::List},
        {"dprogressArrayLength", K::Int},
        {"dealer_levels", K::List},
        {"dealer_levelsLength", K::Int},
        {"dealer_levels_cap", K::Int},
        {"totalProgress", K::Int},
        // Weapons and the equipped rifle's stats.
        {"wpnObjectArray", K::ObjectList},
        {"wpnInArrayEquippedID", K::Int},
        {"wpnSavesArray", K::List},
        {"scopeID", K::Text},
        {"wpn_power", K::Int},
        {"wpn_stability", K::Int},
        {"wpn_recoil", K::Int},
        {"wpn_maxZoom", K::Real},
        {"wpn_firerate", K::Real},
        {"wpn_magSize", K::Real},
        {"wpn_minZoom", K::Real},
        {"wpn_firerateMax", K::Real},
        {"wpn_sound", K::Text},
        {"silencerEquipped", K::Flag},
        // Time, server clock and countdowns.
        {"serverTimeStamp", K::Real},
        {"serverTimeKnown", K::Flag},
        {"savedTimeStamp", K::Real},
        {"timeAway", K::Int},
        {"downloadGameValuesInterval", K::Int},
        {"downloadGameValuesTime", K::Int},
        {"gamevaluesTimeToload", K::Flag},
        {"secondsOfActiveOffer", K::Int},
        {"specialOfferCurrentTime", K::Int},
        {"specialOffer2CurrentTime", K::Int},
        {"specialOffer2Active", K::Flag},
        {"specialOffer2Ended", K::Flag},
        {"specialOffer_hoursLeft", K::Int},
        {"specialOffer_minLeft", K::Int},
        {"specialOffer_secondsLeft", K::Int},
        {"specialOffer2_hoursLeft", K::Int},
        {"specialOffer2_minLeft", K::Int},
        {"specialOffer2_secondsLeft", K::Int},
        {"iap_campaign_startTime", K::Int},
        {"iap_campaign_endTime", K::Int},
        {"iap_campaign_currentTime", K::Int},
        {"iap_campaign_active", K::Flag},
        {"iap1_campaign", K::Flag},
        {"iap2_campaign", K::Flag},
        {"iap3_campaign", K::Flag},
        {"iap4_campaign", K::Flag},
        {"iap5_campaign", K::Flag},
        {"iap6_campaign", K::Flag},
        // Hostage event timer.
        {"hostageCurrentTime", K::Int},
        {"hostageTimeInterval", K::Int},
        {"hostageSpawnChance", K::Int},
        {"hostageMissionActive", K::Flag},
        {"hostageMissionID", K::Int},
        // Daily bonus.
        {"_lastDayPlaying", K::Int},
        {"_consecutiveDaysPlaying", K::Int},
        {"_giveDailyBonus", K::Flag},
        {"dailyBonusMoneyRewardArray", K::List},
        {"dailyBonusGoldRewardArray", K::List},
        // Settings.
        {"soundOn", K::Flag},
        {"musicOn", K::Flag},
        {"notificationsOn", K::Flag},
        {"vibrationOff", K::Flag},
        // Prompts, rating and social rewards.
        {"termsAndppAccepted", K::Flag},
        {"ratingAsk1", K::Int},
        {"ratingAskLater", K::Flag},
        {"ratingAsked1", K::Flag},
        {"ratingAsked2", K::Flag},
        {"facebookLiked", K::Flag},
        {"instagramLiked", K::Flag},
        {"twitterLiked", K::Flag},
        {"faceBookLikeReward", K::Int},
        {"instagramLikeReward", K::Int},
        {"twitterLikeReward", K::Int},
        {"tellAFriendReward", K::Int},
        {"friendsTold", K::Int},
        {"friendsToldMax", K::Int},
        {"notificationAsked", K::Flag},
        {"noticeAsk1", K::Int},
        {"noticeAsk2", K::Int},
        // Popup, screen and shell state.
        {"popupContent", K::Text},
        {"genericPopupValue", K::Int},
        {"presentLevelUpPending", K::Flag},
        {"playerBarOnScreen", K::Flag},
        {"moneyBeforeMission", K::Int},
        {"xpBeforeMission", K::Int},
        {"startupScreen", K::Flag},
        {"startUpFinished", K::Flag},
        {"errorTag", K::Text},
        {"lastSweptTimerId", K::Uint},
        {"textBoxesMCArray", K::ObjectList},
        {"_4thOfJulyOfferShown", K::Flag},
        {"buckContainer", K::ObjectList},
        {"goldContainer", K::ObjectList},
        {"icMoneyTween", K::Object},
        {"icGoldTween", K::Object},
        {"icMoneyTweenTimeout", K::Uint},
        {"icGoldTweenTimeout", K::Uint},
        {"clicked", K::Flag},
        {"localLoadComplete", K::Flag},
        // Statistics and score.
        {"totalShotsFired", K::Int},
        {"totalShotsHit", K::Int},
        {"totalMissionsCompleted", K::Int},
        {"totalAccuracy", K::Real},
        {"totalScore", K::Int},
        {"missionsScoreArray", K::List},
        {"scoreIsStackable", K::Flag},
        {"var_consecutiveHits", K::Int},
        // Handles, requests and addresses.
        {"performanceHub", K::Object},
        {"dealersObject", K::Object},
        {"weaponHandlerObject", K::Object},
        {"adsHandler", K::Object},
        {"myTimer", K::Object},
        {"myGameDataLoader", K::Object},
        {"serverTimeStampLoader", K::Object},
        {"serverWeekDayLoader", K::Object},
        {"loadGameValues_interval_timeout", K::Uint},
        {"timeStampTimeout", K::Untyped},
        {"weekdayTimeout", K::Untyped},
        {"serverDirectoryUrl", K::Text},
        {"gameDataUrl", K::Text},
        {"bgServerDirectory", K::Text},
        {"serverTimeUrl", K::Text},
        {"serverWeekDayURL", K::Text},
        {"deepLinkArray", K::List},
        {"deepLink", K::Text},
        {"strippedDeepLink", K::Text},
        // Crash-report fields.
        {"lastScene", K::Text},
        {"lastFrame", K::Text},
        {"lastFuncTag", K::Text},
        {"lastStackTrace", K::Text},
        {"crashedScene", K::Text},
        {"crashedFrame", K::Text},
        {"crashedFuncTag", K::Text},
        {"crashedStackTrace", K::Text},
        {"unsentCrash", K::Flag},
        {"stackTraceCap", K::Int},
        // Store, purchases, chests and supporter.
        {"iAPon", K::Flag},
        {"iAPArray", K::List},
        {"productsLoaded", K::Flag},
        {"iAPPurchaseInProgress", K::Flag},
        {"iAPPurchaseProductID", K::Text},
        {"iAPObjectsArray", K::List},
        {"productIDsArray", K::List},
        {"iAPProduct1", K::Record},
        {"iAPProduct2", K::Record},
        {"iAPProduct3", K::Record},
        {"iAPProduct4", K::Record},
        {"iAPProduct5", K::Record},
        {"iAPProduct6", K::Record},
        {"iAPSpecial1", K::Record},
        {"iAPSpecial2", K::Record},
        {"iAPPackage1", K::Record},
        {"iAPPackage2", K::Record},
        {"iAPPackage3", K::Record},
        {"iAPPackage4", K::Record},
        {"iAPHolidaySpecial", K::Record},
        {"iAP_goldArray", K::List},
        {"StoreKitAvailable", K::Flag},
        {"inAppBillingAvailable", K::Flag},
        {"goldPerDollar_baseline", K::Int},
        {"goldPerCurrency_baseline", K::Real},
        {"transactionID", K::Text},
        {"GOOGLE_PLAY_INAPP_BILLING_KEY", K::Text},
        {"GameServicesAvailable", K::Text},
        {"leaderBoardsIDObjectArray", K::List},
        {"grantedTransactionIds", K::List},
        {"supporter", K::Flag},
        {"supporter_bonus_xp", K::Real},
        {"supporter_bonus_money", K::Real},
        {"chestPartsPrice", K::Int},
        {"chestPartsPrice_purchase", K::Int},
        {"chestFullWeaponPrice", K::Int},
        {"chestPartsFirstTime", K::Flag},
        {"giveRewardTimeout", K::Untyped},
        // Sound.
        {"soundArray", K::List},
        {"soundTargetArray", K::List},
        {"musicArray", K::List},
        {"soundChannel", K::Object},
        {"soundTargetChannel", K::Object},
        {"musicChannel", K::Object},
        {"allSoundChannel", K::Real},
        {"cityMusicLoopPlaying", K::Flag},
        {"cityMapAmbiencePlaying", K::Flag},
        {"startSound", K::Object},
        {"startReq", K::Object},
        {"maleDeathSoundsArray", K::List},
        // Looks of people.
        {"faceArrayExc", K::List},
        {"hatArrayExc", K::List},
        {"looksArrayExc", K::List},
        {"femaleAttributesArray", K::List},
        // The chosen mission.
        {"missionID", K::Int},
        {"totalMissions", K::Int},
        {"missionLabel", K::Text},
        {"missionTitle", K::Text},
        {"missionDescription", K::Text},
        {"coinsReward", K::Int},
        {"XPReward", K::Int},
        {"missionEnergy", K::Int},
        {"missionDistance", K::Int},
        {"missionWind", K::Int},
        {"hardMission", K::Flag},
        {"randomNrForWindDirection", K::Real},
        {"missionObject", K::Object},
        {"viewID", K::Int},
        {"dealerID", K::Int},
        {"selectedProgress", K::Int},
        {"missionCompletedBefore", K::Flag},
        {"missionNumberForGA", K::Text},
        {"negativeWind", K::Flag},
        // Story records.
        {"cutsceneObject1", K::Record},
        {"cutsceneObject2", K::Record},
        {"cutsceneObject3", K::Record},
        {"cutscenes_mainStory", K::List},
        {"tutorialGuides", K::TutorialGuides},
        // Hub presentations and city map.
        {"dealer2presentation", K::Flag},
        {"dealer3presentation", K::Flag},
        {"wantedPresentation", K::Flag},
        {"dealer4presentation", K::Flag},
        {"heliActive", K::Flag},
        {"stadiumFlashesActive", K::Flag},
        {"myHeliTween", K::Object},
        {"dealer3_btnTween", K::Object},
        {"dealer3_btnTween2", K::Object},
        {"map_ticker_interval", K::Uint},
        {"powerDifficultyPercent", K::Real},
        {"zoomDifficultyPercent", K::Real},
        {"stabilityDifficultyPercent", K::Real},
        // Rifle-shop previews.
        {"purchaseSuccess", K::Function},
        {"val_power_sim", K::Int},
        {"val_power_Max", K::Int},
        {"val_power_MaxText", K::Int},
        {"val_firerate_sim", K::Int},
        {"val_firerate_Max", K::Int},
        {"val_firerate_MaxText", K::Int},
        {"val_recoil_sim", K::Int},
        {"val_recoil_Max", K::Int},
        {"val_recoil_MaxText", K::Int},
        {"val_stability_sim", K::Int},
        {"val_stability_Max", K::Int},
        {"val_stability_MaxText", K::Int},
        {"val_maxZoom_sim", K::Int},
        {"val_maxZoom_Max", K::Int},
        {"val_maxZoom_MaxText", K::Int},
        {"val_magSize_sim", K::Int},
        {"val_magSize_Max", K::Int},
        {"val_magSize_MaxText", K::Int},
        // Wanted missions.
        {"randomPercentageCut", K::Real},
        {"currentWantedEarnings_bucks", K::Int},
        {"currentWantedEarnings_xp", K::Int},
        {"currentWantedDistance", K::Int},
        {"currentWantedWind", K::Int},
        {"wantedDescription", K::Text},
        {"posArray", K::ObjectList},
        {"allObjectsSceneArray", K::ObjectList},
        {"MNR", K::Real},
        {"wantedSceneLoadedUp", K::Flag},
        {"wantedScenesArray", K::ObjectList},
        {"wantedScene1", K::Object},
        {"wantedScene2", K::Object},
        {"wantedScene3", K::Object},
        {"wantedScene5", K::Object},
        {"coins_cap_min", K::Int},
        {"coins_cap_max", K::Int},
        {"XP_cap_min", K::Int},
        {"XP_cap_max", K::Int},
        {"randomizerForRewardsCoins", K::Int},
        {"randomizerForRewardsXP", K::Int},
        {"wantedDescrArray_lastSeenAt", K::List},
        {"wantedDescrArray_crimes", K::List},
        {"crime1", K::Text},
        {"crime2", K::Text},
        // Infiltration mission.
        {"infiltration_mission_loaded", K::Flag},
        {"infiltration_movie", K::Object},
        // Zombie and holiday values.
        {"zombiesKilled", K::Int},
        {"zombieMode_difficulty", K::Real},
        {"zombieMode_distance_difficulty", K::Real},
        {"zombieMode_wind_difficulty", K::Real},
        {"halloweenCoinsThresholds", K::List},
        {"scorePerZombie", K::Int},
        {"XPPerZombieKilled", K::Int},
        {"halloweenCoins", K::Int},
        {"halloweenCoinsReward", K::Int},
        // Power-ups.
        {"spotter_ammo", K::Int},
        {"spotter_ammo_max", K::Int},
        {"breath_ammo", K::Int},
        {"breath_ammo_max", K::Int},
        {"breath_powerup_active", K::Flag},
        {"power_ammo", K::Int},
        {"power_ammo_max", K::Int},
        {"power_powerup_active", K::Flag},
        {"powerup_spotter_price", K::Int},
        {"powerup_breath_price", K::Int},
        {"powerup_power_price", K::Int},
        {"powerUpsON", K::Flag},
        // Mission counters and score.
        {"targetsKilled", K::Int},
        {"witnessesKilled", K::Int},
        {"accidentsCaused", K::Int},
        {"shotsFired", K::Int},
        {"shotsHit", K::Int},
        {"accuracy", K::Real},
        {"runningKillBonus", K::Int},
        {"movingKillBonus", K::Int},
        {"hardMissionBonus", K::Int},
        {"targetsKilled_multiplier", K::Int},
        {"witnessesKilled_multiplier", K::Int},
        {"accidentsCaused_multiplier", K::Int},
        {"shotsFired_multiplier", K::Int},
        {"shotsHit_multiplier", K::Int},
        {"accuracy_multiplier", K::Int},
        {"runningKillBonus_multiplier", K::Int},
        {"movingKillBonus_multiplier", K::Int},
        {"hardMissionBonus_multiplier", K::Int},
        {"healthLeftBonus_multiplier", K::Int},
        {"targetsKilled_score", K::Int},
        {"witnessesKilled_score", K::Int},
        {"accidentsCaused_score", K::Int},
        {"shotsFired_score", K::Int},
        {"shotsHit_score", K::Int},
        {"accuracy_score", K::Int},
        {"runningKillBonus_score", K::Int},
        {"movingKillBonus_score", K::Int},
        {"hardMissionBonus_score", K::Int},
        {"healthLeftBonus_score", K::Int},
        {"missionScore", K::Int},
        // Mission mechanics.
        {"aimIndicators", K::Flag},
        {"aimBullseyeAssist", K::Flag},
        {"distance", K::Real},
        {"windValue", K::Int},
        {"windMarkersOn", K::Flag},
        {"distanceMarkersOn", K::Flag},
        {"missionObjectiveInfoID", K::Text},
        {"targetID", K::Text},
        {"genericMissionSystem", K::Flag},
        {"health", K::Int},
        {"guardAccuracy", K::Int},
        {"missionResult", K::Text},
        {"timeOutFrames", K::Int},
        {"checkResultsTime", K::Int},
        {"deathLabel", K::Text},
        {"reactLabel", K::Text},
        {"marker", K::Object},
        {"marker_dist", K::Object},
        {"placementXValue", K::Int},
        {"numberOfWindArray", K::List},
        {"numberOfDistanceArray", K::List},
        {"container1WindPlacementXArray", K::List},
        {"container2WindPlacementXArray", K::List},
        {"container3WindPlacementXArray", K::List},
        {"container1DistPlacementXArray", K::List},
        {"container2DistPlacementXArray", K::List},
        {"container3DistPlacementXArray", K::List},
        {"arrayArray", K::List},
        {"containerArray", K::ObjectList},
        {"container1Array", K::List},
        {"container2Array", K::List},
        {"container3Array", K::List},
        {"hitpopupTween", K::Object},
        {"hitpopupTimeout", K::Uint},
        {"hitpopupQueue", K::ObjectList},
        {"hitpopup_mc", K::Object},
        {"windCompXValue", K::Int},
        {"windScopeNumber", K::Int},
        {"distanceCompYValue", K::Int},
        {"distanceNumberForScope", K::Int},
        {"calcStartZoom", K::Real},
        {"calcwpn_maxZoom", K::Real},
        {"zoomValueRange", K::Real},
        {"swayValue", K::Real},
        {"windMechRangeValue", K::Real},
        {"minWindMech", K::Real},
        {"maxWindMech", K::Real},
        {"distanceMechRangeValue", K::Real},
        {"minDistanceMech", K::Real},
        {"maxDistanceMech", K::Real},
        {"minZoomIn", K::Real},
        {"minZoomMech", K::Real},
        {"maxZoomMech", K::Real},
        {"recoilMechRangeValue", K::Real},
        {"recoilMechanicsMin", K::Real},
        {"recoilMechanicsMax", K::Real},
        {"recoilYPushMin", K::Real},
        {"recoilYPushMax", K::Real},
        {"fireRateMechRangeValue", K::Real},
        {"fireRateMechanismMin", K::Real},
        {"fireRateMechanismMax", K::Real},
        {"bulletTravelTimeRangeValue", K::Real},
        {"bulletTravelTimeMin", K::Real},
        {"bulletTravelTimeMax", K::Real},
        {"stabilitySwayTime", K::Real},
        {"stabilityMechMin", K::Real},
        {"stabilityMechMax", K::Real},
        {"recoilStrengthValue", K::Real},
        {"recoilYPush", K::Uint},
        {"fireRateValue", K::Real},
        {"bulletTravelTime", K::Real},
        {"isFiring", K::Flag},
        {"shotFired", K::Flag},
        {"isReloading", K::Flag},
        {"hitShakeActive", K::Flag},
        {"swayActive", K::Flag},
        {"swayUsingMissionsHolder", K::Flag},
        {"vcamPos", K::Record},
        {"bullet", K::Object},
        {"currentAmmo", K::Int},
        {"bID", K::Uint},
        {"originalVcamYpos", K::Real},
        {"currentVcamYpos", K::Real},
        {"containerNumber", K::Int},
        {"scaleValue", K::Real},
        {"containerTweenTime", K::Real},
        {"firingTimeout", K::Uint},
        {"destroyBulletTimeout", K::Uint},
        {"resumeSwayTweenTimeout", K::Uint},
        {"killTweenOnShotTimeout", K::Uint},
        {"setBullseyeAssistTimeout", K::Uint},
        {"bulletTrajectoryTween", K::Object},
        {"reticleTweener", K::Object},
        {"myTween", K::Object},
        {"stabilitySwayTween", K::Object},
        {"reticleTween", K::Object},
        {"reticleTweenYPush", K::Object},
        {"containerTween", K::Object},
        {"reloadTween_reticle", K::Object},
        {"reloadTween_cont1", K::Object},
        {"reloadTween_cont2", K::Object},
        {"reloadTween_cont3", K::Object},
        {"reloadTween_cont4", K::Object},
        {"hitTween", K::Object},
        {"target", K::Object},
        {"hitbox", K::Object},
        {"hitbox2", K::Object},
        {"genericHitbox", K::Object},
        {"checkResultsInterval", K::Uint},
        {"goMissionCleanUp_Interval", K::Uint},
        {"goResults_Interval", K::Uint},
        {"missionCleanUpInterval", K::Uint},
        {"goResultsInterval", K::Uint},
        {"goSpecMissTimeout", K::Uint},
        // People in a mission.
        {"targetArray", K::List},
        {"targetObjectArray", K::ObjectList},
        {"ObjectTargets", K::Record},
        {"target_looksIDObject", K::Record},
        {"walkSpeed", K::Int},
        {"runSpeed", K::Int},
        {"runSpeedY", K::Int},
        {"targetTween", K::Object},
        {"target_mc", K::Object},
        {"killTweenTimeout", K::Uint},
        {"myTimeout1", K::Untyped},
        {"myTimeout2", K::Untyped},
        {"myTimeout3", K::Untyped},
        {"myTimeout4", K::Untyped},
        {"myTimeout5", K::Untyped},
        {"myTimeout6", K::Untyped},
        {"myTimeout7", K::Untyped},
        {"myTimeout8", K::Untyped},
        {"myTimeout9", K::Untyped},
        {"myTimeout10", K::Untyped},
        {"myTimeout11", K::Untyped},
        {"myTimeout12", K::Untyped},
        {"myTimeout13", K::Untyped},
        {"myTimeout14", K::Untyped},
        // Results screen.
        {"score_ui", K::Int},
        {"countTimeoutMoney", K::Uint},
        {"countTimeoutXP", K::Uint},
        {"uiTimeout", K::Uint},
        {"scoreUI_mc_array", K::ObjectList},
        {"moneyToShow", K::Int},
        {"xpToShow", K::Int},
        {"moneyToGive", K::Int},
        {"xpToGive", K::Int},
        {"tapToSkipTimeout", K::Uint},
        {"playThemeMucisTimeout", K::Uint},
        {"tl", K::Object},
        {"rewardTween", K::Object},
        {"btnTween", K::Object},
        {"scoreTypeTween", K::Object},
        {"bonusPending", K::Int},
        {"tripleReward_goldCost", K::Int},
        // Properties attached at run time.
        {"imagesToBeLoadedArray", K::List},
        {"wpn_powerMax", K::Int},
        {"wpn_stabilityMax", K::Int},
        {"wpn_maxZoomMax", K::Int},
        {"wpn_recoilMax", K::Int},
        {"wantedProgress", K::Int},
        {"missionData", K::Untyped},
        {"weaponData", K::Untyped},
        {"gameData", K::Untyped},
        {"ownSafehouse", K::Flag},
        {"killScore", K::Untyped},
        {"maxScore", K::Untyped},
        {"leaderBoard_topscore_alltime_players", K::Untyped},
    };
    return fields;
}

// Compares the two lists in both directions: each row here is looked up in the registry, and each
// registered name is then looked up among the rows. One direction alone would miss either a field
// without an entry or an entry without a row.
TEST(RootFields, EveryFieldOfTheRootIsRegisteredWithItsKind) {
    std::map<std::string, FieldKind> registered;
    for (const FieldInfo& f : rootFields()) {
        // emplace leaves the map as it is when the name is already there and says so in second, so
        // a field registered twice fails here, and the kind compared below is that of its first
        // entry.
        EXPECT_TRUE(registered.emplace(std::string(f.name), f.kind).second) << "twice: " << f.name;
    }
    // Collects the names of the list above. It shows a name written twice there, and it is what
    // the registered names are checked against at the end.
    std::set<std::string> expected;
    for (const Expected& e : expectedFields()) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(expected.insert(e.name).second) << "listed twice here";
        auto it = registered.find(e.name);
        if (it == registered.end()) {
            // Records the failure and goes on to the next row, so one run lists all the fields
            // that are not registered. The continue is needed because the iterator points past the
            // end and must not be dereferenced below.
            ADD_FAILURE() << "not registered";
            continue;
        }
        EXPECT_EQ(it->second, e.kind);
        // Asks for the kind by name as well, so the lookup of a single name is held to the same
        // list as the walk through the registry.
        EXPECT_EQ(rootFieldKind(e.name), e.kind);
    }
    // The other direction: a name the registry has and the list does not is either a new field
    // without a row or a misspelling in the registry. A misspelt entry therefore fails twice, once
    // here and once as "not registered" under its right name.
    for (const auto& [name, kind] : registered) EXPECT_TRUE(expected.count(name)) << "not a field: " << name;
}

// Nothing in the state carries a start-up value: whole numbers 0, reals NaN, flags false and every
// other field nothing, until the start-up steps run.
TEST(RootFields, AFreshRootHoldsOnlyEmptyValues) {
    // A bare root: neither the start-up steps nor the new-game defaults have touched it.
    RootState root;
    // Walks the registry itself rather than the list above, so a newly registered field is checked
    // without a change here.
    for (const FieldInfo& f : rootFields()) {
        SCOPED_TRACE(std::string(f.name));
        std::optional<rt::Value> v = getRootField(root, f.name);
        // Two kinds of nothing meet here. An empty optional means that the name is unknown; a null
        // value inside it means that the field is known and holds nothing. The assertion settles
        // the first before the lines below dereference v.
        ASSERT_TRUE(v.has_value());
        switch (f.kind) {
            case K::Int:
            case K::Uint:
                EXPECT_EQ(*v, rt::Value(0));
                break;
            case K::Real:
                // Checks for a number first and only then for NaN. A null would fail here, so an
                // empty real field reads as a number that is not one, and not as nothing.
                EXPECT_TRUE(v->isNumber() && std::isnan(v->asNumber()));
                break;
            case K::Flag:
                EXPECT_EQ(*v, rt::Value(false));
                break;
            // Texts, lists, records, objects, object lists, functions, untyped fields and the
            // tutorial guides all end up here. A new kind would too, and needs a case of its own
            // if its empty value is something other than null.
            default:
                EXPECT_TRUE(v->isNull());
                break;
        }
    }
    // Texts are nothing rather than "", so "" can mean what the game means by it.
    EXPECT_FALSE(root.device.has_value());
    EXPECT_FALSE(root.language.has_value());
    EXPECT_FALSE(root.UUID.has_value());
    // An object list is held by pointer and the guides in an optional; both ways of being unset
    // read as null through the name, as the loop has shown.
    EXPECT_EQ(root.wpnObjectArray, nullptr);
    EXPECT_FALSE(root.tutorialGuides.has_value());
}

// A sample of the kind's values, stored and read back through the name, so every entry of the
// registry is shown to reach its own member.
TEST(RootFields, EverySettableFieldReadsBackWhatWasStored) {
    // One root takes the stores of the whole loop. Each field is read back right after its own
    // store, and the members checked at the end must still hold their samples once all the other
    // fields have been written.
    RootState root;
    for (const FieldInfo& f : rootFields()) {
        SCOPED_TRACE(std::string(f.name));
        // Each sample but that of the guides differs from the empty value of its kind, so a store
        // that reported success and did nothing would show when the field is read back.
        rt::Value sample;
        switch (f.kind) {
            case K::Int:
                // Negative, so the sign has to survive the trip as well.
                sample = rt::Value(-7);
                break;
            case K::Uint:
                // Positive, because an unsigned field would wrap -7 to 4294967289 and the value
                // read back would no longer equal the sample.
                sample = rt::Value(7);
                break;
            case K::Real:
                // A quarter has an exact binary form, so plain equality holds. It also has a
                // fraction, which a field that keeps whole numbers would cut to 0.
                sample = rt::Value(0.25);
                break;
            case K::Flag:
                // Has to be true: false is what a fresh flag holds already.
                sample = rt::Value(true);
                break;
            case K::Text:
                // The field's own name serves as its text, so the value differs from field to
                // field; the lists, records and untyped fields below use the name in the same way.
                sample = rt::Value(std::string(f.name));
                break;
            case K::List:
                sample = rt::Value(rt::List{rt::Value(std::string(f.name))});
                break;
            case K::Record:
                sample = rt::Value(rt::Record{{"name", rt::Value(std::string(f.name))}});
                break;
            case K::Untyped:
                sample = rt::Value(std::string(f.name));
                break;
            case K::TutorialGuides:
                // Cannot carry the field's name like the other records, since the guides refuse
                // keys they do not know. An empty record is accepted and leaves each guide unset.
                sample = rt::Value(rt::Record{});
                break;
            case K::Object:
            case K::ObjectList:
            case K::Function:
                // These kinds cannot be stored by name, as the refusal test below shows. The
                // continue moves the loop on to the next field; a break would only leave the
                // switch and go on to store the null sample.
                continue;
        }
        ASSERT_EQ(setRootField(root, f.name, sample), SetResult::Stored);
        // The guides do not read back as they were stored: the empty record comes back with all
        // seven guide names, each null. Their own test below checks that form.
        if (f.kind == K::TutorialGuides) continue;
        EXPECT_EQ(getRootField(root, f.name), sample);
    }
    // Stores by name land on the members the game's code uses.
    EXPECT_EQ(root.money, -7);
    // Read straight from the member this time. If the store and the read by name both went to the
    // same wrong member, the loop would still pass, and only a direct look would tell.
    EXPECT_EQ(root.lastSweptTimerId, 7u);
    EXPECT_EQ(root.serverTimeStamp, 0.25);
    EXPECT_EQ(root.stageOrientation, "stageOrientation");
    // An untyped member holds the value itself, so it is compared with a value and not with a bare
    // text.
    EXPECT_EQ(root.myTimeout14, rt::Value("myTimeout14"));
}

// One store and what must come back. The two values are kept apart because the field's kind may
// change the number on the way in, and because an int and a real of the same size are different
// values.
struct StoreCase {
    const char* name;
    rt::Value in;
    rt::Value readBack;
};

TEST(RootFields, StoresConvertNumbersAsTheFieldsKindDoes) {
    // Whole-number fields cut towards zero, so 3.7 gives 3 and -3.7 gives -3, and NaN gives 0.
    // Numbers out of range wrap: 2147483648 is 2^31 and becomes -2^31, written as -2147483647 - 1
    // because 2147483648 alone does not fit an int. The refill price is 180 * 0.02 = 3.6, kept as
    // 3. An unsigned field turns -1 into 2^32 - 1 = 4294967295, which is given as a real because
    // it is beyond an int. A real field turns the int 100 into the real 100.0.
    const StoreCase cases[] = {
        {"money", rt::Value(3.7), rt::Value(3)},
        {"money", rt::Value(-3.7), rt::Value(-3)},
        {"money", rt::Value(kNaN), rt::Value(0)},
        {"money", rt::Value(2147483648.0), rt::Value(-2147483647 - 1)},
        {"energyRefillPrice", rt::Value(180 * 0.02), rt::Value(3)},
        {"lastSweptTimerId", rt::Value(-1), rt::Value(4294967295.0)},
        {"bID", rt::Value(12.9), rt::Value(12)},
        {"wpn_maxZoom", rt::Value(100), rt::Value(100.0)},
        {"serverTimeStamp", rt::Value(1.7e9 + 0.5), rt::Value(1.7e9 + 0.5)},
        {"device", rt::Value(""), rt::Value("")},
        {"energy", rt::Value(10), rt::Value(10)},
        {"energy", rt::Value(nullptr), rt::Value()},
        {"googlePlayReviewLink", rt::Value("market://details"), rt::Value("market://details")},
        {"dprogressArray", rt::Value(rt::List{0, 0, 0, 1, 0, 0}), rt::Value(rt::List{0, 0, 0, 1, 0, 0})},
        {"vcamPos", rt::Value(rt::Record{{"X", 1.5}, {"Y", -2.0}}),
         rt::Value(rt::Record{{"X", 1.5}, {"Y", -2.0}})},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " <- " + c.in.toText());
        // A new root for each case, so several cases can use the same field, as money does, and no
        // value read back can be left over from the case before.
        RootState root;
        // Checked before the read, so a refused store shows up as a refusal and not as a puzzling
        // value. A number that has to be cut or wrapped still counts as stored.
        ASSERT_EQ(setRootField(root, c.name, c.in), SetResult::Stored);
        EXPECT_EQ(getRootField(root, c.name), c.readBack);
    }
}

TEST(RootFields, AValueOfTheWrongKindIsRefusedAndTheFieldKeepsItsValue) {
    const struct {
        const char* name;
        rt::Value in;
        // Tells the two refusals apart: WrongKind means that the field takes stores but not this
        // value, and NotSettable that no value would do, which the last three cases show with a
        // null, a list and a text.
        SetResult want;
    } cases[] = {
        {"money", rt::Value("12"), SetResult::WrongKind},
        {"money", rt::Value(true), SetResult::WrongKind},
        {"money", rt::Value(), SetResult::WrongKind},
        {"bID", rt::Value("1"), SetResult::WrongKind},
        {"totalAccuracy", rt::Value("0.5"), SetResult::WrongKind},
        {"devMode", rt::Value(1), SetResult::WrongKind},
        {"UUID", rt::Value(42), SetResult::WrongKind},
        {"UUID", rt::Value(), SetResult::WrongKind},
        {"xpPerLevelArray", rt::Value(rt::Record{}), SetResult::WrongKind},
        {"iAPProduct1", rt::Value(rt::List{}), SetResult::WrongKind},
        {"tutorialGuides", rt::Value(rt::List{}), SetResult::WrongKind},
        {"tutorialGuides", rt::Value(rt::Record{{"firstMission", 1}}), SetResult::WrongKind},
        {"tutorialGuides", rt::Value(rt::Record{{"firstMision", true}}), SetResult::WrongKind},
        {"weaponHandlerObject", rt::Value(), SetResult::NotSettable},
        {"wpnObjectArray", rt::Value(rt::List{}), SetResult::NotSettable},
        {"purchaseSuccess", rt::Value("noop"), SetResult::NotSettable},
    };
    // Nothing is coerced across kinds: money does not take "12" or true, and a flag does not take
    // 1. A text field refuses null too, so it is emptied with clearRootField and not by storing
    // nothing, whereas the untyped energy field above accepts null. The guides check inside the
    // record as well: 1 is no flag, and "firstMision" must keep its odd spelling, because with the
    // proper name and true the store would succeed.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " <- " + c.in.toText());
        RootState root;
        // Gives the fields that take stores a value other than their empty one. On a bare root a
        // refusal that also wiped the field would go unnoticed, since the field would read the
        // same before and after.
        root.money = 5;
        root.bID = 5;
        root.totalAccuracy = 0.5;
        root.devMode = true;
        root.UUID = "A-1";
        root.xpPerLevelArray = rt::List{0, 150};
        root.iAPProduct1 = rt::Record{{"amount", 20}};
        // emplace creates the record first; until then the optional is empty and has no guide to
        // set.
        root.tutorialGuides.emplace().firstMission = true;
        // Taken through the name and not from the member, so one line serves every case. The
        // fields that are not settable are still unset here and must read as null both times.
        std::optional<rt::Value> before = getRootField(root, c.name);
        EXPECT_EQ(setRootField(root, c.name, c.in), c.want);
        EXPECT_EQ(getRootField(root, c.name), before);
    }
}

// Each guide has three states: true, false and unset. The test follows them through a store by
// name, the members, a read by name and a second store.
TEST(RootFields, TutorialGuidesKeepUnsetApartFromFalse) {
    RootState root;
    // Names three of the seven guides, one for each state a record can give: true, false, and null
    // for unset. The other four are left out, which must come to the same as null.
    ASSERT_EQ(setRootField(root, "tutorialGuides",
                           rt::Record{{"firstMission", true}, {"firstWind", false}, {"powerUps", nullptr}}),
              SetResult::Stored);
    ASSERT_TRUE(root.tutorialGuides.has_value());
    EXPECT_EQ(root.tutorialGuides->firstMission, true);
    // An unset optional is not equal to false, so this passes only if the false was really stored.
    EXPECT_EQ(root.tutorialGuides->firstWind, false);
    // Left out of the record, while powerUps on the next line was given as null; both must end up
    // unset.
    EXPECT_EQ(root.tutorialGuides->firstDistance, std::nullopt);
    EXPECT_EQ(root.tutorialGuides->powerUps, std::nullopt);

    // A read names all seven guides whatever the store contained, with null for the unset ones.
    // Three keys went in and seven come out, so the record read back is not the record stored, but
    // storing it again would set the same states.
    rt::Record want{{"firstMission", true},
                    {"firstCityMapVisit", nullptr},
                    {"secondMissionCompleted", nullptr},
                    {"secondCityMapVisit", nullptr},
                    {"firstWind", false},
                    {"firstDistance", nullptr},
                    {"powerUps", nullptr}};
    EXPECT_EQ(getRootField(root, "tutorialGuides"), rt::Value(want));

    // A second store replaces the record whole: a flag it leaves out is unset again.
    ASSERT_EQ(setRootField(root, "tutorialGuides", rt::Record{{"powerUps", true}}), SetResult::Stored);
    // The first store had set this to true, so a store that merged the new record into the old one
    // would fail here.
    EXPECT_EQ(root.tutorialGuides->firstMission, std::nullopt);
    EXPECT_EQ(root.tutorialGuides->powerUps, true);
}

TEST(RootFields, ObjectsReadAsAShortDescriptionWhileSet) {
    RootState root;
    // Set on the members directly, since objects, object lists and functions cannot be stored by
    // name.
    root.txtFormat = std::make_shared<rt::TextFormat>();
    // Eleven null pointers are enough: the description gives the length and the element type and
    // says nothing of the rifles themselves, so no Weapon has to be made.
    root.wpnObjectArray = std::make_shared<std::vector<std::shared_ptr<Weapon>>>(11);
    // The entries of this list are held by value and not through pointers, yet the description has
    // the same form as for the rifles.
    root.allObjectsSceneArray = std::make_shared<std::vector<WantedSceneEntry>>(2);
    // Any callable of this signature will do. It is not called, and the text read back is the same
    // bare "[function]" whatever it would do.
    root.purchaseSuccess = [](bool, int32_t) {};
    // The text in brackets is a description for reading only: it cannot be stored back, since a
    // store to such a field is refused whatever the value.
    EXPECT_EQ(getRootField(root, "txtFormat"), rt::Value("[object TextFormat]"));
    EXPECT_EQ(getRootField(root, "wpnObjectArray"), rt::Value("[list of 11 Weapon]"));
    EXPECT_EQ(getRootField(root, "allObjectsSceneArray"), rt::Value("[list of 2 WantedSceneEntry]"));
    EXPECT_EQ(getRootField(root, "purchaseSuccess"), rt::Value("[function]"));

    // An empty list is still a list: only no list at all reads as null.
    root.buckContainer = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
    EXPECT_EQ(getRootField(root, "buckContainer"), rt::Value("[list of 0 Clip]"));
}

// Fills one field each of five kinds, clears them by name and looks at the members directly, so
// the result does not depend on how a read by name shows an empty field.
TEST(RootFields, ClearPutsAFieldBackToItsEmptyValue) {
    RootState root;
    // The empty text is a value in its own right, so clearing has to take the field from "" to
    // nothing and not leave it as it was.
    root.device = "";
    root.wpn_maxZoom = 100;
    root.money = 1200;
    root.txtFormat = std::make_shared<rt::TextFormat>();
    // A record with no guide set is still a record. After clearing, the optional itself must be
    // empty, which a fresh root has and this one at first does not.
    root.tutorialGuides = TutorialGuidesRecord{};
    // txtFormat is in the list although no store by name would reach it: clearing works on object
    // fields too, so it is the one change that can be made to them by name.
    for (const char* name : {"device", "wpn_maxZoom", "money", "txtFormat", "tutorialGuides"}) {
        EXPECT_TRUE(clearRootField(root, name)) << name;
    }
    EXPECT_FALSE(root.device.has_value());
    // The empty value of a real is NaN and not 0, so a stat that was cleared can be told from a
    // stat that is 0.
    EXPECT_TRUE(std::isnan(root.wpn_maxZoom));
    EXPECT_EQ(root.money, 0);
    EXPECT_EQ(root.txtFormat, nullptr);
    EXPECT_FALSE(root.tutorialGuides.has_value());
}

// Names are exact: saves and scripts spell them with case and underscores as declared.
TEST(RootFields, AnUnknownNameIsReportedNotGuessed) {
    RootState root;
    // Near misses of real names: the empty name, another case (Money, uuid, wpn_Power), a dropped
    // underscore (dealerLevels for dealer_levels) and a trailing blank. A lookup that trimmed,
    // folded case or matched a prefix would accept at least one of them.
    for (const char* name : {"", "Money", "uuid", "wpn_Power", "dealerLevels", "money ", "SelectedMission"}) {
        SCOPED_TRACE(name);
        // No value at all, which is not the same as a null value: a known field that is empty
        // still gives an optional with something in it.
        EXPECT_FALSE(getRootField(root, name).has_value());
        EXPECT_FALSE(rootFieldKind(name).has_value());
        // The value 1 would suit a whole-number field such as money, so a refusal can only be
        // about the name. The result must be UnknownName and not WrongKind, so the caller can tell
        // a misspelt field from a bad value.
        EXPECT_EQ(setRootField(root, name, rt::Value(1)), SetResult::UnknownName);
        EXPECT_FALSE(clearRootField(root, name));
    }
    // "Money" and "money " come closest to this field; had either store been let through to it,
    // the 1 would stand here.
    EXPECT_EQ(root.money, 0);
    EXPECT_EQ(setResultName(SetResult::UnknownName), "unknown field");
}

}  // namespace
}  // namespace shell
