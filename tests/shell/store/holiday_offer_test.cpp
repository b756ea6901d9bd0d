// The holiday offer's popup, its leave confirmation and the safehouse's holiday icon on the real
// holder, against the headless store: who sees them, the wait for the product and the sale with
// the fixed id, the decline and the way back, the countdown to the end of the local day, and an
// icon left standing after the rifle was bought.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "localisation/language_manager.h"
#include "shell/records/weapon_handler.h"
#include "shell/store/holiday_check.h"
#include "shell/store/holiday_offer.h"
#include "shell/store/iap_products.h"
#include "tests/shell/offer_fixture.h"
#include "tests/shell/store/holiday_dates.h"

namespace shell::testing {
namespace {

// Checks the holiday offer by playing through it: the device's clock, the language, the rifle's
// ownership and the product list are set, the popup or icon is tapped, and the texts, sounds,
// flags and store calls are read back. A run starts with arriveOn, and calling it again stands for
// a restart, while arriveAgain re-enters the safehouse in the same run with its flags kept.
// Sending the holder to frame 1 puts an open popup away between steps. The last test needs no game
// at all and calls the day calculation directly.
class HolidayOfferTest : public OfferTest {
protected:
    void SetUp() override { registerHolidayOfferClasses(); }
    void TearDown() override {
        // The fixture is taken down first, while the offer's classes are still registered.
        OfferTest::TearDown();
        unregisterHolidayOfferClasses();
    }

