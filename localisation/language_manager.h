// The current string table and the switch to another. Every text the game shows is looked up here
// by key, in whichever of the eight languages was loaded last.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "localisation/string_tables.h"

namespace shell {

class LanguageManager {
public:
    // No table and no code until the first load.
    LanguageManager();

    // Makes `id`'s table current and announces kLanguageLoaded through CustomEvents before it
    // returns. Only the eight codes, exactly as written, name a table; anything else (another
    // language, a region such as pt-BR, upper case, "" or nothing) loads English. A new table is
    // built every time, also for the language already loaded. The root's `language`, the missions
    // and the rifles' names are not touched here.
    void loadLanguage(std::optional<std::string_view> id);

    // `id` is a key without its first letter ("469" of "l469"): the entry it names in the current
    // table, or "null" when there is none (out of range, or nothing loaded yet). A number that
    // cannot be read names entry 0, "empty".
    std::string getString(std::string_view id) const;

    // The current table, the very list its table object built: empty before the first load.
    const StringArrayRef& getLangArray() const { return _langArray; }

    // One of the eight codes, or nothing before the first load.
    const std::optional<std::string>& getLoadedLanguage() const { return _loadedLanguage; }

    // The table object last built for `code` (one of the eight), or null before that language was
    // first loaded or for any other code. Only the current one is ever read.
    std::shared_ptr<const StringTable> slot(std::string_view code) const;

private:
    StringArrayRef _langArray;
    std::optional<std::string> _loadedLanguage;
    // en, sv, de, es, ru, pt, ja, ko: in the order of kLanguageCodes.
    std::array<std::shared_ptr<const StringTable>, kLanguageCodes.size()> _slots;
};

}  // namespace shell
