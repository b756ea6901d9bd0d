// The two language choosers of the popup content: "language" on a first start, which the start-up
// waits on, and "languageChange" from the settings. A flag tap switches the table at once; only
// DONE makes the choice stick and rebuilds the missions.
#pragma once

#include <array>

namespace shell {

// The flags in the order the grid takes their taps.
inline constexpr std::array<const char*, 8> kLanguageFlags = {"en", "ru", "ja", "de", "sv", "es", "ko", "pt"};

// The crash tag both kinds leave at their clean-up.
inline constexpr const char* kLanguageCleanUpTag = "popup: langselect - cleanUpPopup";

// The open steps of "language" and "languageChange".
void registerLanguageKinds();

}  // namespace shell
