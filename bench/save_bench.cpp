// The cost of a save: encoding a game-sized set of keys (JSON, header, checksum) alone, and the whole
// write protocol on the real disk (temporary file, fsync, two renames, folder fsync) in a temporary
// folder. Goals: a save under 5 ms, a quarter of one 20 ms frame; encoding well under 1 ms. The
// "goal_pct" counters give each as a percentage of its goal.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "runtime/save/posix_file_system.h"
#include "runtime/save/save_file.h"
#include "runtime/save/save_format.h"

namespace {

// 77 keys of the kinds a saved game holds: texts, whole numbers, flags, a real, the eleven rifle
// rows of six values, the progress lists, the cutscene and score records and carried values.
rt::Record gameSizedKeys() {
    rt::Record keys;
    const char* texts[] = {"minimumVersionNumber", "UUID", "language", "scopeID"};
    // The four texts share one 30-character value, so they add realistic length, not variety.
    for (const char* k : texts) keys[k] = "5b7c1e0a-77d2-4c1f-9e1a-100001";
    const char* ints[] = {"_lastDayPlaying", "_consecutiveDaysPlaying", "downloadGameValuesTime", "iap_campaign_startTime",
                          "iap_campaign_endTime", "energyCurrentTime", "specialOfferCurrentTime",
                          "specialOffer2CurrentTime", "hostageCurrentTime", "hostageMissionID", "wpnInArrayEquippedID",
                          "money", "gold", "xp", "energy", "spotter_ammo", "breath_ammo", "power_ammo", "friendsTold",
                          "moneyBeforeMission", "currentWantedEarnings_bucks", "currentWantedEarnings_xp",
                          "currentWantedDistance", "currentWantedWind", "totalProgress", "totalShotsFired",
                          "totalShotsHit", "totalMissionsCompleted", "totalScore", "var_consecutiveHits"};
    int n = 0;
    // n carries on into the flags below. The 30 numbers run from 1700000 to 1700000 + 37 * 29 =
    // 1701073, which leaves n at 30.
    for (const char* k : ints) keys[k] = 1700000 + 37 * n++;
    const char* flags[] = {"supporter", "languageChosen", "chestPartsFirstTime", "ownSafehouse", "gamevaluesTimeToload",
                           "iap_campaign_active", "specialOffer2Active", "specialOffer2Ended", "hostageMissionActive",
                           "termsAndppAccepted", "ratingAsked1", "ratingAsked2", "ratingAskLater", "facebookLiked",
                           "instagramLiked", "twitterLiked", "notificationAsked", "dealer2presentation",
                           "dealer3presentation", "wantedPresentation", "dealer4presentation", "presentLevelUpPending",
                           "musicOn", "soundOn", "notificationsOn", "vibrationOn", "iap1_campaign", "iap2_campaign",
                           "iap3_campaign", "iap4_campaign", "iap5_campaign", "iap6_campaign", "saved"};
    // Starting from n = 30, the flags alternate from true: 17 of the 33 are true, the first and
    // the last among them.
    for (const char* k : flags) keys[k] = n++ % 2 == 0;
    keys["savedTimeStamp"] = 1700000000.25;
    rt::List rows;
    // Two flags and four numbers per row, varied by id: row 2 is {true, true, 3, 2, 3, 4} and row
    // 7 is {false, false, 4, 2, 3, 4}.
    for (int id = 0; id < 11; ++id) rows.push_back(rt::List{id < 5, id == 2, 1 + id % 4, 2, 3, 4});
    keys["wpnSavesArray"] = rows;
    keys["dprogressArray"] = rt::List{23, 18, 5, 1, 0, 0};
    keys["dealer_levels"] = rt::List{3, 2, 1, 1, 1};
    rt::List cutscenes;
    // The list's element type is deduced from the one entry that spells out std::pair; with bare
    // braces throughout, this would not compile. Triggers 0 and 20 count as already played, 30
    // does not.
    for (auto [label, trigger] : {std::pair{"cutscene_intro", 0}, {"cutscene_2", 20}, {"cutscene_3", 30}})
        cutscenes.push_back(rt::Record{{"CutsceneID", label}, {"triggerNr", trigger}, {"alreadyPlayed", trigger < 30}});
    keys["cutscenes_mainStory"] = cutscenes;
    // Guides not yet seen hold an empty value rather than false, so the encoder meets both kinds
    // inside a nested record.
    keys["tutorialGuides"] = rt::Record{{"firstMission", true}, {"firstCityMapVisit", true}, {"secondMissionCompleted", true},
                                        {"secondCityMapVisit", rt::Value()}, {"firstWind", true},
                                        {"firstDistance", rt::Value()}, {"powerUps", rt::Value()}};
    rt::List scores;
    // The index at the end keeps each label distinct although the prefix repeats every four: m =
    // 46 gives "d3_m46" with score 1046.
    for (int m = 0; m < 47; ++m) scores.push_back(rt::Record{{"missionLabel", "d" + std::to_string(m % 4 + 1) + "_m" + std::to_string(m)}, {"score", 1000 + m}});
    keys["missionsScoreArray"] = scores;
    // These three stay in the record with empty values, so they still count towards the 77 keys: 4
    // texts, 30 numbers, 33 flags and 10 set one by one.
    keys["missionData"] = rt::Value();
    keys["weaponData"] = rt::Value();
    keys["gameData"] = rt::Value();
    return keys;
}

void BM_EncodeSave(benchmark::State& state) {
    rt::Record keys = gameSizedKeys();
    // Rises with each encoding, so no two iterations encode identical input, as with successive
    // saves.
    std::uint64_t generation = 1;
    halvane_bench::GoalClock clock;
    for (auto _ : state) {
        rt::EncodedSave e = rt::encodeSave("HLV_1", generation++, keys);
        // Makes the result count as used; otherwise the optimiser would be free to drop work whose
        // output nobody reads.
        benchmark::DoNotOptimize(e.bytes.data());
    }
    // Each encoding dies with its iteration, so one more is made for its size. The fixed
    // generation keeps the figure independent of how many iterations ran.
    state.counters["bytes"] = static_cast<double>(rt::encodeSave("HLV_1", 1, keys).bytes.size());
    // The budget is the 1 ms goal itself, in seconds: an average of 0.2 ms reads as 20, and
    // anything above 100 misses the goal.
    clock.report(state, "goal_pct", 0.001);
}
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMicrosecond);

