// The kinds of value a root field can hold, as tags that name each kind's C++ type and its empty
// value. The per-concern field lists are written in these tags, so one line per field gives both
// the struct member and its entry in the named-field registry.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/value.h"
#include "shell/root_state/tutorial_guides_record.h"

namespace shell {

enum class FieldKind {
    Int,             // 32-bit signed; a store cuts the fraction and wraps
    Uint,            // 32-bit unsigned, the same way
    Real,            // double, NaN until set
    Flag,            // false until set
    Text,            // nothing until set; "" is a value of its own
    List,            // nothing until set
    Record,          // nothing until set
    Untyped,         // any value, null until set
    Object,          // a runtime or game object held by reference
    ObjectList,      // a list of objects, shared by reference with whoever built it
    Function,        // an action installed by a screen
    TutorialGuides,  // the record of the seven tutorial flags, each unset, true or false
};

namespace field {

// Until a start-up step sets it, a whole number holds 0, a real NaN, a flag false and every other
// field nothing; `empty()` is that value for each kind.
struct Int {
    using type = int32_t;
    static constexpr FieldKind kind = FieldKind::Int;
    static type empty() { return 0; }
};

struct Uint {
    using type = uint32_t;
    static constexpr FieldKind kind = FieldKind::Uint;
    static type empty() { return 0; }
};

struct Real {
    using type = double;
    static constexpr FieldKind kind = FieldKind::Real;
    static type empty() { return std::numeric_limits<double>::quiet_NaN(); }
};

struct Flag {
    using type = bool;
    static constexpr FieldKind kind = FieldKind::Flag;
    static type empty() { return false; }
};

struct Text {
    using type = std::optional<std::string>;
    static constexpr FieldKind kind = FieldKind::Text;
    static type empty() { return std::nullopt; }
};

struct List {
    using type = std::optional<rt::List>;
    static constexpr FieldKind kind = FieldKind::List;
    static type empty() { return std::nullopt; }
};

struct Record {
    using type = std::optional<rt::Record>;
    static constexpr FieldKind kind = FieldKind::Record;
    static type empty() { return std::nullopt; }
};

struct Untyped {
    using type = rt::Value;
    static constexpr FieldKind kind = FieldKind::Untyped;
    static type empty() { return {}; }
};

template <class T>
struct Object {
    using type = std::shared_ptr<T>;
    static constexpr FieldKind kind = FieldKind::Object;
    static type empty() { return nullptr; }
};

// A list held by pointer: whoever builds it and the root see the same list, so an item added
// through either is in both, and "no list" is distinct from an empty one.
template <class E>
struct SharedList {
    using type = std::shared_ptr<std::vector<E>>;
    static constexpr FieldKind kind = FieldKind::ObjectList;
    static type empty() { return nullptr; }
};

template <class T>
using ObjectList = SharedList<std::shared_ptr<T>>;

template <class F>
struct Function {
    using type = F;
    static constexpr FieldKind kind = FieldKind::Function;
    static type empty() { return {}; }
};

struct TutorialGuides {
    using type = std::optional<TutorialGuidesRecord>;
    static constexpr FieldKind kind = FieldKind::TutorialGuides;
    static type empty() { return std::nullopt; }
};

}  // namespace field
}  // namespace shell

// Expands one line of a field list into the struct member, starting empty.
#define SHELL_DECLARE_FIELD(name, Tag) ::shell::field::Tag::type name = ::shell::field::Tag::empty();
