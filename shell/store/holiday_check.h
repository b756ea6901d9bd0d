// The 4 July offer of the holiday rifle: who may see it (players in English, German or Swedish, on
// the device's own 4 July) and whether it is on offer now. The popup itself is the store's.
#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/services/device.h"

namespace shell {

class GameRoot;

namespace holiday {

// The rifle on offer: the eleventh of wpnObjectArray, "Amendment II".
inline constexpr size_t kRifleIndex = 10;
inline constexpr const char* kPopupKind = "4thofjuly";

bool isHolidayLanguage(std::string_view language);
bool isHolidayDate(const rt::LocalDate& date);
// Whether the holiday rifle is owned; false in a game that does not hold it.
bool rifleOwned(const GameRoot& root);

// The holiday, all eleven rifles known, the holiday rifle not owned and the offer not declined in
// this run: what the safehouse and a link both ask before they open the offer.
bool offerDue(GameRoot& root);

}  // namespace holiday

// The language is "en", "de" or "sv" and the device's local date is 4 July.
bool is4thOfJuly(GameRoot& root);
// The holiday offer at a safehouse arrival, unless declined in this run or the rifle is owned.
void check4thJulyAndPopup(GameRoot& root);

}  // namespace shell