    // The device's local time (its zone is UTC) is `utcMs` from now on.
    void setLocalTime(int64_t utcMs) {
        rt::FakeDevice& device = host->device();
        // With the epoch at 0, clockMs gives just the time already run, so subtracting it makes
        // the clock read utcMs at this moment. Had 5000 ms passed, the epoch would become utcMs -
        // 5000.
        device.setEpochMs(0);
        device.setEpochMs(utcMs - device.clockMs());
    }
    // A phone player in `language` arriving at the safehouse at `utcMs`.
    StoreRoot& arriveOn(const std::string& language = "en", int64_t utcMs = utc2026(7, 4, 12)) {
        // The clock is set inside the callback because setLocalTime needs the host of the run
        // being started.
        return arrive("Android", [&](StoreRoot& r) {
            setLocalTime(utcMs);
            r.language = language;
            r.langManager->loadLanguage(language);
        });
    }
    Weapon& rifle() { return *(*root->wpnObjectArray)[holiday::kRifleIndex]; }
    // The reference cast throws std::bad_cast if the child has another class, so a wrong icon
    // fails the test at once.
    HolidayOfferIcon& icon() { return dynamic_cast<HolidayOfferIcon&>(*root->getChildByName("ic_4th")); }
    void tapIcon() { tap(icon().x(), icon().y()); }
    size_t played(const std::string& sound) const {
        return static_cast<size_t>(std::count(root->sounds.begin(), root->sounds.end(), sound));
    }
    // Gives 0 for a part that is absent or is not a clip, so a comparison with frame 1 fails
    // instead of dereferencing null.
    int frameOf(const char* name) {
        auto* c = dynamic_cast<rt::Clip*>(part(name));
        return c ? c->currentFrame() : 0;
    }
    // Rebuilds the product list without the holiday product and keeps the others in order; a list
    // not yet set becomes an empty one.
    void unlisted() {
        rt::List kept;
        for (const rt::Value& v : root->iAPArray.value_or(rt::List{}))
            if (v["id"].toText() != iap::kHolidaySpecial) kept.push_back(v);
        root->iAPArray = std::move(kept);
    }
};

TEST_F(HolidayOfferTest, PopupAndIconOnlyForTheThreeLanguagesOnTheFourthWhileTheRifleIsNotOwned) {
    // A January arrival starts the run with no offer due, so each case below sets its own
    // conditions.
    arriveOn("en", utc2026(1, 10, 12));
    for (const char* language : {"en", "de", "sv", "es"}) {
        for (int day : {3, 4, 5}) {
            for (bool owned : {false, true}) {
                SCOPED_TRACE(std::string(language) + " on " + std::to_string(day) + " July" + (owned ? ", owned" : ""));
                // Clears the previous case's popup, so that what is shown afterwards comes from
                // this arrival.
                holder().gotoAndStop(1);
                setLocalTime(utc2026(7, day, 12));
                root->language = language;
                rifle().owned = owned;
                arriveAgain();
                // Of the 24 combinations three are due: en, de and sv on day 4 without the rifle.
                // "es" does not occur in the searched string.
                const bool offered = std::string("en de sv").find(language) != std::string::npos && day == 4 && !owned;
                EXPECT_EQ(shown(), offered ? "4thofjuly" : "");
                EXPECT_EQ(icon().visible(), offered);
            }
        }
    }
}

TEST_F(HolidayOfferTest, WhatThePopupShowsInEachHolidayLanguage) {
    for (const char* language : {"en", "de", "sv"}) {
        SCOPED_TRACE(language);
        arriveOn(language);
        ASSERT_EQ(shown(), "4thofjuly");
        EXPECT_EQ(look("offer_texts"), language) << "its texts stand in the art";
        EXPECT_EQ(look("wpn_holder"), "Amendment II");
        EXPECT_EQ(look("no_btn"), "grey");
        EXPECT_EQ(frameOf("buy_btn"), 1) << "the store listed the product at start-up";
        EXPECT_EQ(text("price_txt"), "$19.99");
        EXPECT_EQ(text("price_txt2"), "$19.99");
        EXPECT_FALSE(showing("cover"));
        EXPECT_FALSE(showing("loading_mc"));
        EXPECT_EQ(root->logged("indexNumber holidayspecial iap: "), 1u);
    }
}

TEST_F(HolidayOfferTest, AProductListedLateShowsItsPriceWithinACheckAndBuysWithTheFixedId) {
    arriveOn();
    // The arrival has already opened the offer, so it is closed and opened again to make it start
    // without the product.
    holder().gotoAndStop(1);
    unlisted();
    const int32_t gold = root->gold;
    open("4thofjuly", 0);
    EXPECT_TRUE(showing("cover"));
    EXPECT_TRUE(showing("loading_mc"));
    EXPECT_EQ(look("buy_btn"), "grey");
    EXPECT_EQ(text("price_txt"), "");
    // Grey and inert: even with the blocker gone nothing is bought.
    part("cover")->setVisible(false);
    tapRightButton();
    EXPECT_EQ(store->count("purchase"), 0u);

    EXPECT_LE(ticksUntilPriceAfterLateListing(iap::kHolidaySpecial), 5) << "within one 100 ms check";
    EXPECT_EQ(text("price_txt"), "$19.99");
    EXPECT_EQ(frameOf("buy_btn"), 1) << "its own look back";
    EXPECT_FALSE(showing("loading_mc"));

    tapRightButton();
    EXPECT_EQ(store->count("purchase"), 1u);
    // Together with the total of 1 above, this shows that the single purchase carried the fixed
    // id.
    EXPECT_EQ(store->count("purchase", iap::kHolidaySpecial), 1u);
    EXPECT_EQ(played("generalButtonTap"), 1u);
    EXPECT_TRUE(showing("cover")) << "blocked while the purchase is under way";
    EXPECT_EQ(look("buy_btn"), "grey");
    settle(200);
    EXPECT_EQ(shown(), "bought_holidaySpecial_4thoj");
    EXPECT_TRUE(rifle().owned);
    EXPECT_EQ(root->gold, gold) << "no gold with the rifle";
    // Buying leaves the decline flag false, so the empty arrival below can only come from
    // ownership.
    EXPECT_FALSE(root->_4thOfJulyOfferShown);

    holder().closeThisWindowFunction();
    arriveAgain();
    EXPECT_EQ(shown(), "") << "the owned rifle alone ends the offer";
    EXPECT_FALSE(icon().visible());
}

TEST_F(HolidayOfferTest, AnIconLeftStandingAfterThePurchaseOpensNothingAndHides) {
    arriveOn();
    ASSERT_TRUE(icon().visible());
    settle(10);
    tapRightButton();
    settle(200);
    ASSERT_EQ(shown(), "bought_holidaySpecial_4thoj");
    // Closing is not a new arrival, so the icon keeps the visibility it had before the purchase.
    holder().closeThisWindowFunction();
    settle(2);
    ASSERT_TRUE(icon().visible()) << "it tests only when it comes on screen";
    tapIcon();
    settle(10);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(icon().visible());
    EXPECT_EQ(store->count("purchase"), 1u);
}

TEST_F(HolidayOfferTest, NoThenYesEndsTheArrivalsOfferForThisRunButNotTheIconsNorTheNextRuns) {
    arriveOn("de");
    settle(10);
    // At 18:00 six hours of the day remain, which gives the 6h 0m 0s read below.
    setLocalTime(utc2026(7, 4, 18));
    tapLeftButton();
    // The flag is set by the first no, before the confirmation is answered.
    EXPECT_TRUE(root->_4thOfJulyOfferShown);
    EXPECT_EQ(played("generalBackButton"), 1u);
    ASSERT_EQ(shown(), holiday::kDeclineKind);
    EXPECT_EQ(text("time_txt"), "6h 0m 0s");
    EXPECT_EQ(look("decline_texts"), "de");
    EXPECT_EQ(look("no_btn"), "grey");
    EXPECT_EQ(frameOf("yes_btn"), 1);

    // No: back to the offer, the flag stays.
    settle(10);
    tapLeftButton();
    EXPECT_EQ(shown(), "4thofjuly");
    EXPECT_EQ(played("generalButtonTap"), 1u);
    EXPECT_TRUE(root->_4thOfJulyOfferShown);

    // No again, then yes: the popup closes.
    settle(10);
    tapLeftButton();
    settle(10);
    tapRightButton();
    settle(10);
    EXPECT_EQ(shown(), "");
    // One for each no on the offer and one for the yes: 2 + 1.
    EXPECT_EQ(played("generalBackButton"), 3u);

    arriveAgain();
    EXPECT_EQ(shown(), "") << "declined for this run";
    ASSERT_TRUE(icon().visible());
    tapIcon();
    settle(10);
    EXPECT_EQ(shown(), "4thofjuly") << "the icon still opens it";
    EXPECT_EQ(played("generalButtonTap"), 1u) << "with no sound";

    arriveOn("de", utc2026(7, 4, 19));
    EXPECT_EQ(shown(), "4thofjuly") << "a restart offers it again";
}

TEST_F(HolidayOfferTest, TheCountdownRunsToTheEndOfTheDayItOpenedOnThenReadsOfferEndedAndStops) {
    arriveOn();
    holder().gotoAndStop(1);
    setLocalTime(utc2026(7, 4, 23, 59, 50));
    open(holiday::kDeclineKind, 0);
    EXPECT_EQ(text("time_txt"), "0m 10s");
    // Taken while the countdown runs, as the baseline that must drop by one when it ends.
    const size_t counting = pending();
    // Nine seconds bring the text from 10 down to 1; the tenth, after the loop, gives the ended
    // text instead of 0s.
    for (int s = 9; s >= 1; --s) {
        second();
        EXPECT_EQ(text("time_txt"), "0m " + std::to_string(s) + "s");
    }
    second();
    EXPECT_EQ(text("time_txt"), holiday::kOfferEnded);
    EXPECT_EQ(pending(), counting - 1) << "its update stopped";
    second();
    EXPECT_EQ(text("time_txt"), holiday::kOfferEnded);

    // A device clock that jumps past midnight ends it too, rather than counting the next day.
    holder().closeThisWindowFunction();
    setLocalTime(utc2026(7, 4, 23, 0));
    open(holiday::kDeclineKind, 0);
    EXPECT_EQ(text("time_txt"), "1h 0m 0s");
    // Measured to the end of the current day, the text would read nearly 24 hours here; the day is
    // the one on which the popup opened.
    setLocalTime(utc2026(7, 5, 0, 0, 5));
    second();
    EXPECT_EQ(text("time_txt"), holiday::kOfferEnded);
}

TEST_F(HolidayOfferTest, SecondsLeftOfTheDay) {
    struct Case {
        rt::LocalDate opened, now;
        int32_t left;
    };
    // The field after the day is 6 here and 0 in each now, so the results do not depend on the two
    // matching.
    const rt::LocalDate fourth{2026, 7, 4, 6, 0, 0, 0};
    auto at = [](int month, int day, int h, int m, int s) { return rt::LocalDate{2026, month, day, 0, h, m, s}; };
    // 18:00 leaves 6 * 3600 = 21600. A later date gives 0, even 1 August, whose day number is
    // below 4. An earlier one is held to a full day: noon on 3 July gives 86400, not the 129600
    // seconds really left until the end of the 4th.
    for (const Case& c : std::vector<Case>{{fourth, at(7, 4, 0, 0, 0), 86400},
                                          {fourth, at(7, 4, 18, 0, 0), 21600},
                                          {fourth, at(7, 4, 23, 59, 59), 1},
                                          {fourth, at(7, 5, 0, 0, 0), 0},
                                          {fourth, at(8, 1, 12, 0, 0), 0},
                                          {fourth, at(7, 3, 12, 0, 0), 86400}}) {
        SCOPED_TRACE(std::to_string(c.now.month) + "/" + std::to_string(c.now.day) + " " + std::to_string(c.now.hour));
        EXPECT_EQ(holiday::secondsLeftOfDay(c.opened, c.now), c.left);
    }
}

}  // namespace
}  // namespace shell::testing
