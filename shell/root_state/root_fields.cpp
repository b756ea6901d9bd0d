// The named-field registry, generated from the concerns' field lists so that a field added to a
// list is at once readable and writable by name.
#include "shell/root_state/root_fields.h"

#include <string>
#include <unordered_map>

#include "shell/root_state/root_state.h"

namespace shell {
namespace {

// "Object<rt::TweenRef>" and "ObjectList<Weapon>" name what they hold as "TweenRef" and "Weapon",
// for the short text an object reads as.
std::string heldClassName(std::string_view tag) {
    // For "Object<rt::TweenRef>" the brackets sit at 6 and 19, so the inner part is the 12
    // characters "rt::TweenRef", and dropping everything through the last "::" leaves "TweenRef".
    // Searching for the closing bracket from the end keeps a nested template argument whole. A
    // plain tag such as "Int" has no brackets and gives an empty string.
    size_t open = tag.find('<');
    size_t close = tag.rfind('>');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
    std::string_view inner = tag.substr(open + 1, close - open - 1);
    size_t scope = inner.rfind("::");
    if (scope != std::string_view::npos) inner.remove_prefix(scope + 2);
    return std::string(inner);
}

// Keeps two kinds of emptiness apart: no record at all reads as null, while a record with nothing
// marked reads as a record of null flags.
rt::Value readGuides(const std::optional<TutorialGuidesRecord>& guides) {
    if (!guides) return {};
    rt::Record r;
// The condition tests whether the flag is set, not its value, so a stored false reads as false and
// not as null.
#define SHELL_READ_GUIDE_FLAG(flag) r[#flag] = guides->flag ? rt::Value(*guides->flag) : rt::Value();
    SHELL_TUTORIAL_GUIDE_FLAGS(SHELL_READ_GUIDE_FLAG)
#undef SHELL_READ_GUIDE_FLAG
    return r;
}

// Replaces the whole record instead of merging into it: writing {firstWind: true} over a record
// with powerUps set leaves powerUps unset. An empty record is accepted and unsets every flag. Null
// is refused because it is not a record, so going back to no record at all takes clearRootField.
SetResult writeGuides(std::optional<TutorialGuidesRecord>& guides, const rt::Value& v) {
    if (!v.isRecord()) return SetResult::WrongKind;
    // The new flags are gathered in a local copy, so a bad key or value found halfway through
    // leaves the stored guides untouched.
    TutorialGuidesRecord next;
    for (const auto& [key, flag] : v.asRecord()) {
        if (!flag.isNull() && !flag.isBool()) return SetResult::WrongKind;
        std::optional<bool> value = flag.isNull() ? std::nullopt : std::optional<bool>(flag.asBool());
        bool known = false;
// Expands to one comparison per flag name. A key that matches none of them leaves known false,
// which refuses the whole write, so a misspelt flag is reported and not dropped.
#define SHELL_WRITE_GUIDE_FLAG(name) \
    if (key == #name) {              \
        next.name = value;           \
        known = true;                \
    }
        SHELL_TUTORIAL_GUIDE_FLAGS(SHELL_WRITE_GUIDE_FLAG)
#undef SHELL_WRITE_GUIDE_FLAG
        if (!known) return SetResult::WrongKind;
    }
    // Reached only after each key and value has passed.
    guides = next;
    return SetResult::Stored;
}

// Turns a stored field into a script value, with the branch picked at compile time from the tag's
// kind. It has to be if constexpr because the field types differ: a branch that dereferences f
// would not compile for a plain int.
template <class Tag>
rt::Value readField(const typename Tag::type& f, const std::string& heldName) {
    constexpr FieldKind kind = Tag::kind;
    if constexpr (kind == FieldKind::Int || kind == FieldKind::Real || kind == FieldKind::Flag) {
        return rt::Value(f);
    } else if constexpr (kind == FieldKind::Uint) {
        // A Value's whole numbers are signed; the top half of the range reads as a real.
        if (f <= static_cast<uint32_t>(INT32_MAX)) return rt::Value(static_cast<int32_t>(f));
        // Example: 3000000000 is above INT32_MAX (2147483647), so it reads as the real
        // 3000000000.0 and not as a negative int.
        return rt::Value(static_cast<double>(f));
    } else if constexpr (kind == FieldKind::Text || kind == FieldKind::List || kind == FieldKind::Record) {
        // Nothing stored reads as null, which differs from a stored but empty text, list or
        // record.
        return f ? rt::Value(*f) : rt::Value();
    } else if constexpr (kind == FieldKind::Untyped) {
        return f;
    } else if constexpr (kind == FieldKind::Object) {
        return f ? rt::Value("[object " + heldName + "]") : rt::Value();
    } else if constexpr (kind == FieldKind::ObjectList) {
        // A list that is set but has no elements still reads as text, such as "[list of 0
        // Weapon]"; null means there is no list.
        return f ? rt::Value("[list of " + std::to_string(f->size()) + " " + heldName + "]") : rt::Value();
    } else if constexpr (kind == FieldKind::Function) {
        return f ? rt::Value("[function]") : rt::Value();
    } else {
        // Stops the build if a new FieldKind is used by a field without getting its own branch
        // here.
        static_assert(kind == FieldKind::TutorialGuides);
        return readGuides(f);
    }
}

// The counterpart of readField. Each branch checks the value's kind before it assigns, so a
// refused value leaves the field as it was. Apart from the number conversions nothing is coerced:
// the number 1 is refused for a flag, and null is refused for a text.
template <class Tag>
SetResult writeField(typename Tag::type& f, const rt::Value& v) {
    constexpr FieldKind kind = Tag::kind;
    if constexpr (kind == FieldKind::Int) {
        if (!v.isNumeric()) return SetResult::WrongKind;
        // The fraction is cut and the range wraps: 3.9 stores 3, and 4294967301 (2^32 + 5) stores
        // 5.
        f = rt::toInt32(v.asNumber());
    } else if constexpr (kind == FieldKind::Uint) {
        if (!v.isNumeric()) return SetResult::WrongKind;
        // Negative numbers wrap as well: -1 stores 4294967295, which readField then gives back as
        // a real because it does not fit a signed int.
        f = rt::toUint32(v.asNumber());
    } else if constexpr (kind == FieldKind::Real) {
        if (!v.isNumeric()) return SetResult::WrongKind;
        f = v.asNumber();
    } else if constexpr (kind == FieldKind::Flag) {
        if (!v.isBool()) return SetResult::WrongKind;
        f = v.asBool();
    } else if constexpr (kind == FieldKind::Text) {
        if (!v.isText()) return SetResult::WrongKind;
        f = v.asText();
    } else if constexpr (kind == FieldKind::List) {
        if (!v.isList()) return SetResult::WrongKind;
        f = v.asList();
    } else if constexpr (kind == FieldKind::Record) {
        if (!v.isRecord()) return SetResult::WrongKind;
        f = v.asRecord();
    } else if constexpr (kind == FieldKind::Untyped) {
        // No check is made, so null is a storable value here, unlike in the typed kinds.
        f = v;
    } else if constexpr (kind == FieldKind::TutorialGuides) {
        return writeGuides(f, v);
    } else {
        // Names the kinds that may end up here, so a new kind without a branch fails to compile
        // instead of quietly being refused at run time.
        static_assert(kind == FieldKind::Object || kind == FieldKind::ObjectList ||
                      kind == FieldKind::Function);
        return SetResult::NotSettable;
    }
    return SetResult::Stored;
}

// One row of the registry. The accessors are plain function pointers, so they carry no state of
// their own; that is why the held class name is kept in the row and handed to read on each call.
struct Entry {
    FieldInfo info;
    std::string heldName;
    rt::Value (*read)(const RootState&, const std::string& heldName);
    SetResult (*write)(RootState&, const rt::Value&);
    void (*clear)(RootState&);
};

// Builds one row from a list item. The tag is turned to text for heldClassName and also pasted
// after ::shell::field:: to name the type, so a tag must be spelled relative to that namespace. It
// must also have no comma outside parentheses, which would split the macro argument. The lambdas
// capture nothing, which lets them convert to function pointers. The trailing comma separates the
// rows in the initializer list.
#define SHELL_ROOT_FIELD_ENTRY(name, Tag)                                                              \
    Entry{{#name, ::shell::field::Tag::kind},                                                          \
          heldClassName(#Tag),                                                                         \
          [](const RootState& r, const std::string& held) {                                            \
              return readField<::shell::field::Tag>(r.name, held);                                     \
          },                                                                                           \
          [](RootState& r, const rt::Value& v) { return writeField<::shell::field::Tag>(r.name, v); }, \
          [](RootState& r) { r.name = ::shell::field::Tag::empty(); }},

// Holds the rows, a copy of their public part for rootFields, and an index by name. All three are
// filled during construction, and the rows are in place before the constructor body runs because
// members are initialized first.
struct Registry {
    std::vector<Entry> entries{SHELL_ROOT_FIELDS(SHELL_ROOT_FIELD_ENTRY)};
    std::vector<FieldInfo> infos;
    std::unordered_map<std::string_view, size_t> byName;

    Registry() {
        infos.reserve(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            infos.push_back(entries[i].info);
            // The keys are views of string literals made by the macro, so they stay valid for the
            // whole run. Names cannot collide: two bases with the same field name would make
            // r.name ambiguous, and the row's lambdas would not compile.
            byName.emplace(entries[i].info.name, i);
        }
    }

    const Entry* find(std::string_view name) const {
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : &entries[it->second];
    }
};

const Registry& registry() {
    // Built on the first call, so it can be used from other static initializers whatever their
    // order. The language makes this first construction thread-safe, and the registry is only read
    // afterwards.
    static const Registry r;
    return r;
}

}  // namespace

const std::vector<FieldInfo>& rootFields() {
    return registry().infos;
}

std::optional<FieldKind> rootFieldKind(std::string_view name) {
    const Entry* e = registry().find(name);
    if (!e) return std::nullopt;
    return e->info.kind;
}

// There are two levels of nothing: an empty optional means the name is unknown, while an optional
// holding a null value means the field exists but is empty.
std::optional<rt::Value> getRootField(const RootState& root, std::string_view name) {
    const Entry* e = registry().find(name);
    if (!e) return std::nullopt;
    return e->read(root, e->heldName);
}

SetResult setRootField(RootState& root, std::string_view name, const rt::Value& value) {
    const Entry* e = registry().find(name);
    if (!e) return SetResult::UnknownName;
    return e->write(root, value);
}

bool clearRootField(RootState& root, std::string_view name) {
    const Entry* e = registry().find(name);
    if (!e) return false;
    // Clearing works for every kind, including the objects, object lists and functions that
    // setRootField refuses, since it assigns the tag's own empty value.
    e->clear(root);
    return true;
}

std::string_view fieldKindName(FieldKind kind) {
    // There is no default case, so a compiler with switch warnings on can point out a kind added
    // without a name. The "?" below is reached only by a value outside the enumerators.
    switch (kind) {
        case FieldKind::Int:
            return "int";
        case FieldKind::Uint:
            return "uint";
        case FieldKind::Real:
            return "real";
        case FieldKind::Flag:
            return "flag";
        case FieldKind::Text:
            return "text";
        case FieldKind::List:
            return "list";
        case FieldKind::Record:
            return "record";
        case FieldKind::Untyped:
            return "untyped";
        case FieldKind::Object:
            return "object";
        case FieldKind::ObjectList:
            return "object list";
        case FieldKind::Function:
            return "function";
        case FieldKind::TutorialGuides:
            return "tutorial guides";
    }
    return "?";
}

std::string_view setResultName(SetResult result) {
    switch (result) {
        case SetResult::Stored:
            return "stored";
        case SetResult::UnknownName:
            return "unknown field";
        case SetResult::WrongKind:
            return "wrong kind of value";
        case SetResult::NotSettable:
            return "not settable by name";
    }
    return "?";
}

}  // namespace shell
