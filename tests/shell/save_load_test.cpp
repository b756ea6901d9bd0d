// The saved game across runs: every key saved by one run and loaded by the next, the rifle rows,
// the saved time before and after the time answer, every value a damaged or edited store can hold
// (checked against what the game may see), and saves that fail half-way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "tests/shell/save_run_fixture.h"
#include "shell/records/weapon_handler.h"
#include "shell/root_state/root_fields.h"
#include "shell/save_load.h"

namespace shell::testing {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSaveTime = 1767225600.0 + 4321;

rt::List ints(std::initializer_list<int32_t> v) {
    rt::List out;
    for (int32_t x : v) out.emplace_back(x);
    return out;
}
rt::Value cutscene(const char* id, int32_t trigger, bool played) {
    return rt::Record{{"CutsceneID", id}, {"triggerNr", trigger}, {"alreadyPlayed", played}};
}

// A game far from new: every saved field by name with a value no new game holds. The rifle rows,
// the vibration, the saved time and "saved" are set apart.
const std::vector<std::pair<const char*, rt::Value>>& playedGame() {
    static const std::vector<std::pair<const char*, rt::Value>> fields = {
        {"minimumVersionNumber", "1.4.0"},
        {"UUID", "4f1d7c2e-0b9a-4e55-8c1d-5e6f7a8b9c0d"},
        {"_lastDayPlaying", 4},
        {"_consecutiveDaysPlaying", 3},
        {"supporter", true},
        {"language", "sv"},
        {"languageChosen", true},
        // Carried untouched, whatever they hold: a tagged real, a '$' key, deep nesting. (A list of one
        // list is spelt with rt::Value: compilers differ on List{List{...}}, a copy or a nesting.)
        {"missionData",
         rt::Record{{"$city", "Härnösand"},
                    {"waves", rt::List{1, 2.5, kNaN, rt::Value(), "four"}},
                    {"deep", rt::List{rt::Value(rt::List{rt::Value(rt::List{-std::numeric_limits<double>::infinity()})})}}}},
        {"weaponData", rt::List{rt::Record{{"name", "old rifle"}, {"zoom", 2.0}}, rt::Record{}}},
        {"gameData", "v2"},
        {"downloadGameValuesTime", 5000},
        {"gamevaluesTimeToload", true},
        {"iap_campaign_startTime", 1767000000},
        {"iap_campaign_endTime", 1767600000},
        {"iap_campaign_active", true},
        {"energyCurrentTime", 77},
        {"specialOfferCurrentTime", 3600},
        {"specialOffer2CurrentTime", -1},
        {"hostageCurrentTime", 120},
        {"specialOffer2Active", true},
        {"specialOffer2Ended", true},
        {"hostageMissionActive", true},
        {"hostageMissionID", 2},
        {"wpnInArrayEquippedID", 4},
        {"scopeID", "The Silence"},
        {"money", 987654},
        {"gold", 321},
        {"xp", 45678},
        {"energy", 7},
        {"spotter_ammo", 11},
        {"breath_ammo", 12},
        {"power_ammo", 13},
        {"termsAndppAccepted", true},
        {"ratingAsked1", true},
        {"ratingAsked2", true},
        {"ratingAskLater", false},
        {"facebookLiked", true},
        {"instagramLiked", true},
        {"twitterLiked", true},
        {"notificationAsked", true},
        {"friendsTold", 1},
        {"moneyBeforeMission", 5000},
        {"currentWantedEarnings_bucks", 250},
        {"currentWantedEarnings_xp", 25},
        {"currentWantedDistance", 300},
        {"currentWantedWind", -3},
        {"dprogressArray", ints({23, 18, 5, 7, 1, 2})},
        {"dealer_levels", ints({3, 2, 3, 1, 1})},
        {"totalProgress", 46},
        {"cutscenes_mainStory", rt::List{cutscene("cutscene_intro", 0, true), cutscene("cutscene_2", 20, true),
                                         cutscene("cutscene_3", 30, false)}},
        {"tutorialGuides", rt::Record{{"firstMission", true}, {"firstCityMapVisit", true},
                                      {"secondMissionCompleted", rt::Value()}, {"secondCityMapVisit", rt::Value()},
                                      {"firstWind", true}, {"firstDistance", rt::Value()}, {"powerUps", true}}},
        {"dealer2presentation", true},
        {"dealer3presentation", true},
        {"wantedPresentation", true},
        {"dealer4presentation", true},
        {"presentLevelUpPending", true},
        {"musicOn", false},
        {"soundOn", false},
        {"notificationsOn", true},
        {"totalShotsFired", 1000},
        {"totalShotsHit", 800},
        {"totalMissionsCompleted", 40},
        {"totalScore", 123456},
        {"missionsScoreArray", rt::List{rt::Record{{"missionLabel", "d1_m1"}, {"score", 5000}},
                                        rt::Record{{"missionLabel", "d2_m3"}, {"score", 7000}}}},
        {"var_consecutiveHits", 9},
        {"iap1_campaign", true},
        {"iap2_campaign", true},
        {"iap3_campaign", true},
        {"iap4_campaign", true},
        {"iap5_campaign", true},
        {"iap6_campaign", true},
    };
    return fields;
}

void setField(GameRoot& root, const char* name, const rt::Value& v) {
    ASSERT_EQ(setRootField(root, name, v), SetResult::Stored) << name;
}

// Rifles 0 to 4 owned, rifle 4 equipped, every part at a level of its own.
void upgradeRifles(GameRoot& root) {
    auto& rifles = *root.wpnObjectArray;
    for (size_t i = 0; i < rifles.size(); ++i) {
        Weapon& w = *rifles[i];
        w.owned = i <= 4;
        w.equipped = i == 4;
        w.stock_lvl = 1 + static_cast<int32_t>(i) % 4;
        w.frame_lvl = 1 + static_cast<int32_t>(i + 1) % 4;
        w.scope_lvl = 1 + static_cast<int32_t>(i + 2) % 4;
        w.mag_lvl = 1 + static_cast<int32_t>(i + 3) % 4;
    }
}

std::string encoded(const rt::Value& v) { return rt::encodeValue(v).text; }

class SaveLoadTest : public SaveRunTest {
protected:
    // The played game on the root of this run.
    void play(GameRoot& root) {
        for (const auto& [name, value] : playedGame()) setField(root, name, value);
        upgradeRifles(root);
        root.chestPartsFirstTime = true;
        root.vibrationOff = true;
        root.serverTimeKnown = true;
        root.serverTimeStamp = kSaveTime;
    }
    // What a save of the played game holds, every key far from its empty value.
    rt::Record playedGameKeys() {
        GameRoot& root = run();
        play(root);
        root.saveWeapons();
        rt::Record keys = SaveLoad::keysOf(root);
        host.reset();
        return keys;
    }
};

TEST_F(SaveLoadTest, EveryKeyComesBackInTheNextRun) {
    GameRoot& first = run();
    for (const auto& [name, value] : playedGame())
        EXPECT_NE(*getRootField(first, name), value) << name << " already holds this in a new game";
    EXPECT_FALSE(first.ownSafehouse);
    play(first);
    ASSERT_TRUE(first.saveGame());

    std::optional<rt::Record> file = storedKeys();
    ASSERT_TRUE(file);
    std::set<std::string> names;
    for (const SaveKey& k : saveKeys()) names.insert(std::string(k.name));
    std::set<std::string> stored;
    for (const auto& [k, v] : *file) stored.insert(k);
    EXPECT_EQ(saveKeys().size(), 78u);
    EXPECT_EQ(saveKeys().back().name, "saved");
    EXPECT_EQ(stored, names);

    GameRoot& next = run(kThroughStep57);
    EXPECT_TRUE(next.gameSaved);
    EXPECT_EQ(next.saveRecovery, "main");
    for (const auto& [name, value] : playedGame()) EXPECT_EQ(*getRootField(next, name), value) << name;
    EXPECT_FALSE(next.chestPartsFirstTime);  // never read back
    EXPECT_TRUE(next.ownSafehouse);          // always saved true
    EXPECT_TRUE(next.vibrationOff);
    EXPECT_EQ(next.savedTimeStamp, kSaveTime);
    EXPECT_TRUE(next.localLoadComplete);
    auto& rifles = *next.wpnObjectArray;
    for (size_t i = 0; i < rifles.size(); ++i) {
        const Weapon& w = *rifles[i];
        const int32_t n = static_cast<int32_t>(i);
        EXPECT_EQ(w.owned, i <= 4) << i;
        EXPECT_EQ(w.equipped, i == 4) << i;
        EXPECT_EQ(std::vector<int32_t>({w.stock_lvl, w.frame_lvl, w.scope_lvl, w.mag_lvl}),
                  std::vector<int32_t>({1 + n % 4, 1 + (n + 1) % 4, 1 + (n + 2) % 4, 1 + (n + 3) % 4}))
            << i;
    }

    // The carried keys go out again byte for byte; the vibration the other way round comes back too.
    next.vibrationOff = false;
    ASSERT_TRUE(next.saveGame());
    std::optional<rt::Record> again = storedKeys();
    ASSERT_TRUE(again);
    for (const char* carried : {"missionData", "weaponData", "gameData"})
        EXPECT_EQ(encoded((*again)[carried]), encoded((*file)[carried])) << carried;
    EXPECT_EQ((*file)["vibrationOn"], rt::Value(false));
    EXPECT_EQ((*again)["vibrationOn"], rt::Value(true));
    EXPECT_FALSE(run(kThroughStep57).vibrationOff);
}

// Until the time answer of this activation the clock may be the device's guess, so a save keeps
// the saved time it read; after it, the save's own time.
TEST_F(SaveLoadTest, TheSavedTimeMovesOnlyWithAKnownTime) {
    GameRoot& first = run();
    first.serverTimeKnown = true;
    first.serverTimeStamp = kSaveTime;
    ASSERT_TRUE(first.saveGame());

    GameRoot& next = run();
    EXPECT_EQ(next.savedTimeStamp, kSaveTime);
    next.serverTimeStamp = kSaveTime + 999;
    next.serverTimeKnown = false;
    ASSERT_TRUE(next.saveGame());
    EXPECT_EQ((*storedKeys())["savedTimeStamp"], rt::Value(kSaveTime));
    next.serverTimeKnown = true;
    ASSERT_TRUE(next.saveGame());
    EXPECT_EQ((*storedKeys())["savedTimeStamp"], rt::Value(kSaveTime + 999));

    // A new game saved before its first answer has no saved time to keep: the device's guess
    // stands in, so the next launch does not count the time away from 1970.
    for (double none : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        next.savedTimeStamp = none;
        next.serverTimeKnown = false;
        next.serverTimeStamp = kSaveTime + 5;
        ASSERT_TRUE(next.saveGame());
        EXPECT_EQ((*storedKeys())["savedTimeStamp"], rt::Value(kSaveTime + 5));
    }
}

// What every activation reads back: the save flag, the saved time with the two counters, and the
// store campaign; each only from its own keys, each as its empty value without a save.
TEST_F(SaveLoadTest, TheNarrowReadsOfAnActivation) {
    GameRoot& root = run();
    SaveLoad::getSavedTime(root);
    EXPECT_TRUE(std::isnan(root.savedTimeStamp));
    EXPECT_EQ(root._lastDayPlaying, 0);
    EXPECT_FALSE(SaveLoad::getSaveStatus(root));

    play(root);
    ASSERT_TRUE(root.saveGame());
    root.savedTimeStamp = 1;
    root._lastDayPlaying = 100;
    root.downloadGameValuesTime = 1;
    root.iap_campaign_startTime = root.iap_campaign_endTime = 1;
    root.iap2_campaign = root.iap6_campaign = false;
    root.iap_campaign_active = false;
    root.money = 1;
    EXPECT_TRUE(SaveLoad::getSaveStatus(root));
    SaveLoad::getSavedTime(root);
    SaveLoad::loadCampaignData(root);
    EXPECT_EQ(root.savedTimeStamp, kSaveTime);
    EXPECT_EQ(root._lastDayPlaying, 4);
    EXPECT_EQ(root.downloadGameValuesTime, 5000);
    EXPECT_EQ(root.iap_campaign_startTime, 1767000000);
    EXPECT_EQ(root.iap_campaign_endTime, 1767600000);
    EXPECT_TRUE(root.iap2_campaign && root.iap6_campaign);
    EXPECT_FALSE(root.iap_campaign_active);  // not among the campaign's keys
    EXPECT_EQ(root.money, 1);

    // A store that holds keys but was never saved by the game is no saved game.
    rt::Record keys = *storedKeys();
    keys.erase("saved");
    writeStore(keys);
    EXPECT_FALSE(run(kThroughStep57).gameSaved);
}

// Rows as a store may hold them: none (after the debug menu's rifle reset), ten (a save from
// before the eleventh rifle) and twelve (more than there are rifles).
TEST_F(SaveLoadTest, RifleRowsForAsManyRiflesAsBothHave) {
    struct Case {
        size_t rows;
        int32_t savedEquippedId;
    };
    for (Case c : {Case{0, 3}, Case{10, 3}, Case{12, 3}}) {
        SCOPED_TRACE(c.rows);
        GameRoot& first = run();
        // (Built from one row value: GCC 12 sees a false array-bounds fault in the loop form.)
        const rt::Value row = rt::List{true, true, 2, 3, 4, 2};
        const rt::List rows(c.rows, row);
        first.wpnSavesArray = rows;
        first.wpnInArrayEquippedID = c.savedEquippedId;
        first.scopeID = "The Russian";
        ASSERT_TRUE(SaveLoad::save(first));

        GameRoot& next = run(kThroughStep57);
        auto& rifles = *next.wpnObjectArray;
        ASSERT_EQ(rifles.size(), 11u);
        const size_t read = std::min(c.rows, rifles.size());
        // Twelve rows are one too many: the equipped id goes back to the first rifle.
        const int32_t equipped = c.rows == 0 || c.rows > rifles.size() ? 0 : c.savedEquippedId;
        EXPECT_EQ(next.wpnInArrayEquippedID, equipped);
        for (size_t i = 0; i < rifles.size(); ++i) {
            const Weapon& w = *rifles[i];
            const bool fromRow = i < read;
            EXPECT_EQ(w.owned, fromRow || i == 0) << i;
            EXPECT_EQ(w.equipped, static_cast<int32_t>(i) == equipped) << i;
            EXPECT_EQ(w.stock_lvl, fromRow ? 2 : 1) << i;
            EXPECT_EQ(w.scope_lvl, fromRow ? 4 : 1) << i;
        }
        EXPECT_EQ(next.scopeID, "The Russian");
    }
}

// Each value the game must never see, as it would load: a field's own test of what came in.
struct Hostile {
    const char* what;
    const char* key;
    rt::Value value;
    std::function<void(const GameRoot&)> check;
};

std::vector<Hostile> hostileValues() {
    auto field = [](const char* name, rt::Value want) {
        return [name, want](const GameRoot& r) { EXPECT_EQ(*getRootField(r, name), want) << name; };
    };
    auto levels = [](const GameRoot& r, size_t rifle) {
        const Weapon& w = *(*r.wpnObjectArray)[rifle];
        return std::vector<int32_t>{w.stock_lvl, w.frame_lvl, w.scope_lvl, w.mag_lvl};
    };
    rt::List scores65(65, rt::Record{{"missionLabel", "d1_m1"}, {"score", 1}});
    return {
        {"negative bucks", "money", -5, field("money", 0)},
        {"negative gold", "gold", -1, field("gold", 0)},
        {"negative statistics", "totalShotsHit", -40, field("totalShotsHit", 0)},
        {"not a number in an int", "xp", kNaN, field("xp", 0)},
        {"an int beyond 32 bits, wrapping negative", "money", 1e12, field("money", 0)},
        {"an int beyond 32 bits, wrapping positive", "money", 4294967296.0 + 77, field("money", 77)},
        {"a fraction in an int", "gold", 12.9, field("gold", 12)},
        {"energy above its bars", "energy", 99, field("energy", 10)},
        {"energy not a number", "energy", kNaN, field("energy", 0)},
        {"energy as a text", "energy", "10", field("energy", 0)},
        {"energy clock past a bar", "energyCurrentTime", 5000, field("energyCurrentTime", 180)},
        {"hostage clock below 0", "hostageCurrentTime", -3, field("hostageCurrentTime", 0)},
        {"hostage clock past the event", "hostageCurrentTime", 301, field("hostageCurrentTime", 300)},
        {"hostage scene 7", "hostageMissionID", 7, field("hostageMissionID", 1)},
        {"hostage scene 0", "hostageMissionID", 0, field("hostageMissionID", 1)},
        {"an offer long run out", "specialOfferCurrentTime", -50000, field("specialOfferCurrentTime", -1)},
        {"rifle id 99", "wpnInArrayEquippedID", 99, field("wpnInArrayEquippedID", 0)},
        {"rifle id -1", "wpnInArrayEquippedID", -1, field("wpnInArrayEquippedID", 0)},
        {"a rifle not owned", "wpnInArrayEquippedID", 7,
         [](const GameRoot& r) {
             EXPECT_EQ(r.wpnInArrayEquippedID, 0);
             EXPECT_TRUE((*r.wpnObjectArray)[0]->equipped);
             EXPECT_FALSE((*r.wpnObjectArray)[7]->equipped);
         }},
        {"part levels 0, 5, 99 and -1", "wpnSavesArray", rt::List{rt::Value(rt::List{true, true, 0, 5, 99, -1})},
         [levels](const GameRoot& r) { EXPECT_EQ(levels(r, 0), (std::vector<int32_t>{1, 4, 4, 1})); }},
        {"rows of the wrong shape keep their rifles' places", "wpnSavesArray",
         rt::List{rt::List{true, true, 2, 2, 2, 2}, rt::List{true, false, 3}, "row", rt::List{true, false, 3, 3, 3, 3},
                  rt::List{1, 0, 2, 2, 2, 2}, rt::List{true, false, "2", 2, 2, 2}},
         [levels](const GameRoot& r) {
             auto& rifles = *r.wpnObjectArray;
             EXPECT_EQ(levels(r, 0), (std::vector<int32_t>{2, 2, 2, 2}));
             for (size_t skipped : {1, 2, 4, 5}) {
                 EXPECT_FALSE(rifles[skipped]->owned) << skipped;
                 EXPECT_EQ(levels(r, skipped), (std::vector<int32_t>{1, 1, 1, 1})) << skipped;
             }
             EXPECT_TRUE(rifles[3]->owned);
             EXPECT_EQ(levels(r, 3), (std::vector<int32_t>{3, 3, 3, 3}));
         }},
        {"the first rifle not owned", "wpnSavesArray", rt::List{rt::Value(rt::List{false, false, 1, 1, 1, 1})},
         [](const GameRoot& r) {
             EXPECT_TRUE((*r.wpnObjectArray)[0]->owned);
             EXPECT_TRUE((*r.wpnObjectArray)[0]->equipped);
         }},
        {"65 rifle rows", "wpnSavesArray", rt::List(65, rt::List{true, true, 4, 4, 4, 4}),
         [](const GameRoot& r) {
             EXPECT_EQ(r.wpnSavesArray, rt::List{});
             EXPECT_FALSE((*r.wpnObjectArray)[1]->owned);
         }},
        {"dealer levels 0, 5 and 99, and levels for slots that never level", "dealer_levels", ints({0, 5, 99, 3, 2}),
         field("dealer_levels", ints({1, 3, 3, 1, 1}))},
        {"dealer levels not a list", "dealer_levels", "3", field("dealer_levels", ints({1, 1, 1, 1, 1}))},
        {"progress past the missions", "dprogressArray", ints({1000000000, -4, 6, 2, 9, 3}),
         field("dprogressArray", ints({23, 0, 5, 2, 1, 3}))},
        {"progress not a list", "dprogressArray", 7, field("dprogressArray", ints({0, 0, 0, 1, 0, 0}))},
        {"100,000 progress entries", "dprogressArray", rt::List(100000, rt::Value(1)),
         field("dprogressArray", ints({0, 0, 0, 1, 0, 0}))},
        {"65 scores", "missionsScoreArray", scores65, field("missionsScoreArray", rt::List{})},
        {"malformed scores", "missionsScoreArray",
         rt::List{rt::Record{{"missionLabel", "d1_m2"}, {"score", 300}}, rt::Record{{"missionLabel", 4}, {"score", 1}},
                  rt::Record{{"score", 2}}, "d1_m3", rt::Record{{"missionLabel", "d1_m4"}, {"score", "many"}},
                  rt::Record{{"missionLabel", std::string(65, 'm')}, {"score", 5}}},
         field("missionsScoreArray", rt::List{rt::Record{{"missionLabel", "d1_m2"}, {"score", 300}}})},
        {"cutscenes with strange triggers, labels and doubles", "cutscenes_mainStory",
         rt::List{cutscene("cutscene_2", 99999, true), cutscene("no_such_frame", 0, true),
                  rt::Record{{"CutsceneID", "cutscene_intro"}, {"alreadyPlayed", "yes"}}},
         field("cutscenes_mainStory", rt::List{cutscene("cutscene_intro", 0, false), cutscene("cutscene_2", 20, true),
                                               cutscene("cutscene_3", 30, false)})},
        {"tutorial flags other than true", "tutorialGuides",
         rt::Record{{"firstMission", "yes"}, {"firstWind", true}, {"powerUps", false}, {"bogus", 1}},
         field("tutorialGuides", rt::Record{{"firstMission", {}}, {"firstCityMapVisit", {}},
                                            {"secondMissionCompleted", {}}, {"secondCityMapVisit", {}},
                                            {"firstWind", true}, {"firstDistance", {}}, {"powerUps", {}}})},
        {"a reticle no rifle has", "scopeID", "../../etc", field("scopeID", "The Silence")},
        {"a language of 17 bytes", "language", "abcdefghijklmnopq",
         [](const GameRoot& r) {
             EXPECT_FALSE(r.language);
             EXPECT_FALSE(r.languageChosen);
         }},
        {"a player id of 65 bytes", "UUID", std::string(65, 'u'), field("UUID", rt::Value())},
        {"a minimum version of 65 bytes", "minimumVersionNumber", std::string(65, '9'),
         field("minimumVersionNumber", rt::Value())},
        {"a saved time before 1970", "savedTimeStamp", -1.0,
         [](const GameRoot& r) { EXPECT_TRUE(std::isnan(r.savedTimeStamp)); }},
        {"a saved time at infinity", "savedTimeStamp", std::numeric_limits<double>::infinity(),
         [](const GameRoot& r) { EXPECT_TRUE(std::isnan(r.savedTimeStamp)); }},
    };
}

TEST_F(SaveLoadTest, HostileValuesLoadAsValuesTheGameCanUse) {
    const rt::Record base = playedGameKeys();
    for (const Hostile& h : hostileValues()) {
        SCOPED_TRACE(h.what);
        rt::Record keys = base;
        keys[h.key] = h.value;
        writeStore(keys);
        GameRoot& root = run(kThroughStep57);
        ASSERT_TRUE(root.gameSaved);
        h.check(root);
    }
}

// The field a key loads into as it stands before any step: what a key of the wrong kind gives,
// but where a new-game value keeps the game whole.
rt::Value emptyValueOf(const SaveKey& key) {
    RootState blank;
    if (key.name == "hostageMissionID") return 1;
    if (key.name == "energy") return 0;
    // Wherever the reticle is of the wrong kind the rows are too, so the first rifle is equipped.
    if (key.name == "scopeID") return "The Huntsman";
    if (key.name == "dprogressArray") return ints({0, 0, 0, 1, 0, 0});
    if (key.name == "dealer_levels") return ints({1, 1, 1, 1, 1});
    if (key.name == "grantedTransactionIds") return rt::List{};  // nothing granted
    if (key.name == "cutscenes_mainStory")
        return rt::List{cutscene("cutscene_intro", 0, false), cutscene("cutscene_2", 20, false),
                        cutscene("cutscene_3", 30, false)};
    return *getRootField(blank, key.name);
}

bool kindFits(const SaveKey& key, const rt::Value& v) {
    switch (key.kind) {
        case SaveKind::Text: return v.isText();
        case SaveKind::Int:
        case SaveKind::Energy:
        case SaveKind::SavedTime: return v.isNumeric();
        case SaveKind::Flag:
        case SaveKind::WrittenTrue:
        case SaveKind::Vibration: return v.isBool();
        case SaveKind::RifleRows:
        case SaveKind::IntList:
        case SaveKind::Cutscenes:
        case SaveKind::Scores:
        case SaveKind::TransactionIds: return v.isList();
        case SaveKind::TutorialGuides: return v.isRecord();
        case SaveKind::Carried: return true;
        case SaveKind::NotReadBack:
        case SaveKind::Saved: return false;
    }
    return false;
}

// Every key missing, then every key holding a value of each kind it does not take: each field
// gets the empty value of its kind, or the new-game value where the game needs one.
TEST_F(SaveLoadTest, MissingKeysAndKeysOfTheWrongKind) {
    const rt::Record base = playedGameKeys();
    const std::vector<std::pair<const char*, std::optional<rt::Value>>> samples = {
        {"missing", std::nullopt},  {"no value", rt::Value()},         {"a flag", true},
        {"a whole number", 7},      {"a real", 2.5},                    {"a text", "x"},
        {"a list", rt::List{1}},    {"a record", rt::Record{{"a", 1}}},
    };
    for (const auto& [what, sample] : samples) {
        SCOPED_TRACE(what);
        rt::Record keys = base;
        std::vector<const SaveKey*> wrong;
        for (const SaveKey& key : saveKeys()) {
            if (key.kind == SaveKind::Saved || key.kind == SaveKind::NotReadBack) continue;
            if (!sample) {
                keys.erase(std::string(key.name));
            } else {
                if (kindFits(key, *sample)) continue;
                keys[std::string(key.name)] = *sample;
            }
            wrong.push_back(&key);
        }
        writeStore(keys);
        GameRoot& root = run(kThroughStep57);
        ASSERT_TRUE(root.gameSaved);
        for (const SaveKey* key : wrong) {
            SCOPED_TRACE(std::string(key->name));
            if (key->kind == SaveKind::Vibration) {
                EXPECT_FALSE(root.vibrationOff);
            } else if (key->kind == SaveKind::SavedTime) {
                EXPECT_TRUE(std::isnan(root.savedTimeStamp));
            } else {
                EXPECT_EQ(*getRootField(root, key->name), emptyValueOf(*key));
            }
        }
        if (!sample || !sample->isText()) {
            EXPECT_FALSE(root.languageChosen);
        }
    }
}

// Each step of one save failing in turn: the save says so and the log says why, the disk holds the
// game before or the game being saved (never nothing), and the next save of the same run is the
// one the next run finds.
TEST_F(SaveLoadTest, AFailedSaveLeavesAGameAndTheNextSaveGoesThrough) {
    GameRoot& root = run();
    root.money = 1;
    ASSERT_TRUE(root.saveGame());
    const size_t before = disk->operations().size();
    root.money = 2;
    ASSERT_TRUE(root.saveGame());
    const size_t callsPerSave = disk->operations().size() - before;
    ASSERT_GE(callsPerSave, 7u);

    for (size_t failing = 0; failing < callsPerSave; ++failing) {
        SCOPED_TRACE(failing);
        const int32_t old = root.money;
        diag.lines.clear();
        disk->failAt(disk->operations().size() + failing, ENOSPC);
        root.money = old + 1;
        EXPECT_FALSE(root.saveGame());
        EXPECT_EQ(diag.countContaining("save failed"), 1u);
        std::optional<rt::Record> stored = storedKeys();
        ASSERT_TRUE(stored);
        const rt::Value& money = (*stored)["money"];
        EXPECT_TRUE(money == rt::Value(old) || money == rt::Value(old + 1)) << money.toText();
        root.money = old + 2;
        EXPECT_TRUE(root.saveGame());
        EXPECT_EQ((*storedKeys())["money"], rt::Value(old + 2));
    }
    const int32_t last = root.money;
    EXPECT_EQ(run(kThroughStep57).money, last);
}

// The granted transaction ids as a save may hold them: only texts of 1 to 256 bytes, each once at
// its latest place, the newest 1,024.
TEST(GrantedTransactionIds, ASavedListKeepsOnlyWhatAStoreCouldHaveGranted) {
    const std::string longest(kMaxTransactionIdBytes, 'a'), tooLong(kMaxTransactionIdBytes + 1, 'b');
    struct Case {
        const char* what;
        rt::Value saved;
        rt::List kept;
    };
    const std::vector<Case> table = {
        {"no list", rt::Value("t1"), {}},
        {"nothing", rt::Value(), {}},
        {"in order", rt::List{"t1", "t2"}, {"t1", "t2"}},
        {"a repeat keeps its last place", rt::List{"t1", "t2", "t1"}, {"t2", "t1"}},
        {"not texts, empty, too long", rt::List{1, "", rt::List{}, rt::Value(tooLong), rt::Value(longest)},
         {rt::Value(longest)}},
    };
    for (const Case& c : table) EXPECT_EQ(grantedTransactionIdsFromSave(c.saved), c.kept) << c.what;

    rt::List many;
    for (size_t i = 0; i < kMaxGrantedTransactionIds + 5; ++i) many.emplace_back("t" + std::to_string(i));
    const rt::List kept = grantedTransactionIdsFromSave(many);
    ASSERT_EQ(kept.size(), kMaxGrantedTransactionIds);
    EXPECT_EQ(kept.front(), rt::Value("t5"));  // the oldest five dropped
    EXPECT_EQ(kept.back(), many.back());
}

}  // namespace
}  // namespace shell::testing
