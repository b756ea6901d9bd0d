// The player's language as the game wants it: a two-letter lower-case code, "en" when the system
// says nothing usable.
#pragma once

#include <string>
#include <string_view>

namespace rt::desktop {

// "sv_SE" -> "sv", "pt-BR" -> "pt", "DE" -> "de"; anything that does not start with exactly two
// letters ("", "C", "POSIX", "fil") -> "en".
std::string languageCode(std::string_view locale);

// The first of the system's preferred locales, through languageCode().
std::string preferredLanguage();

}  // namespace rt::desktop
