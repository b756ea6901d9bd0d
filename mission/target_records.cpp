// Target records kept as plain records of the root, read and written through TargetRecord.
#include "mission/target_records.h"

#include <algorithm>

#include "runtime/core/errors.h"

namespace mission {

namespace {

void readFlag(const rt::Value& v, std::string_view key, bool& out) {
    const rt::Value& f = v[key];
    // A field of another type leaves the default in place, so an incomplete record still reads as
    // a usable one.
    if (f.isBool()) out = f.asBool();
}

void readText(const rt::Value& v, std::string_view key, std::string& out) {
    const rt::Value& f = v[key];
    if (f.isText()) out = f.asText();
}

}  // namespace

rt::Value TargetRecord::toValue() const {
    // The keys must match those in fromValue. Every edit reads a record and writes it back whole,
    // so a field known to only one of the two would be lost or reset.
    return rt::Record{{"name", name},
                      {"isIdle", isIdle},
                      {"isReacting", isReacting},
                      {"isDead", isDead},
                      {"isDead2", isDead2},
                      {"isEscaped", isEscaped},
                      {"isGeneric", isGeneric},
                      {"runDirection", runDirection},
                      {"reactID", reactID},
                      {"targetType", targetType}};
}

TargetRecord TargetRecord::fromValue(const rt::Value& v) {
    TargetRecord r;
    readText(v, "name", r.name);
    readFlag(v, "isIdle", r.isIdle);
    readFlag(v, "isReacting", r.isReacting);
    readFlag(v, "isDead", r.isDead);
    readFlag(v, "isDead2", r.isDead2);
    readFlag(v, "isEscaped", r.isEscaped);
    readFlag(v, "isGeneric", r.isGeneric);
    readText(v, "runDirection", r.runDirection);
    readText(v, "reactID", r.reactID);
    readText(v, "targetType", r.targetType);
    return r;
}

void pushToTargetArray(shell::MissionPeopleState& state, std::string_view targetID, bool recordsBuilt) {
    if (!state.targetArray) state.targetArray = rt::List{};
    rt::List& names = *state.targetArray;
    const bool listed = std::any_of(names.begin(), names.end(),
                                    [&](const rt::Value& n) { return n.isText() && n.asText() == targetID; });
    // A name already listed keeps its record as it is, with any dead or escaped flag it has
    // gathered.
    if (listed) return;
    names.emplace_back(std::string(targetID));
    // Before the records are built only the name is noted, and loadTargets makes the record from
    // the list later.
    if (!recordsBuilt) return;
    if (!state.ObjectTargets) state.ObjectTargets = rt::Record{};
    TargetRecord fresh;
    fresh.name = std::string(targetID);
    (*state.ObjectTargets)[std::string(targetID)] = fresh.toValue();
}

void loadTargets(shell::MissionPeopleState& state) {
    if (!state.ObjectTargets) state.ObjectTargets = rt::Record{};
    if (!state.targetArray) return;
    // Every listed name gets a fresh record over any it had, so a call in mid-mission would wipe
    // the targets' states. Records of names not in the list stay.
    for (const rt::Value& n : *state.targetArray) {
        TargetRecord fresh;
        fresh.name = n.toText();
        (*state.ObjectTargets)[fresh.name] = fresh.toValue();
    }
}

std::optional<TargetRecord> findTarget(const shell::MissionPeopleState& state, std::string_view name,
                                       std::string_view caller) {
    // The result is a copy, so changing it leaves the stored record alone; changes go through
    // editTarget. A miss is logged under the caller's name and gives nothing.
    if (state.ObjectTargets) {
        auto it = state.ObjectTargets->find(name);
        if (it != state.ObjectTargets->end()) return TargetRecord::fromValue(it->second);
    }
    rt::DiagLog::write(std::string(caller) + ": no target record " + std::string(name));
    return std::nullopt;
}

bool editTarget(shell::MissionPeopleState& state, std::string_view name, std::string_view caller,
                const std::function<void(TargetRecord&)>& edit) {
    auto record = findTarget(state, name, caller);
    if (!record) return false;
    // The edit works on a copy that is stored once it returns, so a change made to the same stored
    // record meanwhile is overwritten. The key stays the name asked for, even if the edit changes
    // the record's own name. An unknown name gives false and the edit never runs.
    edit(*record);
    (*state.ObjectTargets)[std::string(name)] = record->toValue();
    return true;
}

}  // namespace mission
