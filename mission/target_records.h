// The state of each person of the running mission, one plain record per name in the root's
// ObjectTargets (so the runner's `field ObjectTargets` shows them), with typed reads and writes, and
// the list of names in the order the people registered.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/value.h"
#include "shell/root_state/mission_people_state.h"

namespace mission {

struct TargetRecord {
    std::string name;
    bool isIdle = false;
    bool isReacting = false;
    bool isDead = false;      // by a shot
    bool isDead2 = false;     // by an accident
    bool isEscaped = false;
    bool isGeneric = false;   // built from look ids
    std::string runDirection;  // "left", "right", or "" for chance
    std::string reactID;
    std::string targetType = "witness";  // "target", "witness", "ally", "innocent" or ""

    rt::Value toValue() const;
    // A record as the root holds it; fields that are missing or of another kind keep their defaults.
    static TargetRecord fromValue(const rt::Value& v);
};

// Appends the name to targetArray, once per mission. Once the records are built, a name new to the
// list gets a fresh witness record at once, so every listed name has one.
void pushToTargetArray(shell::MissionPeopleState& state, std::string_view targetID, bool recordsBuilt);

// One fresh record per listed name, in list order.
void loadTargets(shell::MissionPeopleState& state);

// The record of a name; nothing (and one diagnostic line naming `caller`) when there is none.
std::optional<TargetRecord> findTarget(const shell::MissionPeopleState& state, std::string_view name,
                                       std::string_view caller);
// Changes the record of a name in place; false (and one diagnostic line) when there is none.
bool editTarget(shell::MissionPeopleState& state, std::string_view name, std::string_view caller,
                const std::function<void(TargetRecord&)>& edit);

}  // namespace mission
