// The holiday offer's popups, "4thofjuly" (the holiday rifle from the store) and its leave
// confirmation "confirm_declineoffer_4oj" with the time left of the local day, and the
// safehouse's holiday icon `ic_4th`. Who may see the offer is holiday_check.h.
#pragma once

#include <cstdint>

#include "runtime/services/device.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {

class GameRoot;

namespace holiday {

inline constexpr const char* kDeclineKind = "confirm_declineoffer_4oj";
// Shown in place of the countdown once the day it counted to is over.
inline constexpr const char* kOfferEnded = "OFFER ENDED";

// The seconds from `now` to the end of the local day `openedOn`: 0 or less once that day is over.
int32_t secondsLeftOfDay(const rt::LocalDate& openedOn, const rt::LocalDate& now);

}  // namespace holiday

// Class "ic_4th": hidden unless it is the holiday and the rifle is not owned when it comes on
// screen; a tap on its `btn` opens the offer, even after a decline.
class HolidayOfferIcon : public rt::Clip {
public:
    static constexpr const char* kClass = "ic_4th";
    HolidayOfferIcon();

    // The test when it comes on screen: hides itself, then shows itself and listens while the
    // offer may be bought.
    void check4thJulyAndIcon();
    // The tap. Once the rifle is owned (bought while the icon stood) it opens nothing and hides
    // the icon, so the rifle is never sold twice.
    void open4thOfJulyOffer();

private:
    rt::Owner own_;
};

// The two popup kinds, the icon and the popups' language art.
void registerHolidayOfferClasses();
void unregisterHolidayOfferClasses();

}  // namespace shell
