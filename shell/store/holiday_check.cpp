// The holiday-offer check: on the device's local 4 July, players of three languages are offered the
// holiday rifle at every safehouse arrival, until they decline it for this run or own it. A game
// that does not hold all eleven rifles has no holiday rifle to offer.
#include "shell/store/holiday_check.h"

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/records/weapon_handler.h"

namespace shell {

namespace holiday {

bool isHolidayLanguage(std::string_view language) { return language == "en" || language == "de" || language == "sv"; }

bool isHolidayDate(const rt::LocalDate& date) { return date.month == 7 && date.day == 4; }

bool rifleOwned(const GameRoot& root) {
    if (!root.wpnObjectArray || root.wpnObjectArray->size() <= kRifleIndex) return false;
    const auto& rifle = (*root.wpnObjectArray)[kRifleIndex];
    return rifle && rifle->owned;
}

bool offerDue(GameRoot& root) {
    if (!root.wpnObjectArray || root.wpnObjectArray->size() <= kRifleIndex || !(*root.wpnObjectArray)[kRifleIndex])
        return false;
    if (rifleOwned(root) || root._4thOfJulyOfferShown) return false;
    return is4thOfJuly(root);
}

}  // namespace holiday

bool is4thOfJuly(GameRoot& root) {
    if (!root.language || !holiday::isHolidayLanguage(*root.language)) return false;
    // The device's own calendar, read at each call: the server's time plays no part.
    rt::Device* device = rt::Runtime::current().services().device;
    if (!device || !holiday::isHolidayDate(device->localDate())) return false;
    rt::DiagLog::write("happy 4th of July");
    return true;
}

void check4thJulyAndPopup(GameRoot& root) {
    if (holiday::offerDue(root)) root.genericPopup(holiday::kPopupKind, 0);
}

}  // namespace shell
