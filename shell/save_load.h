// The saved game: the 78 keys of the store "HLV_1", how each maps onto a field of the root, and the
// checks every loaded value passes before the game sees it. The file itself (atomic replace,
// checksum, backup, files moved aside) is the runtime's SaveFile; this is the game's side of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/value.h"

namespace rt {
class DisplayObject;
}

namespace shell {

class GameRoot;
struct RootState;

// The save keeps the newest this many granted transaction ids.
inline constexpr size_t kMaxGrantedTransactionIds = 1024;
// A transaction id longer than this is no store's; such a record is not granted.
inline constexpr size_t kMaxTransactionIdBytes = 256;
// A saved "grantedTransactionIds" as the game may hold it: texts of 1 to kMaxTransactionIdBytes
// bytes, each once (its last place kept), the newest kMaxGrantedTransactionIds; anything else is
// dropped, and a value that is no list gives an empty one.
rt::List grantedTransactionIdsFromSave(const rt::Value& saved);

// What a key holds in the store and how it comes back.
enum class SaveKind {
    Text,            // a text or no value; longer than maxBytes loads as none
    Int,             // a whole number through rt::toInt32, then held to [lo, hi]
    Flag,            // true or false
    SavedTime,       // the real "savedTimeStamp": a time of 0 or later, else not-a-number
    Energy,          // the untyped `energy`, always stored as a whole number
    Carried,         // an old key, held exactly as loaded for the next save
    RifleRows,       // the list of WeaponSaveRecord
    IntList,         // dprogressArray and dealer_levels
    Cutscenes,       // the list of CutsceneRecord
    TutorialGuides,  // the TutorialGuidesRecord
    Scores,          // the list of MissionScoreRecord
    WrittenTrue,     // "ownSafehouse": always saved true, loaded into its field
    NotReadBack,     // "chestPartsFirstTime": saved from its field, loaded as false
    Vibration,       // "vibrationOn": the opposite of `vibrationOff`
    TransactionIds,  // "grantedTransactionIds": the store's order ids granted (purchases.h)
    Saved,           // "saved": true, last; read only by getSaveStatus
};

struct SaveKey {
    std::string_view name;
    SaveKind kind;
    // Int: the range a loaded value is held to; outside it the value is clamped, or replaced by
    // `orElse` where the range is a set of ids rather than an amount.
    int32_t lo = INT32_MIN;
    int32_t hi = INT32_MAX;
    bool replaceOutOfRange = false;
    int32_t orElse = 0;
    // Text: the longest text that loads.
    std::size_t maxBytes = 0;
};

// The keys in the order a save writes them, "saved" last.
const std::vector<SaveKey>& saveKeys();

// No list in the store is longer than this; a longer one loads as the new-game value.
inline constexpr std::size_t kMaxSavedListEntries = 64;

// The store's operations, with no state of their own: each takes any clip of the root's tree,
// works on its root and reads or writes the store "HLV_1" on the disk.
class SaveLoad {
public:
    static constexpr const char* kStoreName = "HLV_1";

    // Writes the 78 keys. True once the save is on the disk; false when the platform keeps no
    // save or a step of the write failed (logged; the previous save stands, the next one retries).
    static bool save(rt::DisplayObject& mc);
    // Every key but "saved" into its field, each value checked. False when the store holds no
    // game (nothing is changed then).
    static bool load(rt::DisplayObject& mc);
    // Whether the store holds a game: its key "saved" is true.
    static bool getSaveStatus(rt::DisplayObject& mc);
    // "savedTimeStamp", "_lastDayPlaying" and "downloadGameValuesTime" into their fields.
    static void getSavedTime(rt::DisplayObject& mc);
    // The store campaign's window and the six products' campaign flags into their fields.
    static void loadCampaignData(rt::DisplayObject& mc);

    // The keys a save of this state writes (the rows as they stand in wpnSavesArray).
    static rt::Record keysOf(const RootState& root);
    // Every key but "saved" into its field, checked as a load checks it; a key that `keys` lacks
    // loads as its empty value. The checks that need the rifles are loadWeapons'.
    static void applyKeys(RootState& root, const rt::Record& keys);
};

// One rifle row as it loads: exactly six values, two flags and four part levels (numbers held to
// 1 to 4); anything else is no row.
struct WeaponRow {
    bool owned = false;
    bool equipped = false;
    int32_t stock = 1, frame = 1, scope = 1, mag = 1;
};
std::optional<WeaponRow> weaponRow(const rt::Value& row);

}  // namespace shell
