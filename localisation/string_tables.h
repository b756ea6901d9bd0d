// The game's texts in its eight languages, built into the program: one table class per language,
// each holding the same 501 entries in the same order. The entries come from strings.tsv, which
// the build turns into C++ (localisation/generator), so nothing is read from a file at run time.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Entry n of every table means the same thing: keys "l0" to "l500".
inline constexpr std::size_t kStringCount = 501;

// The eight language codes, in the order of the data file's columns and of the manager's slots.
inline constexpr std::array<std::string_view, 8> kLanguageCodes = {"en", "sv", "de", "es", "ru", "pt", "ja", "ko"};

// A table's texts. Shared and read-only: the manager, the root and the mission builder all hold the
// very list the table built, so none of them may change it under the others.
using StringArray = std::vector<std::string>;
using StringArrayRef = std::shared_ptr<const StringArray>;

class StringTable {
public:
    // The list built with this table object; every call hands out the same list.
    const StringArrayRef& getStringArray() const { return _stringArray; }

protected:
    explicit StringTable(const std::array<std::string_view, kStringCount>& entries);

private:
    StringArrayRef _stringArray;
};

// Each construction builds a new list from the language's built-in entries. The constructors are
// generated from strings.tsv.
class Lang_en : public StringTable {
public:
    Lang_en();
};
class Lang_sv : public StringTable {
public:
    Lang_sv();
};
class Lang_de : public StringTable {
public:
    Lang_de();
};
class Lang_es : public StringTable {
public:
    Lang_es();
};
class Lang_ru : public StringTable {
public:
    Lang_ru();
};
class Lang_pt : public StringTable {
public:
    Lang_pt();
};
class Lang_ja : public StringTable {
public:
    Lang_ja();
};
class Lang_ko : public StringTable {
public:
    Lang_ko();
};

}  // namespace shell
