// The saved game's keys and the root's save, load and repairs. Every value read from the store is
// checked here before a field takes it: the file's checksum proves it is the file we wrote, not
// that what it holds is sane (an edited or old save, a value of the wrong kind), so the game never
// sees a negative purse, a level outside its table or a list it cannot walk.
#include "shell/save_load.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <set>
#include <string>

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "runtime/save/save_file.h"
#include "shell/game_root.h"
#include "shell/records/weapon_handler.h"
#include "shell/root_state/root_fields.h"

namespace shell {

rt::List grantedTransactionIdsFromSave(const rt::Value& saved) {
    if (!saved.isList()) return {};
    const rt::List& all = saved.asList();
    // Newest last: walk back from the end so each id keeps its latest place.
    std::set<std::string, std::less<>> seen;
    rt::List kept;
    for (auto it = all.rbegin(); it != all.rend() && kept.size() < kMaxGrantedTransactionIds; ++it) {
        if (!it->isText()) continue;
        const std::string& id = it->asText();
        if (id.empty() || id.size() > kMaxTransactionIdBytes || !seen.insert(id).second) continue;
        kept.push_back(*it);
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}
namespace {

using K = SaveKind;

constexpr SaveKey text(std::string_view name, std::size_t maxBytes) {
    return {.name = name, .kind = K::Text, .maxBytes = maxBytes};
}
constexpr SaveKey flag(std::string_view name) { return {.name = name, .kind = K::Flag}; }
constexpr SaveKey anyInt(std::string_view name) { return {.name = name, .kind = K::Int}; }
// Amounts and counts: never below 0.
constexpr SaveKey count(std::string_view name) { return {.name = name, .kind = K::Int, .lo = 0}; }
constexpr SaveKey clamped(std::string_view name, int32_t lo, int32_t hi) {
    return {.name = name, .kind = K::Int, .lo = lo, .hi = hi};
}
constexpr SaveKey idIn(std::string_view name, int32_t lo, int32_t hi, int32_t orElse) {
    return {.name = name, .kind = K::Int, .lo = lo, .hi = hi, .replaceOutOfRange = true, .orElse = orElse};
}
constexpr SaveKey kind(std::string_view name, SaveKind k) { return {.name = name, .kind = k}; }

// The eleven rifles' ids; the handler's table is fixed.
constexpr int32_t kLastRifleId = 10;

// Missions per dealer slot for the progress list's capped slots (0, 1, 2 and 4); slots 3 and 5
// count without a table and are only kept from going negative.
constexpr int32_t kProgressCap[] = {23, 18, 5, INT32_MAX, 1, INT32_MAX};
// Dealer levels run 1 to 3; slots 3 and 4 never level up.
constexpr int32_t kDealerLevelCap[] = {3, 3, 3, 1, 1};

struct CutsceneSpec {
    const char* id;
    int32_t trigger;
};
constexpr CutsceneSpec kCutscenes[] = {{"cutscene_intro", 0}, {"cutscene_2", 20}, {"cutscene_3", 30}};

rt::Value cutsceneRecord(const CutsceneSpec& c, bool played) {
    return rt::Record{{"CutsceneID", c.id}, {"triggerNr", c.trigger}, {"alreadyPlayed", played}};
}

rt::List newGameProgress() { return rt::List{0, 0, 0, 1, 0, 0}; }
rt::List newGameDealerLevels() { return rt::List{1, 1, 1, 1, 1}; }

const SaveKey& keyNamed(std::string_view name) {
    for (const SaveKey& k : saveKeys())
        if (k.name == name) return k;
    throw rt::ScriptError("no save key " + std::string(name));
}

rt::Value fieldValue(const RootState& root, std::string_view name) {
    std::optional<rt::Value> v = getRootField(root, name);
    if (!v) throw rt::ScriptError("the save key " + std::string(name) + " names no field of the root");
    return *std::move(v);
}

// Stores a value already of the field's kind; no value empties the field.
void store(RootState& root, std::string_view name, const rt::Value& v) {
    if (v.isNull()) {
        clearRootField(root, name);
        return;
    }
    SetResult r = setRootField(root, name, v);
    if (r != SetResult::Stored)
        throw rt::ScriptError("the save key " + std::string(name) + " cannot be stored: " +
                              std::string(setResultName(r)));
}

int32_t wholeNumber(const rt::Value& v) { return v.isNumeric() ? rt::toInt32(v.asNumber()) : 0; }

int32_t held(const SaveKey& key, int32_t n) {
    if (n >= key.lo && n <= key.hi) return n;
    if (key.replaceOutOfRange) return key.orElse;
    return std::clamp(n, key.lo, key.hi);
}

bool isShortList(const rt::Value& v) { return v.isList() && v.asList().size() <= kMaxSavedListEntries; }

rt::Value loadedRifleRows(const rt::Value& v) {
    if (!v.isList()) return {};
    if (!isShortList(v)) return rt::List{};
    // A bad row stays in its place as no value, so the rows after it keep their rifles' ids.
    rt::List rows;
    for (const rt::Value& row : v.asList()) {
        std::optional<WeaponRow> r = weaponRow(row);
        if (r) rows.push_back(rt::List{r->owned, r->equipped, r->stock, r->frame, r->scope, r->mag});
        else rows.emplace_back();
    }
    return rows;
}

rt::Value loadedIntList(std::string_view name, const rt::Value& v) {
    const bool levels = name == "dealer_levels";
    if (!isShortList(v)) return levels ? newGameDealerLevels() : newGameProgress();
    rt::List out;
    for (const rt::Value& entry : v.asList()) {
        const size_t slot = out.size();
        int32_t n = wholeNumber(entry);
        if (levels) {
            int32_t cap = slot < std::size(kDealerLevelCap) ? kDealerLevelCap[slot] : 3;
            out.emplace_back(std::clamp(n, 1, cap));
        } else {
            int32_t cap = slot < std::size(kProgressCap) ? kProgressCap[slot] : INT32_MAX;
            out.emplace_back(std::clamp(n, 0, cap));
        }
    }
    return out;
}

// Always the three story cutscenes as a new game has them; only whether each has played comes
// from the save, matched by its id, so no saved trigger or label reaches the story.
rt::Value loadedCutscenes(const rt::Value& v) {
    rt::List out;
    for (const CutsceneSpec& c : kCutscenes) {
        bool played = false;
        if (isShortList(v)) {
            for (const rt::Value& saved : v.asList()) {
                const rt::Value& id = saved["CutsceneID"];
                if (id.isText() && id.asText() == c.id) {
                    played = saved["alreadyPlayed"].isBool() && saved["alreadyPlayed"].asBool();
                    break;
                }
            }
        }
        out.push_back(cutsceneRecord(c, played));
    }
    return out;
}

rt::Value loadedGuides(const rt::Value& v) {
    if (!v.isRecord()) return {};
    rt::Record out;
#define SHELL_LOAD_GUIDE(flagName)                                          \
    {                                                                       \
        const rt::Value& f = v[#flagName];                                  \
        out[#flagName] = f.isBool() && f.asBool() ? rt::Value(true) : rt::Value(); \
    }
    SHELL_TUTORIAL_GUIDE_FLAGS(SHELL_LOAD_GUIDE)
#undef SHELL_LOAD_GUIDE
    return out;
}

rt::Value loadedScores(const rt::Value& v) {
    if (!v.isList()) return {};
    if (!isShortList(v)) return rt::List{};
    rt::List out;
    for (const rt::Value& entry : v.asList()) {
        const rt::Value& label = entry["missionLabel"];
        const rt::Value& score = entry["score"];
        if (!label.isText() || label.asText().size() > 64 || !score.isNumeric()) continue;
        out.push_back(rt::Record{{"missionLabel", label}, {"score", wholeNumber(score)}});
    }
    return out;
}

// The value a loaded key gives its field, checked; no value empties the field.
rt::Value loadedValue(const SaveKey& key, const rt::Value& v) {
    switch (key.kind) {
        case K::Text:
            return v.isText() && v.asText().size() <= key.maxBytes ? v : rt::Value();
        case K::Int: return held(key, wholeNumber(v));
        case K::Flag:
        case K::WrittenTrue: return v.isBool() && v.asBool();
        case K::SavedTime: {
            double t = v.isNumeric() ? v.asNumber() : std::numeric_limits<double>::quiet_NaN();
            return std::isfinite(t) && t >= 0 ? t : std::numeric_limits<double>::quiet_NaN();
        }
        case K::Energy: return std::clamp(wholeNumber(v), 0, 10);
        case K::Carried: return v;
        case K::RifleRows: return loadedRifleRows(v);
        case K::IntList: return loadedIntList(key.name, v);
        case K::Cutscenes: return loadedCutscenes(v);
        case K::TutorialGuides: return loadedGuides(v);
        case K::Scores: return loadedScores(v);
        // An older save has none: nothing was granted under this rule before.
        case K::TransactionIds: return grantedTransactionIdsFromSave(v);
        case K::NotReadBack: return false;
        case K::Vibration:
        case K::Saved: break;
    }
    throw rt::ScriptError("the save key " + std::string(key.name) + " has no field of its own");
}

void loadKey(RootState& root, const SaveKey& key, const rt::Record& keys) {
    auto it = keys.find(key.name);
    static const rt::Value kMissing;
    const rt::Value& v = it == keys.end() ? kMissing : it->second;
    switch (key.kind) {
        case K::Saved: return;
        case K::Vibration:
            // Only a saved false turns the vibration off; true or no value leave it on.
            root.vibrationOff = v.isBool() && !v.asBool();
            return;
        case K::SavedTime:
            root.savedTimeStamp = loadedValue(key, v).asNumber();
            return;
        default: store(root, key.name, loadedValue(key, v));
    }
}

GameRoot& rootOf(rt::DisplayObject& mc) {
    if (auto* root = dynamic_cast<GameRoot*>(mc.root())) return *root;
    throw rt::ScriptError("the save store is reached through a clip of the game root's tree");
}

// The whole store as it is on the disk now: the keys of its newest good file, or none. Every read
// also says where it found them, for saveRecovery and the log.
std::optional<rt::Record> readStore(GameRoot& root) {
    rt::SaveFile* file = root.saveStore();
    if (!file) return std::nullopt;
    std::optional<rt::Record> keys = file->load();
    root.saveRecovery = std::string(rt::recoveryName(file->recovery()));
    return keys;
}

void loadNamed(RootState& root, const rt::Record& keys, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) loadKey(root, keyNamed(name), keys);
}

}  // namespace

const std::vector<SaveKey>& saveKeys() {
    static const std::vector<SaveKey> keys = {
        text("minimumVersionNumber", 64),
        text("UUID", 64),
        anyInt("_lastDayPlaying"),
        idIn("_consecutiveDaysPlaying", 0, 5, 0),  // a streak outside 0-5 reads as broken
        flag("supporter"),
        text("language", 16),
        flag("languageChosen"),
        kind("chestPartsFirstTime", K::NotReadBack),
        kind("ownSafehouse", K::WrittenTrue),
        kind("missionData", K::Carried),
        kind("weaponData", K::Carried),
        kind("gameData", K::Carried),
        count("downloadGameValuesTime"),
        flag("gamevaluesTimeToload"),
        anyInt("iap_campaign_startTime"),
        anyInt("iap_campaign_endTime"),
        flag("iap_campaign_active"),
        kind("savedTimeStamp", K::SavedTime),
        clamped("energyCurrentTime", 0, 180),
        // An offer that has run out rests at -1.
        clamped("specialOfferCurrentTime", -1, INT32_MAX),
        clamped("specialOffer2CurrentTime", -1, INT32_MAX),
        clamped("hostageCurrentTime", 0, 300),
        flag("specialOffer2Active"),
        flag("specialOffer2Ended"),
        flag("hostageMissionActive"),
        idIn("hostageMissionID", 1, 2, 1),
        // Whether that rifle is owned is loadWeapons' check, once the rows are in.
        idIn("wpnInArrayEquippedID", 0, kLastRifleId, 0),
        kind("wpnSavesArray", K::RifleRows),
        text("scopeID", 64),
        count("money"),
        count("gold"),
        count("xp"),
        kind("energy", K::Energy),
        count("spotter_ammo"),
        count("breath_ammo"),
        count("power_ammo"),
        flag("termsAndppAccepted"),
        flag("ratingAsked1"),
        flag("ratingAsked2"),
        flag("ratingAskLater"),
        flag("facebookLiked"),
        flag("instagramLiked"),
        flag("twitterLiked"),
        flag("notificationAsked"),
        count("friendsTold"),
        count("moneyBeforeMission"),
        count("currentWantedEarnings_bucks"),
        count("currentWantedEarnings_xp"),
        anyInt("currentWantedDistance"),
        anyInt("currentWantedWind"),
        kind("dprogressArray", K::IntList),
        kind("dealer_levels", K::IntList),
        count("totalProgress"),
        kind("cutscenes_mainStory", K::Cutscenes),
        kind("tutorialGuides", K::TutorialGuides),
        flag("dealer2presentation"),
        flag("dealer3presentation"),
        flag("wantedPresentation"),
        flag("dealer4presentation"),
        flag("presentLevelUpPending"),
        flag("musicOn"),
        flag("soundOn"),
        flag("notificationsOn"),
        kind("vibrationOn", K::Vibration),
        count("totalShotsFired"),
        count("totalShotsHit"),
        count("totalMissionsCompleted"),
        count("totalScore"),
        kind("missionsScoreArray", K::Scores),
        count("var_consecutiveHits"),
        flag("iap1_campaign"),
        flag("iap2_campaign"),
        flag("iap3_campaign"),
        flag("iap4_campaign"),
        flag("iap5_campaign"),
        flag("iap6_campaign"),
        kind("grantedTransactionIds", K::TransactionIds),
        kind("saved", K::Saved),
    };
    return keys;
}

std::optional<WeaponRow> weaponRow(const rt::Value& row) {
    if (!row.isList()) return std::nullopt;
    const rt::List& r = row.asList();
    if (r.size() != 6 || !r[0].isBool() || !r[1].isBool()) return std::nullopt;
    for (size_t i = 2; i < 6; ++i)
        if (!r[i].isNumeric()) return std::nullopt;
    auto level = [&](size_t i) { return std::clamp(rt::toInt32(r[i].asNumber()), 1, 4); };
    return WeaponRow{r[0].asBool(), r[1].asBool(), level(2), level(3), level(4), level(5)};
}

rt::Record SaveLoad::keysOf(const RootState& root) {
    rt::Record keys;
    for (const SaveKey& key : saveKeys()) {
        rt::Value& v = keys[std::string(key.name)];
        switch (key.kind) {
            case K::WrittenTrue:
            case K::Saved: v = true; break;
            case K::Vibration: v = !root.vibrationOff; break;
            // Until this activation's time answer, `serverTimeStamp` is only the device's guess:
            // the save keeps the saved time it read, so a wrong clock cannot move the time away. A
            // game that has none yet (a first run saved before any answer) takes the guess, or the
            // next launch would count the time away from 1970.
            case K::SavedTime:
                v = root.serverTimeKnown || !(root.savedTimeStamp > 0) ? root.serverTimeStamp : root.savedTimeStamp;
                break;
            case K::Energy: v = rt::toInt32(root.energy.toNumber()); break;
            default: v = fieldValue(root, key.name);
        }
    }
    return keys;
}

void SaveLoad::applyKeys(RootState& root, const rt::Record& keys) {
    for (const SaveKey& key : saveKeys()) loadKey(root, key, keys);
    // A save without a language has not had one chosen either: the first-start popup asks again.
    if (!root.language) root.languageChosen = false;
}

bool SaveLoad::save(rt::DisplayObject& mc) {
    GameRoot& root = rootOf(mc);
    rt::SaveFile* file = root.saveStore();
    if (!file) return false;
    return file->save(keysOf(root));
}

bool SaveLoad::load(rt::DisplayObject& mc) {
    GameRoot& root = rootOf(mc);
    std::optional<rt::Record> keys = readStore(root);
    if (!keys) return false;
    applyKeys(root, *keys);
    return true;
}

bool SaveLoad::getSaveStatus(rt::DisplayObject& mc) {
    std::optional<rt::Record> keys = readStore(rootOf(mc));
    if (!keys) return false;
    const rt::Value& saved = (*keys)["saved"];
    return saved.isBool() && saved.asBool();
}

void SaveLoad::getSavedTime(rt::DisplayObject& mc) {
    GameRoot& root = rootOf(mc);
    loadNamed(root, readStore(root).value_or(rt::Record{}),
              {"savedTimeStamp", "_lastDayPlaying", "downloadGameValuesTime"});
}

void SaveLoad::loadCampaignData(rt::DisplayObject& mc) {
    GameRoot& root = rootOf(mc);
    loadNamed(root, readStore(root).value_or(rt::Record{}),
              {"iap_campaign_startTime", "iap_campaign_endTime", "iap1_campaign", "iap2_campaign", "iap3_campaign",
               "iap4_campaign", "iap5_campaign", "iap6_campaign"});
}

// ---- The root's side.

rt::SaveFile* GameRoot::saveStore() {
    if (!saveFile_) {
        const rt::Services& services = rt::Runtime::current().services();
        if (!services.files) {
            if (!noStoreLogged_) rt::DiagLog::write("store HLV_1: this platform gives no save folder; nothing is kept");
            noStoreLogged_ = true;
            return nullptr;
        }
        openSaveStore(*services.files, services.saveFolder);
    }
    return saveFile_.get();
}

void GameRoot::openSaveStore(rt::FileSystem& files, const std::string& folder) {
    // The clock names the files moved aside; the device's, as the game has no other before its
    // time answer.
    saveFile_ = std::make_shared<rt::SaveFile>(files, folder, SaveLoad::kStoreName, [] {
        if (!rt::Runtime::exists()) return std::int64_t{0};
        const rt::Device* device = rt::Runtime::current().services().device;
        return device ? device->clockMs() / 1000 : std::int64_t{0};
    });
}

bool GameRoot::getSaveStatus() { return SaveLoad::getSaveStatus(*this); }

void GameRoot::setLocalLoadDefaults() { localLoadComplete = !gameSaved; }

void GameRoot::loadLocal() {
    if (!gameSaved) return;
    if (!SaveLoad::load(*this)) return;
    loadWeapons();
    localLoadComplete = true;
}

bool GameRoot::saveGame() {
    saveWeapons();
    return SaveLoad::save(*this);
}

void GameRoot::saveWeapons() {
    rt::List rows;
    if (wpnObjectArray)
        for (const auto& w : *wpnObjectArray)
            rows.push_back(rt::List{w->owned, w->equipped, w->stock_lvl, w->frame_lvl, w->scope_lvl, w->mag_lvl});
    wpnSavesArray = std::move(rows);
}

void GameRoot::loadWeapons() {
    if (!wpnObjectArray || wpnObjectArray->empty()) return;
    auto& rifles = *wpnObjectArray;
    static const rt::List kNoRows;
    const rt::List& rows = wpnSavesArray ? *wpnSavesArray : kNoRows;
    size_t n = rows.size();
    if (n > rifles.size()) {
        n = rifles.size();
        wpnInArrayEquippedID = 0;
    }
    for (size_t i = 0; i < n; ++i) {
        std::optional<WeaponRow> row = weaponRow(rows[i]);
        if (!row) continue;  // the rifle keeps the values it was built with
        Weapon& w = *rifles[i];
        w.owned = row->owned;
        w.equipped = row->equipped;
        w.stock_lvl = row->stock;
        w.frame_lvl = row->frame;
        w.scope_lvl = row->scope;
        w.mag_lvl = row->mag;
    }
    // The first rifle is the one every player starts with; it cannot be lost.
    rifles[0]->owned = true;
    const int32_t id = wpnInArrayEquippedID;
    if (id < 0 || static_cast<size_t>(id) >= rifles.size() || !rifles[static_cast<size_t>(id)]->owned)
        wpnInArrayEquippedID = 0;
    for (size_t i = 0; i < rifles.size(); ++i) rifles[i]->equipped = static_cast<int32_t>(i) == wpnInArrayEquippedID;
    const Weapon& equipped = *rifles[static_cast<size_t>(wpnInArrayEquippedID)];
    bool named = scopeID && std::any_of(rifles.begin(), rifles.end(), [&](const auto& w) { return w->name == *scopeID; });
    if (!named) scopeID = equipped.name;
}

void GameRoot::adjustSaveForAddedObjects() {
    // 1. The third story cutscene came later.
    if (cutscenes_mainStory && cutscenes_mainStory->size() < 3)
        cutscenes_mainStory->push_back(cutsceneObject3 ? rt::Value(*cutsceneObject3) : cutsceneRecord(kCutscenes[2], false));
    // 2. The score list came later.
    if (!missionsScoreArray) missionsScoreArray = rt::List{};
    // 3. The minimum version came later; "1.0.0" lets every version run.
    if (!minimumVersionNumber) minimumVersionNumber = "1.0.0";
    // 4. The total came later: counted from the first three dealers.
    if (totalProgress == 0) totalProgress = getTotalProgress();
    // 5. Dealer levels came later, then more dealers.
    const size_t levelSlots = static_cast<size_t>(std::max(dealer_levelsLength, 0));
    if (!dealer_levels) dealer_levels = rt::List(levelSlots, rt::Value(1));
    while (dealer_levels->size() < levelSlots) dealer_levels->emplace_back(1);
    // 6. More dealer slots came later.
    const size_t progressSlots = static_cast<size_t>(std::max(dprogressArrayLength, 0));
    if (dprogressArray)
        while (dprogressArray->size() < progressSlots) dprogressArray->emplace_back(0);
    // 7. The language came later.
    if (!language)
        if (const rt::Device* device = rt::Runtime::current().services().device) language = device->language();
}

}  // namespace shell
