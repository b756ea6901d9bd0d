// The defaults step: every value it sets, read by name as the runner and the save store read them,
// with the fields it leaves to later steps still empty; the platform from the device's maker text;
// the XP table's corners; and the excluded look pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/shell/game_root_fixture.h"
#include "shell/services/build_settings.h"
#include "shell/sound/look_tables.h"
#include "shell/root_state/root_fields.h"

namespace shell::testing {
namespace {

rt::Value I(int32_t v) { return rt::Value(v); }
rt::Value R(double v) { return rt::Value(v); }
rt::Value T(const char* v) { return rt::Value(v); }
rt::Value B(bool v) { return rt::Value(v); }
rt::List Is(std::initializer_list<int32_t> v) {
    rt::List out;
    for (int32_t x : v) out.emplace_back(x);
    return out;
}
rt::Value cut(const char* id, int32_t trigger) {
    return rt::Record{{"CutsceneID", T(id)}, {"triggerNr", I(trigger)}, {"alreadyPlayed", B(false)}};
}
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// What the fields hold right after the step, by name; objects read as their short text.
const std::vector<std::pair<const char*, rt::Value>>& expectedAfterDefaults() {
    static const std::vector<std::pair<const char*, rt::Value>> table = {
        // Build and platform.
        // The developer switches are the build's: off in a player build.
        {"thisVersionNumber", T("1.5.5")}, {"minimumVersionNumber", T("1.5.1")}, {"devMode", B(build::kDevMode)},
        {"skipTutorialsAndCutscenes", B(build::kSkipTutorialsAndCutscenes)}, {"getDevJsonFromOne", B(false)},
        {"platform", T("Desktop Windows")},
        {"gameSaved", B(false)}, {"appActive", B(true)}, {"frameRateValue", I(50)},
        {"appStoreLink", T("https://apps.apple.com/app/halvane-4/id6470000000")},
        {"googlePlayStoreLink", T("https://play.google.com/store/apps/details?id=com.quenmar.hlv")},
        {"appStoreReviewLink", T("https://apps.apple.com/app/halvane-4/id6470000000?action=write-review")},
        {"googlePlayReviewLink", T("https://play.google.com/store/apps/details?id=com.quenmar.hlv&showAllReviews=true")},
        // Currencies, progress, story.
        {"money", I(1200)}, {"gold", I(10)}, {"xp", I(0)}, {"level", I(0)}, {"energy", I(10)}, {"energyMax", I(10)},
        {"bucksPerGoldRate", I(100)}, {"dprogressArray", Is({0, 0, 0, 1, 0, 0})}, {"dprogressArrayLength", I(6)},
        {"dealer_levels", Is({1, 1, 1, 1, 1})}, {"dealer_levelsLength", I(5)}, {"dealer_levels_cap", I(3)},
        {"totalProgress", I(0)}, {"cutsceneObject1", cut("cutscene_intro", 0)}, {"cutsceneObject2", cut("cutscene_2", 20)},
        {"cutsceneObject3", cut("cutscene_3", 30)},
        {"cutscenes_mainStory", rt::List{cut("cutscene_intro", 0), cut("cutscene_2", 20), cut("cutscene_3", 30)}},
        {"tutorialGuides", rt::Record{{"firstMission", {}}, {"firstCityMapVisit", {}}, {"secondMissionCompleted", {}},
                                      {"secondCityMapVisit", {}}, {"firstWind", {}}, {"firstDistance", {}}, {"powerUps", {}}}},
        {"iAP_goldArray", Is({20, 100, 250, 550, 1400, 3000, 100, 100, 150, 500, 100})},
        {"moneyBeforeMission", I(0)}, {"xpBeforeMission", I(0)}, {"randomPercentageCut", R(1.05)},
        {"currentWantedEarnings_bucks", I(100)}, {"currentWantedEarnings_xp", I(10)}, {"currentWantedDistance", I(0)},
        {"currentWantedWind", I(0)},
        // The rifle.
        {"wpnObjectArray", T("[list of 0 Weapon]")}, {"wpnInArrayEquippedID", I(0)}, {"wpnSavesArray", rt::List{}},
        {"silencerEquipped", B(false)}, {"aimIndicators", B(false)}, {"aimBullseyeAssist", B(false)},
        {"wpn_power", I(200)}, {"wpn_stability", I(100)}, {"wpn_minZoom", R(30)}, {"wpn_maxZoom", R(100)},
        {"wpn_recoil", I(200)}, {"wpn_firerate", R(20)}, {"wpn_magSize", R(5)}, {"scopeID", T("The Huntsman")},
        {"wpn_sound", T("rifleShotSound0")}, {"wpn_firerateMax", R(100)}, {"randomNrForWindDirection", R(0)},
        {"targetArray", rt::List{}},
        // Hub, wanted, time, energy, offers.
        {"playerBarOnScreen", B(false)}, {"dealer2presentation", B(false)}, {"dealer3presentation", B(false)},
        {"wantedPresentation", B(false)}, {"dealer4presentation", B(false)}, {"wantedDescription", T("")},
        {"posArray", T("[list of 0 WantedPlacement]")}, {"allObjectsSceneArray", T("[list of 0 WantedSceneEntry]")},
        {"MNR", R(0)}, {"wantedSceneLoadedUp", B(false)}, {"timeAway", I(0)}, {"serverTimeStamp", R(0)},
        {"savedTimeStamp", R(0)}, {"downloadGameValuesInterval", I(86400)}, {"downloadGameValuesTime", I(0)},
        {"gamevaluesTimeToload", B(false)}, {"runOutOfEnergy", B(true)}, {"secondsPerEnergyBarToRefill", I(180)},
        {"energyCurrentTime", I(180)}, {"secondsWorthInGold", R(0.02)}, {"energyRefillPrice", I(3)},
        {"adEnergyRefillAmount", I(3)}, {"secondsOfActiveOffer", I(0)}, {"specialOfferCurrentTime", I(0)},
        {"specialOffer2CurrentTime", I(0)}, {"specialOffer2Active", B(false)}, {"specialOffer2Ended", B(false)},
        {"iap_campaign_currentTime", I(0)}, {"iap_campaign_startTime", I(0)}, {"iap_campaign_endTime", I(0)},
        {"iap_campaign_active", B(false)},
        // Free gold, popups, prompts, settings, statistics.
        {"friendsTold", I(0)}, {"friendsToldMax", I(1)}, {"faceBookLikeReward", I(10)}, {"instagramLikeReward", I(15)},
        {"twitterLikeReward", I(10)}, {"tellAFriendReward", I(10)}, {"facebookLiked", B(false)},
        {"instagramLiked", B(false)}, {"twitterLiked", B(false)}, {"startupScreen", B(true)},
        {"startUpFinished", B(false)}, {"popupContent", T("noEnergy")}, {"genericPopupValue", I(0)},
        {"termsAndppAccepted", B(false)}, {"ratingAsk1", I(15)}, {"ratingAskLater", B(true)},
        {"ratingAsked1", B(false)}, {"ratingAsked2", B(false)}, {"notificationAsked", B(false)},
        {"notificationsOn", B(false)}, {"vibrationOff", B(false)}, {"presentLevelUpPending", B(false)},
        {"powerUpsON", B(false)}, {"errorTag", T("588, Variables")}, {"var_consecutiveHits", I(0)},
        {"heliActive", B(false)}, {"stadiumFlashesActive", B(false)}, {"totalShotsFired", I(0)},
        {"totalShotsHit", I(0)}, {"totalMissionsCompleted", I(0)}, {"totalScore", I(0)}, {"totalAccuracy", R(0)},
        {"missionsScoreArray", rt::List{}}, {"infiltration_mission_loaded", B(false)},
        // The mission's counters and score weights, the power-ups.
        {"targetsKilled", I(0)}, {"witnessesKilled", I(0)}, {"accidentsCaused", I(0)}, {"shotsFired", I(0)},
        {"shotsHit", I(0)}, {"runningKillBonus", I(0)}, {"movingKillBonus", I(0)}, {"hardMissionBonus", I(0)},
        {"accuracy", R(0)}, {"targetsKilled_multiplier", I(1000)}, {"witnessesKilled_multiplier", I(500)},
        {"accidentsCaused_multiplier", I(500)}, {"accuracy_multiplier", I(1000)},
        {"runningKillBonus_multiplier", I(1000)}, {"movingKillBonus_multiplier", I(500)},
        {"hardMissionBonus_multiplier", I(1000)}, {"healthLeftBonus_multiplier", I(300)},
        {"targetsKilled_score", I(0)}, {"witnessesKilled_score", I(0)}, {"accidentsCaused_score", I(0)},
        {"accuracy_score", I(0)}, {"runningKillBonus_score", I(0)}, {"movingKillBonus_score", I(0)},
        {"hardMissionBonus_score", I(0)}, {"healthLeftBonus_score", I(0)}, {"missionScore", I(0)},
        {"spotter_ammo", I(3)}, {"spotter_ammo_max", I(50)}, {"powerup_spotter_price", I(20)},
        {"breath_ammo", I(10)}, {"breath_ammo_max", I(50)}, {"powerup_breath_price", I(20)},
        {"breath_powerup_active", B(false)}, {"power_ammo", I(5)}, {"power_ammo_max", I(50)},
        {"powerup_power_price", I(20)}, {"power_powerup_active", B(false)},
        {"femaleAttributesArray", Is({15, 34, 35, 36, 5, 17, 39, 40, 42, 43, 44})},
        // The gaps: later steps' fields, the wanted tables and the dormant zombie mode stay empty.
        {"device", {}}, {"language", {}}, {"UUID", {}}, {"appXML", {}}, {"stageOrientation", {}},
        {"iPhoneX_backBtn_x", I(0)}, {"wantedScenesArray", {}}, {"wantedScene1", {}}, {"coins_cap_min", I(0)},
        {"shotsFired_multiplier", I(0)}, {"shotsHit_score", I(0)}, {"zombiesKilled", I(0)},
        {"zombieMode_difficulty", R(kNaN)}, {"halloweenCoinsThresholds", {}}, {"scorePerZombie", I(0)},
        {"adsHandler", {}}, {"leaderBoardsIDObjectArray", {}}, {"soundOn", B(false)}, {"lastSweptTimerId", I(0)},
        {"scoreIsStackable", B(false)}, {"supporter_bonus_xp", R(kNaN)}, {"hostageTimeInterval", I(0)},
        {"performanceHub", T("[object PerformanceHub]")}, {"stackTraceCap", I(50)},
    };
    return table;
}

class StartupDefaultsTest : public GameRootTest {
protected:
    // Plays to the end of the defaults step, the random draw forced to 0.25.
    ProbeRoot& runDefaults(rt::HeadlessOptions options = {}) {
        ProbeRoot& root = start({.returningPlayer = false}, options);
        host->tick(30);
        host->random().force(0.25);
        host->tick(1);
        EXPECT_EQ(root.timelineFrame(), 32);
        return root;
    }
};

TEST_F(StartupDefaultsTest, EveryValueAndEveryGap) {
    ProbeRoot& root = runDefaults();
    for (const auto& [name, want] : expectedAfterDefaults()) {
        auto got = getRootField(root, name);
        ASSERT_TRUE(got) << name << " is no field";
        EXPECT_EQ(*got, want) << name << " holds " << rt::Value::kindName(got->kind()) << " " << got->toText();
    }
    // A returning player's save would overwrite it; a new player starts from the table.
    EXPECT_EQ(root.xpPerLevelArray->size(), 102u);
}

TEST_F(StartupDefaultsTest, PlatformFromTheMakersText) {
    const std::pair<const char*, const char*> cases[] = {
        {"Apple iOS 17.2", "iOS"},
        {"Android 14 (Pixel)", "Android"},
        {"Android on iOS", "iOS"},
        {"Desktop Linux", "Desktop Linux"},
    };
    for (auto [maker, platform] : cases) {
        rt::HeadlessOptions o;
        o.manufacturer = maker;
        EXPECT_EQ(runDefaults(o).platform, platform) << maker;
    }
}

TEST_F(StartupDefaultsTest, XpTableCorners) {
    ProbeRoot& root = runDefaults();
    const std::pair<size_t, int32_t> entries[] = {{0, 0}, {1, 150}, {49, 122500}, {50, 127500}, {51, 127500}, {101, 505000}};
    for (auto [index, xp] : entries) EXPECT_EQ((*root.xpPerLevelArray)[index], I(xp)) << index;
}

TEST(LookPairsTest, TheExcludedPairsByFaceSortedAndCounted) {
    const auto& pairs = excludedLookPairs();
    ASSERT_EQ(pairs.size(), 296u);
    for (size_t i = 1; i < pairs.size(); ++i) {
        bool rising = pairs[i - 1].face < pairs[i].face ||
                      (pairs[i - 1].face == pairs[i].face && pairs[i - 1].hat < pairs[i].hat);
        EXPECT_TRUE(rising) << "pair " << i;
    }
    // The count of each face, as the art list gives it; the faces missing here have none.
    const std::map<int32_t, int> perFace = {{3, 19},  {5, 15},  {6, 7},   {7, 10},  {8, 9},   {9, 16},
                                            {10, 17}, {12, 14}, {15, 17}, {16, 2},  {17, 19}, {18, 26},
                                            {19, 25}, {20, 12}, {21, 9},  {22, 2},  {23, 11}, {24, 15},
                                            {25, 7},  {27, 7},  {29, 8},  {30, 2},  {31, 7},  {34, 20}};
    std::map<int32_t, int> counted;
    for (const LookExclusion& p : pairs) ++counted[p.face];
    EXPECT_EQ(counted, perFace);
    EXPECT_EQ(pairs.front().face, 3);
    EXPECT_EQ(pairs.front().hat, 5);
    EXPECT_EQ(pairs.back().face, 34);
    EXPECT_EQ(pairs.back().hat, 41);
}

TEST_F(StartupDefaultsTest, LookTablesAndTheirRecordsMatchPairForPair) {
    ProbeRoot& root = runDefaults();
    const auto& pairs = excludedLookPairs();
    ASSERT_EQ(root.faceArrayExc->size(), 296u);
    ASSERT_EQ(root.hatArrayExc->size(), 296u);
    ASSERT_EQ(root.looksArrayExc->size(), 296u);
    for (size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ((*root.faceArrayExc)[i], I(pairs[i].face));
        EXPECT_EQ((*root.hatArrayExc)[i], I(pairs[i].hat));
        EXPECT_EQ((*root.looksArrayExc)[i], rt::Value(rt::Record{{"face", I(pairs[i].face)}, {"hat", I(pairs[i].hat)}}));
    }
    // A second build appends the pairs again, as it always did.
    root.createLooksArrayExc();
    EXPECT_EQ(root.looksArrayExc->size(), 592u);
}

}  // namespace
}  // namespace shell::testing
