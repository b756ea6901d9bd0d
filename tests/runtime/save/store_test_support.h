// What the store's tests share: a game-sized set of keys of every kind the game saves, a capture
// of the diagnostic log, a temporary folder and damaged copies of a real save file.
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/errors.h"
#include "runtime/core/value.h"
#include "runtime/save/crc32.h"
#include "runtime/save/file_system.h"
#include "runtime/save/save_format.h"
#include "runtime/save/value_codec.h"

namespace rt {

// Failed comparisons print values as the store writes them.
inline void PrintTo(const Value& v, std::ostream* os) { *os << encodeValue(v).text; }

}  // namespace rt

namespace rt::store_test {

// The 77 keys of a saved game; `variant` changes the values (money is 1200 + variant), so two
// variants are two different games. Even variants lack "gameData" and have no saved time (NaN);
// odd ones hold "gameData" with no value and a real saved time.
inline Record gameKeys(int variant) {
    const int v = variant;
    auto rifleRow = [&](int id) {
        // Variant 0 owns ids 0 to 3 and variant 1 ids 0 to 4, so the number of owned rows changes
        // with the variant as well as the values inside them.
        bool owned = id <= 3 + v % 3;
        // The id itself is not stored: a row is known by its place in the list. For variant 1, id
        // 4 gives {true, false, 2, 1, 1, 4} and id 5 gives {false, false, 3, 2, 4, 1}. Only id 2
        // has the second flag set, in step with "wpnInArrayEquippedID" below.
        return Value(List{owned, id == 2, 1 + (id + v) % 4, 1 + id % 4, 1 + (id * 3) % 4, owned ? 4 : 1});
    };
    List rows;
    for (int id = 0; id < 11; ++id) rows.push_back(rifleRow(id));
    auto cutscene = [&](const char* label, int trigger, bool played) {
        return Value(Record{{"CutsceneID", label}, {"triggerNr", trigger}, {"alreadyPlayed", played}});
    };
    // The values are picked to strain the codec as well as to look like a game: text outside
    // ASCII, a key starting with the tag sign "$", an empty record, lists of mixed kinds, a whole
    // real (2.0) that must not come back as an integer, and the largest 32-bit integer. The
    // fractions 0.25 and 2.5 are exact in binary, so comparing for equality after a round trip is
    // fair.
    Record keys{
        {"minimumVersionNumber", "1.5.1"},
        {"UUID", "5b7c1e0a-77d2-4c1f-9e1a-" + std::to_string(100000 + v)},
        {"_lastDayPlaying", 3},
        {"_consecutiveDaysPlaying", v % 7},
        {"supporter", v % 2 == 1},
        {"language", v % 2 ? "ja" : "sv"},
        {"languageChosen", true},
        {"chestPartsFirstTime", true},
        {"ownSafehouse", true},
        {"missionData", Record{{"city", "Härnösand — 港"}, {"waves", List{1, 2.5, Value(), "four"}},
                               {"$weird key", Record{{"inner", List{Value(List{v})}}}}}},
        {"weaponData", List{Record{{"name", "The Huntsman"}, {"zoom", 2.0}}, Record{}}},
        {"downloadGameValuesTime", 86000 + v},
        {"gamevaluesTimeToload", false},
        {"iap_campaign_startTime", 1700000000},
        {"iap_campaign_endTime", 1700604800},
        {"iap_campaign_active", true},
        {"savedTimeStamp", v % 2 ? 1700000000.0 + v + 0.25 : std::numeric_limits<double>::quiet_NaN()},
        {"energyCurrentTime", 120 - v % 60},
        {"specialOfferCurrentTime", 3600},
        {"specialOffer2CurrentTime", 0},
        {"hostageCurrentTime", 15},
        {"specialOffer2Active", false},
        {"specialOffer2Ended", true},
        {"hostageMissionActive", v % 3 == 0},
        {"hostageMissionID", 2},
        {"wpnInArrayEquippedID", 2},
        {"wpnSavesArray", rows},
        {"scopeID", "The Huntsman"},
        {"money", 1200 + v},
        {"gold", 10 + 3 * v},
        {"xp", 45000 + v},
        {"energy", 7},
        {"spotter_ammo", 3},
        {"breath_ammo", 10},
        {"power_ammo", 5},
        {"termsAndppAccepted", true},
        {"ratingAsked1", true},
        {"ratingAsked2", false},
        {"ratingAskLater", true},
        {"facebookLiked", false},
        {"instagramLiked", true},
        {"twitterLiked", false},
        {"notificationAsked", false},
        {"friendsTold", 2},
        {"moneyBeforeMission", 1100 + v},
        {"currentWantedEarnings_bucks", 100},
        {"currentWantedEarnings_xp", 10},
        {"currentWantedDistance", 0},
        {"currentWantedWind", 0},
        {"dprogressArray", List{5 + v % 10, 2, 0, 1, 0, 0}},
        {"dealer_levels", List{2, 1, 1, 1, 1}},
        {"totalProgress", 7 + v % 10},
        {"cutscenes_mainStory", List{cutscene("cutscene_intro", 0, true), cutscene("cutscene_2", 20, v % 2 == 0),
                                     cutscene("cutscene_3", 30, false)}},
        {"tutorialGuides", Record{{"firstMission", true}, {"firstCityMapVisit", true}, {"secondMissionCompleted", Value()},
                                  {"secondCityMapVisit", Value()}, {"firstWind", true}, {"firstDistance", Value()},
                                  {"powerUps", Value()}}},
        {"dealer2presentation", true},
        {"dealer3presentation", false},
        {"wantedPresentation", false},
        {"dealer4presentation", false},
        {"presentLevelUpPending", v % 2 == 0},
        {"musicOn", true},
        {"soundOn", false},
        {"notificationsOn", false},
        {"vibrationOn", v % 2 == 1},
        {"totalShotsFired", 812 + v},
        {"totalShotsHit", 640},
        {"totalMissionsCompleted", 31},
        {"totalScore", 2147483647},
        {"missionsScoreArray", List{Record{{"missionLabel", "d1_m4"}, {"score", 1900}},
                                    Record{{"missionLabel", "d2_m1"}, {"score", -1}}}},
        {"var_consecutiveHits", 0},
        {"iap1_campaign", false},
        {"iap2_campaign", true},
        {"iap3_campaign", false},
        {"iap4_campaign", false},
        {"iap5_campaign", false},
        {"iap6_campaign", false},
        {"saved", true},
    };
    // Assigning an empty Value still creates the key. A key with no value and a missing key are
    // different records, and the two kinds of variant cover both.
    if (v % 2) keys["gameData"] = Value();
    return keys;
}

// Collects the diagnostic log while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink keeps a pointer to this object, so the capture must stay where it is while
        // installed. Each line is copied into a string of its own, because a view need not outlive
        // the call. What setSink hands back is kept for the destructor.
        previous_ = DiagLog::setSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    // Puts back the sink found at the start. Nested captures must therefore end in reverse order,
    // or an ended one could be left installed.
    ~LogCapture() { DiagLog::setSink(std::move(previous_)); }
    // A copy would not be the object the sink points to, yet its destructor would still change the
    // sink.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Looks at one line at a time, so a part that runs over two lines is not found.
    bool contains(std::string_view part) const {
        for (const std::string& l : lines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // The reference follows the live list: later log lines and clear() change what it shows.
    const std::vector<std::string>& lines() const { return lines_; }
    // Forgets the lines so far but leaves the sink in place, so a test can look at one later step
    // alone.
    void clear() { lines_.clear(); }

private:
    DiagLog::Sink previous_;
    std::vector<std::string> lines_;
};

// A fresh folder under the system's temporary one, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "halvane-store-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in the buffer it is given, hence the
        // writable string. On failure path_ stays empty, which the destructor takes to mean there
        // is nothing to remove.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    // Two owners of one path would let the first to end delete the folder under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // The error_code form reports a failed removal instead of throwing, since an exception
        // leaving a destructor would end the test program.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return joinPath(path_, name); }

private:
    std::string path_;
};

// A damaged save file and the check that must refuse it.
struct Forged {
    // Shown by the test's trace, to tell which damaged copy failed.
    std::string label;
    std::string bytes;
    std::string reason;  // a part of the refusal's text
};

// Files that pass every check before the one named, each made from a real save file `good`
// (generation 9 of "HLV_1"). The checksum is made right wherever the damage is behind it.
inline std::vector<Forged> forgedFiles(const std::string& good) {
    std::string payload = good.substr(kSaveHeaderBytes);
    // Builds a new header for p, so the text or the version is the only thing wrong. The
    // generation stays 9, as in the good file.
    auto withPayload = [](std::string p, std::uint32_t version = kSaveFormatVersion) {
        return saveHeader(version, 9, p) + p;
    };
    auto withLength = [&](std::uint32_t length) {
        std::string bytes = good;
        // Overwrites the length at bytes 16 to 19, lowest byte first: 300 becomes 2C 01 00 00. The
        // payload is left alone, so only the claim about its size is false.
        for (int i = 0; i < 4; ++i) bytes[16 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
        // The checksum as a writer that believed the length would have made it.
        std::uint32_t crc = rt::crc32(std::string_view(bytes).substr(kSaveHeaderBytes), rt::crc32(bytes.substr(0, 20)));
        // Without storing the new checksum the file would have two faults, and the refusal could
        // come from the wrong one.
        for (int i = 0; i < 4; ++i) bytes[20 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
        return bytes;
    };
    std::string badCrc = good;
    // Flipping one bit is sure to change the byte, where writing a fixed value might happen to
    // match it.
    badCrc[20] = static_cast<char>(badCrc[20] ^ 0x01);
    // The brackets balance, so this is valid JSON of about 20,000 bytes, and depth is the only
    // ground for refusing it.
    std::string deep = "{\"store\":\"HLV_1\",\"keys\":{\"a\":" + std::string(10000, '[') + std::string(10000, ']') + "}}";
    // 2u << 20 is 2,097,152 letters, and the text around them adds 33 more bytes.
    std::string huge = "{\"store\":\"HLV_1\",\"keys\":{\"a\":\"" + std::string(2u << 20, 'x') + "\"}}";
    // Keeps the magic, version and generation of the good file; the length and checksum are added
    // by hand.
    std::string hugeFile = good.substr(0, 16);
    for (int i = 0; i < 4; ++i) hugeFile.push_back(static_cast<char>((huge.size() >> (8 * i)) & 0xFF));
    // The length is true but the checksum is just four zero bytes, so the expected reason also
    // shows that size is judged before the checksum.
    hugeFile += std::string(4, '\0') + huge;
    // Each row is label, bytes, expected reason. The lengths are off by just one either way, to
    // catch a check that is loose at the edge. The binary junk gives its size, 4, because it
    // begins with a zero byte and would otherwise be taken as an empty string.
    return {
        {"empty file", "", "shorter than the header"},
        {"another format", "PK\x03\x04" + good.substr(4), "magic"},
        {"version 2", withPayload(payload, 2), "newer"},
        {"version 0", withPayload(payload, 0), "unknown format version"},
        {"length longer than the file", withLength(static_cast<std::uint32_t>(payload.size() + 1)), "the file holds"},
        {"length shorter than the file", withLength(static_cast<std::uint32_t>(payload.size() - 1)), "the file holds"},
        {"2 MiB payload", hugeFile, "over the cap"},
        {"bad checksum", badCrc, "checksum"},
        {"not JSON", withPayload("{\"store\":\"HLV_1\",\"keys\":{\"money\":12"), "not JSON"},
        {"binary junk", withPayload(std::string("\x00\xff\xfe{", 4)), "not JSON"},
        {"another store", withPayload("{\"store\":\"HLV_2\",\"keys\":{}}"), "store \"HLV_2\""},
        {"no store name", withPayload("{\"keys\":{}}"), "store (none)"},
        {"keys not a record", withPayload("{\"store\":\"HLV_1\",\"keys\":[1,2]}"), "keys record"},
        {"payload a list", withPayload("[\"HLV_1\"]"), "not a record"},
        {"nesting 10,000 deep", withPayload(deep), "nested deeper"},
        {"repeated key", withPayload("{\"store\":\"HLV_1\",\"keys\":{\"a\":1,\"a\":2}}"), "twice"},
        {"bad tag", withPayload("{\"store\":\"HLV_1\",\"keys\":{\"a\":{\"$real\":\"lots\"}}}"), "tagged real"},
    };
}

}  // namespace rt::store_test
