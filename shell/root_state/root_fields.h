// The root's fields by name: the registry the scenario runner, the save store and the debug menu
// read and write the state through, with each field's kind and the checks a store by name makes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/value.h"
#include "shell/root_state/field_types.h"

namespace shell {

struct RootState;

struct FieldInfo {
    std::string_view name;
    FieldKind kind;
};

enum class SetResult {
    Stored,
    UnknownName,  // no field of the root has that name
    WrongKind,    // the value cannot be stored in a field of that kind
    NotSettable,  // objects, object lists and actions are made by code, never stored by name
};

// Every field of the root, in declaration order.
const std::vector<FieldInfo>& rootFields();

// The kind of the named field; nothing for an unknown name.
std::optional<FieldKind> rootFieldKind(std::string_view name);

// The field's value as a script sees it: nothing for an unknown name. A field that is still empty
// reads as its empty value (0, NaN, false, null). An object reads as null, or while it is set as a
// short text such as "[object WeaponHandler]" or "[list of 11 Weapon]"; the tutorial guides read
// as a record of their seven flags, an unset flag as null.
std::optional<rt::Value> getRootField(const RootState& root, std::string_view name);

// Stores the value when it fits the field's kind: an int takes any number, cut and wrapped (NaN
// gives 0), a uint the same way, a real any number; flags, texts, lists and records only their own
// kind; an untyped field anything. The tutorial guides take a record whose keys are among their
// seven flags, each true, false or null (unset); a flag left out is unset. On refusal the field
// keeps its value.
SetResult setRootField(RootState& root, std::string_view name, const rt::Value& value);

// Puts the field back to its empty value, as before any start-up step (a text to nothing rather
// than ""); false for an unknown name. This is how a store by name empties a text, list or record.
bool clearRootField(RootState& root, std::string_view name);

std::string_view fieldKindName(FieldKind kind);
std::string_view setResultName(SetResult result);

}  // namespace shell
