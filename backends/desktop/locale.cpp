// Locale names to language codes, and the system's first choice from SDL.
#include "backends/desktop/locale.h"

#include <SDL.h>

namespace rt::desktop {

namespace {
// Reduces a locale name to a language code by counting its leading ASCII letters: exactly two are
// kept in lower case, and any other count gives "en".
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

std::string languageCode(std::string_view locale) {
    size_t letters = 0;
    while (letters < locale.size() && isAsciiLetter(locale[letters])) ++letters;
    if (letters != 2) return "en";
    std::string code(locale.substr(0, 2));
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return code;
}

std::string preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = "en";
    // SDL returns null when it has no answer, and a null language ends its list, so both are
    // tested.
    if (locales && locales[0].language) code = languageCode(locales[0].language);
    SDL_free(locales);
    return code;
}

}  // namespace rt::desktop
