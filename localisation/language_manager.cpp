// Loading a table by code and reading entries from it by the shared key rule.
#include "localisation/language_manager.h"

#include "localisation/custom_events.h"
#include "localisation/string_key.h"

namespace shell {
namespace {

// The slot of `code`, or nothing when it is not exactly one of the eight.
std::optional<std::size_t> slotOf(std::string_view code) {
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i)
        if (kLanguageCodes[i] == code) return i;
    return std::nullopt;
}

// The case numbers follow the order of kLanguageCodes, so "ru" at index 4 must build Lang_ru;
// reorder one and the other has to follow. Slot 0, English, falls to the default.
std::shared_ptr<const StringTable> buildTable(std::size_t slot) {
    switch (slot) {
        case 1: return std::make_shared<const Lang_sv>();
        case 2: return std::make_shared<const Lang_de>();
        case 3: return std::make_shared<const Lang_es>();
        case 4: return std::make_shared<const Lang_ru>();
        case 5: return std::make_shared<const Lang_pt>();
        case 6: return std::make_shared<const Lang_ja>();
        case 7: return std::make_shared<const Lang_ko>();
        default: return std::make_shared<const Lang_en>();
    }
}

}  // namespace

// Starts with an empty list rather than a null pointer, so getString can dereference it before the
// first load and find every index out of range.
LanguageManager::LanguageManager() : _langArray(std::make_shared<const StringArray>()) {}

void LanguageManager::loadLanguage(std::optional<std::string_view> id) {
    // "pt-BR" matches no code, so it ends at slot 0.
    std::size_t slot = (id ? slotOf(*id) : std::nullopt).value_or(0);
    _slots[slot] = buildTable(slot);
    _langArray = _slots[slot]->getStringArray();
    _loadedLanguage = std::string(kLanguageCodes[slot]);
    // Sent last, because listeners run inside this call and may already read the new table.
    CustomEvents::dispatchEvent(CustomEvent{std::string(kLanguageLoaded)});
}

std::string LanguageManager::getString(std::string_view id) const {
    // `id` has lost its letter already; stringKeyIndex would cut "469" to "69".
    std::optional<std::size_t> index = stringIndexIn(id, _langArray->size());
    if (!index) return std::string(kMissingString);
    return (*_langArray)[*index];
}

std::shared_ptr<const StringTable> LanguageManager::slot(std::string_view code) const {
    std::optional<std::size_t> i = slotOf(code);
    return i ? _slots[*i] : nullptr;
}

}  // namespace shell