// The way back: the bytes are encoded once up front, under the same name the decoder is given, so
// the loop times decoding alone. It has no goal and reports only its time.
void BM_LoadDecode(benchmark::State& state) {
    std::string bytes = rt::encodeSave("HLV_1", 1, gameSizedKeys()).bytes;
    for (auto _ : state) {
        rt::DecodedSave d = rt::decodeSave("HLV_1", bytes);
        benchmark::DoNotOptimize(d.keys.size());
    }
}
BENCHMARK(BM_LoadDecode)->Unit(benchmark::kMicrosecond);

void BM_SaveToDisk(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "halvane-save-bench-XXXXXX").string();
    // mkdtemp overwrites the six X's in place with a unique suffix, so the string must be writable
    // and must end in them. Afterwards folder holds the real path, which both the store and the
    // final removal use.
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    rt::PosixFileSystem fs;
    rt::SaveFile store(fs, folder, "HLV_1", [] { return std::int64_t{0}; });
    rt::Record keys = gameSizedKeys();
    halvane_bench::GoalClock clock;
    for (auto _ : state) {
        if (!store.save(keys)) {
            // SkipWithError only marks the run as failed and does not leave the loop, hence the
            // break. Leaving by break rather than return lets the folder still be removed below.
            state.SkipWithError(store.lastError().c_str());
            break;
        }
    }
    clock.report(state, "goal_pct", 0.005);
    std::error_code ignored;
    // The error_code overload reports a failed removal through its argument instead of throwing,
    // so leftover files cannot abort the benchmarks.
    std::filesystem::remove_all(folder, ignored);
}
// Waiting on fsync uses hardly any CPU time, so the default CPU clock would understate a save and
// call for far too many iterations; wall time drives the run instead.
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

HALVANE_BENCHMARK_MAIN();
