// The defaults step: every concern's starting values, in ten actions with their log marks, so that
// errorTag tells how far the step got if it fails. A returning player's save, loaded later in the
// chain, overwrites the saved fields; the others start from these values at every launch.
#include <memory>
#include <vector>

#include "runtime/stage/runtime.h"
#include "shell/services/build_settings.h"
#include "shell/game_root.h"
#include "shell/economy/economy.h"
#include "shell/sound/look_tables.h"

namespace shell {

namespace {

rt::List ints(std::initializer_list<int32_t> values) {
    rt::List out;
    out.reserve(values.size());
    for (int32_t v : values) out.emplace_back(v);
    return out;
}

rt::Record cutscene(const char* id, int32_t trigger) {
    return rt::Record{{"CutsceneID", rt::Value(id)}, {"triggerNr", rt::Value(trigger)}, {"alreadyPlayed", rt::Value(false)}};
}

// The XP a level needs, by level 0 to 101. Levels 50 and 51 need the same, so no XP shows level 50.
const std::initializer_list<int32_t> kXpPerLevel = {
    0,      150,    350,    600,    1000,   1500,   2100,   2800,   3600,   4500,
    5500,   6600,   7800,   9100,   10500,  12000,  13600,  15300,  17100,  19000,
    21000,  23100,  25300,  27600,  30000,  32500,  35000,  37800,  40600,  43500,
    46500,  49600,  52800,  56100,  59500,  63000,  66600,  70300,  74100,  78000,
    82000,  86100,  90300,  94600,  99000,  103500, 108100, 112800, 117600, 122500,
    127500, 127500, 132600, 137800, 143100, 148500, 154000, 159600, 165300, 171100,
    177000, 183000, 189100, 195300, 201600, 208000, 214500, 221100, 227800, 234600,
    241500, 248500, 255600, 262800, 270100, 277500, 285000, 292600, 300300, 308100,
    316000, 324000, 332100, 340300, 348600, 357000, 365500, 374100, 382800, 391600,
    400500, 409500, 418600, 427800, 437100, 446500, 456000, 465600, 475300, 485100,
    495000, 505000,
};

std::string platformFromManufacturer(const std::string& manufacturer) {
    if (manufacturer.find("iOS") != std::string::npos) return "iOS";
    if (manufacturer.find("Android") != std::string::npos) return "Android";
    return manufacturer;
}

}  // namespace

void GameRoot::setStartupDefaults() {
    rt::Runtime& runtime = rt::Runtime::current();

    // 1. The version and the developer switches, which come from the build.
    log("2, Variables");
    thisVersionNumber = build::kVersionNumber;
    minimumVersionNumber = build::kMinimumVersionNumber;
    devMode = build::kDevMode;
    skipTutorialsAndCutscenes = build::kSkipTutorialsAndCutscenes;
    getDevJsonFromOne = false;

    // 2. The running build's own version, which the device reports.
    log("9, Variables");
    if (rt::Device* d = runtime.services().device) thisVersionNumber = d->appVersion();
    log("thisVersionNumber: " + *thisVersionNumber);

    // 3. "iOS" is tested first, so a text naming both is iOS; the desktop keeps its own text.
    platform = platformFromManufacturer(runtime.services().device ? runtime.services().device->manufacturer() : "");

    // 4. Our renderer has one quality, so the medium quality asks nothing of it.
    log("26, Variables");
    gameSaved = getSaveStatus();
    appActive = true;
    frameRateValue = 50;
    appStoreLink = build::kAppStoreLink;
    googlePlayStoreLink = rt::Value(build::kGooglePlayStoreLink);
    appStoreReviewLink = build::kAppStoreReviewLink;
    googlePlayReviewLink = rt::Value(build::kGooglePlayReviewLink);

    // 5. A new player's currencies, progress, story, tables and rifle.
    economy::set(*this, economy::Currency::Bucks, 1200, "new game");
    economy::set(*this, economy::Currency::Gold, 10, "new game");
    xp = 0;
    level = 0;
    energyMax = rt::Value(int32_t{10});
    economy::setEnergy(*this, 10, "new game");
    bucksPerGoldRate = 100;
    dprogressArray = ints({0, 0, 0, 1, 0, 0});
    dprogressArrayLength = 6;
    dealer_levels = ints({1, 1, 1, 1, 1});
    dealer_levelsLength = 5;
    dealer_levels_cap = 3;
    totalProgress = 0;
    cutsceneObject1 = cutscene("cutscene_intro", 0);
    cutsceneObject2 = cutscene("cutscene_2", 20);
    cutsceneObject3 = cutscene("cutscene_3", 30);
    cutscenes_mainStory = rt::List{*cutsceneObject1, *cutsceneObject2, *cutsceneObject3};
    tutorialGuides = TutorialGuidesRecord{};
    iAP_goldArray = ints({20, 100, 250, 550, 1400, 3000, 100, 100, 150, 500, 100});
    xpPerLevelArray = ints(kXpPerLevel);
    moneyBeforeMission = 0;
    xpBeforeMission = 0;
    // Every wanted draw replaces it, capped at 1.2, before anything reads it.
    randomPercentageCut = 0.8 + runtime.random().next();
    currentWantedEarnings_bucks = 100;
    currentWantedEarnings_xp = 10;
    currentWantedDistance = 0;
    currentWantedWind = 0;
    wpnObjectArray = std::make_shared<std::vector<std::shared_ptr<Weapon>>>();
    wpnInArrayEquippedID = 0;
    wpnSavesArray = rt::List{};
    silencerEquipped = false;
    aimIndicators = false;
    aimBullseyeAssist = false;
    wpn_power = 200;
    wpn_stability = 100;
    wpn_minZoom = 30;
    wpn_maxZoom = 100;
    wpn_recoil = 200;
    wpn_firerate = 20;
    wpn_magSize = 5;
    scopeID = "The Huntsman";
    wpn_sound = "rifleShotSound0";
    wpn_firerateMax = 100;
    randomNrForWindDirection = 0;
    targetArray = rt::List{};

    // 6. The hub, time, energy, offers, free gold, popups, prompts, settings and statistics.
    log("166, Variables");
    playerBarOnScreen = false;
    dealer2presentation = false;
    dealer3presentation = false;
    wantedPresentation = false;
    dealer4presentation = false;
    wantedDescription = "";
    posArray = std::make_shared<std::vector<std::shared_ptr<WantedPlacement>>>();
    allObjectsSceneArray = std::make_shared<std::vector<WantedSceneEntry>>();
    MNR = 0;
    wantedSceneLoadedUp = false;
    timeAway = 0;
    serverTimeStamp = 0;
    savedTimeStamp = 0;
    downloadGameValuesInterval = 86400;
    downloadGameValuesTime = 0;
    gamevaluesTimeToload = false;
    runOutOfEnergy = true;
    secondsPerEnergyBarToRefill = 180;
    energyCurrentTime = secondsPerEnergyBarToRefill;
    secondsWorthInGold = 0.02;
    // 3.6 gold, stored in a whole field: 3.
    energyRefillPrice = rt::toInt32(secondsPerEnergyBarToRefill * secondsWorthInGold);
    adEnergyRefillAmount = 3;
    secondsOfActiveOffer = 0;
    specialOfferCurrentTime = secondsOfActiveOffer;
    specialOffer2CurrentTime = 0;
    specialOffer2Active = false;
    specialOffer2Ended = false;
    iap_campaign_currentTime = 0;
    iap_campaign_startTime = 0;
    iap_campaign_endTime = 0;
    iap_campaign_active = false;
    friendsTold = 0;
    friendsToldMax = 1;
    faceBookLikeReward = 10;
    instagramLikeReward = 15;
    twitterLikeReward = 10;
    tellAFriendReward = 10;
    facebookLiked = false;
    instagramLiked = false;
    twitterLiked = false;
    startupScreen = true;
    startUpFinished = false;
    popupContent = "noEnergy";
    genericPopupValue = 0;
    termsAndppAccepted = false;
    ratingAsk1 = 15;
    ratingAskLater = true;
    ratingAsked1 = false;
    ratingAsked2 = false;
    notificationAsked = false;
    notificationsOn = false;
    vibrationOff = false;
    presentLevelUpPending = false;
    powerUpsON = false;
    errorTag = "start";
    var_consecutiveHits = 0;
    heliActive = false;
    stadiumFlashesActive = false;
    totalShotsFired = 0;
    totalShotsHit = 0;
    totalMissionsCompleted = 0;
    totalScore = 0;
    totalAccuracy = 0;
    missionsScoreArray = rt::List{};
    infiltration_mission_loaded = false;

    // 7. The running mission's counters, the score weights and the power-ups.
    log("195, Variables");
    targetsKilled = witnessesKilled = accidentsCaused = shotsFired = shotsHit = 0;
    runningKillBonus = movingKillBonus = hardMissionBonus = 0;
    accuracy = 0;
    targetsKilled_multiplier = 1000;
    witnessesKilled_multiplier = 500;
    accidentsCaused_multiplier = 500;
    accuracy_multiplier = 1000;
    runningKillBonus_multiplier = 1000;
    movingKillBonus_multiplier = 500;
    hardMissionBonus_multiplier = 1000;
    healthLeftBonus_multiplier = 300;
    targetsKilled_score = witnessesKilled_score = accidentsCaused_score = accuracy_score = 0;
    runningKillBonus_score = movingKillBonus_score = hardMissionBonus_score = healthLeftBonus_score = 0;
    missionScore = 0;
    spotter_ammo = 3;
    spotter_ammo_max = 50;
    powerup_spotter_price = 20;
    breath_ammo = 10;
    breath_ammo_max = 50;
    powerup_breath_price = 20;
    breath_powerup_active = false;
    power_ammo = 5;
    power_ammo_max = 50;
    powerup_power_price = 20;
    power_powerup_active = false;

    // 8. The wanted missions' scene tables are theirs to build.
    events().setWantedSceneTables(*this);

    // 9. The looks of people: the excluded pairs, then their records.
    log("521, Variables");
    shell::setLookTables(*this);

    // 10.
    log("588, Variables");
}

}  // namespace shell
