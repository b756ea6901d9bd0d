// The holiday-offer check: the languages and the device's local date that see the offer, the rifle
// and the decline that end it, its place among the safehouse's requests, a restart that offers it
// again, a game without the eleven rifles, and the link that may open it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "tests/shell/popup_test_support.h"
#include "shell/services/build_settings.h"
#include "shell/deep_links.h"
#include "shell/store/holiday_check.h"
#include "tests/shell/hub_double.h"
#include "shell/records/weapon_handler.h"
#include "tests/shell/store/holiday_dates.h"

namespace shell::testing {
namespace {

class HolidayCheckTest : public PopupTest {
protected:
    // A returning player (the intro seen) in `language`, arriving at the safehouse on the device's
    // 4 July, or on `epochMs`.
    PopupRoot& atSafehouseOn(const std::string& language, int64_t epochMs = utc2026(7, 4, 12)) {
        rt::HeadlessOptions hostOptions;
        hostOptions.epochMs = epochMs;
        PopupRoot& root = startPopupRoot({.onLoad =
                                              [language](GameRoot& r) {
                                                  r.language = language;
                                                  (*r.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
                                              }},
                                         hostOptions, std::make_shared<HubDouble>());
        host->tick(66);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        return root;
    }
    void arriveAgain(GameRoot& root) {
        root.gotoAndStop("worldMap");
        root.gotoAndStop("safehouse");
    }
    static Weapon& holidayRifle(GameRoot& root) { return *(*root.wpnObjectArray)[holiday::kRifleIndex]; }
};

TEST_F(HolidayCheckTest, OnlyTheThreeLanguagesOnTheLocalFourthOfJulySeeItWhileTheRifleIsNotOwnedNorDeclined) {
    PopupRoot& root = atSafehouseOn("en", utc2026(1, 10, 12));
    EXPECT_EQ(shown(root), "");
    ASSERT_EQ(holidayRifle(root).name, "Amendment II");
    struct Date {
        int64_t utcMs;
        int zoneMinutes;
        bool fourth;  // the device's local date is 4 July
    } dates[] = {
        {utc2026(7, 3, 12), 0, false},
        {utc2026(7, 4, 12), 0, true},
        {utc2026(7, 5, 12), 0, false},
        {utc2026(7, 3, 23, 30), 60, true},  // still 3 July in UTC, 4 July where the phone is
        {utc2026(7, 4, 23, 30), 60, false},
        {utc2026(7, 4, 0, 30), -60, false},
        {utc2026(7, 4, 23, 59), 0, true},
    };
    for (const char* language : {"en", "de", "sv", "es", "ru", "pt", "ja", "ko"}) {
        for (const Date& d : dates) {
            for (bool owned : {false, true}) {
                for (bool declined : {false, true}) {
                    SCOPED_TRACE(std::string(language) + " at " + std::to_string(d.utcMs) + " zone " +
                                 std::to_string(d.zoneMinutes) + (owned ? " owned" : "") + (declined ? " declined" : ""));
                    host->device().setEpochMs(d.utcMs);
                    host->device().setTimeZoneOffsetMinutes(d.zoneMinutes);
                    root.language = language;
                    holidayRifle(root).owned = owned;
                    root._4thOfJulyOfferShown = declined;
                    const bool holidayLanguage = std::string("en de sv").find(language) != std::string::npos;
                    EXPECT_EQ(is4thOfJuly(root), holidayLanguage && d.fourth);
                    const bool due = holidayLanguage && d.fourth && !owned && !declined;
                    root.popupContent = "";
                    check4thJulyAndPopup(root);
                    EXPECT_EQ(*root.popupContent, due ? "4thofjuly" : "");
                    EXPECT_EQ(shown(root), due ? "4thofjuly" : "");
                    EXPECT_EQ(linkMayOpenPopup(root, "4thofjuly"), due);
                    holder(root).gotoAndStop(1);
                }
            }
        }
    }
    diag.lines.clear();
    host->device().setEpochMs(utc2026(7, 4, 12));
    host->device().setTimeZoneOffsetMinutes(0);
    root.language = "de";
    EXPECT_TRUE(is4thOfJuly(root));
    EXPECT_EQ(diag.countContaining("happy 4th of July"), 1u);
}

TEST_F(HolidayCheckTest, EveryArrivalOffersItFirstUntilDeclinedAndARestartOffersItAgain) {
    PopupRoot& root = atSafehouseOn("sv");
    EXPECT_EQ(shown(root), "4thofjuly");
    EXPECT_EQ(holder(root).content()->currentFrame(), 15);

    // A tap beside the popup closes it without declining: the next arrival offers it again, before
    // the daily bonus, which stays due.
    tapCover();
    EXPECT_EQ(shown(root), "");
    root._giveDailyBonus = true;
    arriveAgain(root);
    EXPECT_EQ(shown(root), "4thofjuly");
    EXPECT_TRUE(root._giveDailyBonus);

    // Declined (as the popup's no does): later arrivals of this run go on to the bonus.
    root._4thOfJulyOfferShown = true;
    holder(root).gotoAndStop(1);
    arriveAgain(root);
    EXPECT_EQ(shown(root), "dailyBonus");
    holder(root).gotoAndStop(1);
    root._giveDailyBonus = false;
    arriveAgain(root);
    EXPECT_EQ(shown(root), "");
    root.saveGame();

    // A restart on the same day: the flag is false again and the first arrival offers it.
    PopupRoot& next = atSafehouseOn("sv");
    EXPECT_FALSE(next._4thOfJulyOfferShown);
    EXPECT_EQ(shown(next), "4thofjuly");

    // Once the rifle is owned no arrival offers it.
    holidayRifle(next).owned = true;
    holder(next).gotoAndStop(1);
    arriveAgain(next);
    EXPECT_EQ(shown(next), "");
}

TEST_F(HolidayCheckTest, WithoutTheElevenRiflesThereIsNoHolidayRifleToOffer) {
    PopupRoot& root = atSafehouseOn("en");
    holder(root).gotoAndStop(1);
    auto ten = std::make_shared<std::vector<std::shared_ptr<Weapon>>>(root.wpnObjectArray->begin(),
                                                                      root.wpnObjectArray->begin() + 10);
    for (auto list : {ten, decltype(ten){}}) {
        root.wpnObjectArray = list;
        root.popupContent = "";
        check4thJulyAndPopup(root);
        EXPECT_EQ(*root.popupContent, "");
        EXPECT_FALSE(linkMayOpenPopup(root, "4thofjuly"));
    }
}

TEST_F(HolidayCheckTest, ALinkOpensTheOfferOnlyWhenTheSafehouseWould) {
    PopupRoot& root = atSafehouseOn("en");
    holder(root).gotoAndStop(1);
    const std::string link = std::string(build::kDeepLinkScheme) + "popup=4thofjuly";
    root._4thOfJulyOfferShown = true;
    root.deepLinkHandler({link});
    EXPECT_EQ(shown(root), "");
    root._4thOfJulyOfferShown = false;
    root.deepLinkHandler({link});
    EXPECT_EQ(shown(root), "4thofjuly");
}

}  // namespace
}  // namespace shell::testing
