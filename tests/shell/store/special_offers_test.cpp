// The offers' popups and their leave confirmations on the real holder, against the headless store:
// when offer 1 starts, the wait for the store's product and the sale, NO THANKS and the way back,
// and what a closed or replaced offer leaves running; the safehouse's starts on phones and desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "localisation/language_manager.h"
#include "tests/shell/offer_fixture.h"
#include "shell/store/iap_products.h"
#include "shell/records/weapon_handler.h"

namespace shell::testing {
namespace {

// Opens the two offers' popups and checks what they show, what they sell, and which counts and
// repeated checks they start or end. Tests arrive at the safehouse first, then open a popup
// directly or let the safehouse do it, and tap their way on. The time left lives in the root's
// specialOfferCurrentTime and specialOffer2CurrentTime, which the popups, the confirmations and
// the safehouse's buttons share. The products live in root->iAPArray, so a late listing is staged
// by taking the offers out of it after arriving. A tick of the host is 20 ms, so settle(50) is one
// second.
class SpecialOffersTest : public OfferTest {
protected:
    // The store's list without the two offers (the gold packs stay, first among them record 0).
    void unlisted() {
        rt::List kept;
        for (const rt::Value& v : root->iAPArray.value_or(rt::List{}))
            if (v["id"].toText() != iap::kSpecialOffer1 && v["id"].toText() != iap::kSpecialOffer2) kept.push_back(v);
        // The other products must remain, or the test that no foreign entry is taken for the
        // offer's would have nothing to mistake. A failure here leaves only this helper, before
        // the root's list is replaced.
        ASSERT_FALSE(kept.empty());
        root->iAPArray = std::move(kept);
    }
    // Counts over the whole run of the root, since nothing here clears the sounds; a later
    // expectation includes the earlier taps of the same test.
    size_t played(const std::string& sound) const {
        return static_cast<size_t>(std::count(root->sounds.begin(), root->sounds.end(), sound));
    }
};

TEST_F(SpecialOffersTest, CountdownTexts) {
    arrive();
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Hours are dropped once they are 0, minutes never are: 3725 = 3600 + 2 * 60 + 5 gives "1h 2m
    // 5s", while 1 gives "0m 1s". A count below 0, which a finished offer has, reads like 0.
    for (const Case& c : std::vector<Case>{{86399, "23h 59m 59s"}, {3600, "1h 0m 0s"}, {3599, "59m 59s"},
                                          {3725, "1h 2m 5s"}, {1, "0m 1s"}, {0, "0m 0s"}, {-1, "0m 0s"}})
        EXPECT_EQ(offerCountdownText(*root, c.seconds), c.text) << c.seconds;
    // The units come from the language loaded at the time of the call, so the same 86399 seconds
    // now carry Japanese ones.
    root->langManager->loadLanguage("ja");
    EXPECT_EQ(offerCountdownText(*root, 86399), "23\u6642\u9593 59\u5206 59\u79d2");
}

TEST_F(SpecialOffersTest, OfferOneStartsOnlyWhenItDoesNotRun) {
    arrive();
    struct Case {
        int32_t before, value, after;
    };
    // The popup's value is written only over a count of 0 or less. A running 500 stays 500 and is
    // not topped up to 86400, and a value of 0 turns -1 into 0, which still does not run.
    for (const Case& c : std::vector<Case>{{500, 86400, 500}, {0, 86400, 86400}, {-1, 86400, 86400}, {-1, 0, 0}}) {
        SCOPED_TRACE(c.before);
        root->specialOfferCurrentTime = c.before;
        open("specialOffer", c.value);
        EXPECT_EQ(root->specialOfferCurrentTime, c.after);
        // Closed before the next round, so that each case opens the popup afresh.
        holder().closeThisWindowFunction();
    }
    // Offer 2's screen starts nothing: the safehouse sets its time.
    root->specialOffer2CurrentTime = 0;
    // The same value that starts offer 1 is passed here, to show that offer 2's popup leaves both
    // its count and its active flag alone.
    open("specialOffer2", 86400);
    EXPECT_EQ(root->specialOffer2CurrentTime, 0);
    EXPECT_FALSE(root->specialOffer2Active);
}

TEST_F(SpecialOffersTest, WhatTheOffersShow) {
    arrive();
    open("specialOffer", 86400);
    EXPECT_EQ(text("txt1"), "The H\u00fclk + 100 GOLD");
    EXPECT_EQ(text("txt2"), text("txt1"));
    EXPECT_EQ(text("txt3"), "SAVE 65%");
    EXPECT_EQ(text("txt33"), "SAVE 65%");
    EXPECT_EQ(text("txt4"), "GET IT");
    EXPECT_EQ(text("txt5"), "NO THANKS");
    EXPECT_FALSE(part("txt4")->mouseEnabled());
    EXPECT_EQ(look("wpn_holder"), "The H\u00fclk");
    EXPECT_EQ(look("no_btn"), "grey");
    EXPECT_EQ(look("ic_specialOffer"), "en");
    // The expected price is read from the store's own entry instead of being written out, so this
    // holds for whatever price the fixture lists. The assertion must come before the entry is
    // dereferenced below.
    const rt::Record* entry = storeProduct(*root, iap::kSpecialOffer1);
    ASSERT_TRUE(entry) << "the store listed it at start-up";
    EXPECT_EQ(text("price_txt"), rt::Value(*entry)["priceString"].toText());
    EXPECT_EQ(text("price_txt2"), text("price_txt"));
    EXPECT_FALSE(showing("cover"));
    EXPECT_FALSE(showing("loading_mc"));

    // The language changes before the popup opens, as the texts and the picture's label are
    // compared with those of the new one.
    root->langManager->loadLanguage("de");
    open("specialOffer2", 0);
    EXPECT_EQ(text("txt1"), root->getString("l376") + " + 100 " + root->getString("l31"));
    EXPECT_EQ(look("wpn_holder"), "The Badass");
    EXPECT_EQ(look("ic_specialOffer"), "de");
}

TEST_F(SpecialOffersTest, AProductListedLateShowsWithinACheckAndThenSells) {
    arrive();
    unlisted();
    // Kept from before the sale, to measure the 100 gold as a difference and not depend on the
    // starting amount.
    const int32_t gold = root->gold;
    open("specialOffer", 86400);
    EXPECT_TRUE(showing("cover"));
    EXPECT_TRUE(showing("loading_mc"));
    EXPECT_EQ(look("buy_btn"), "grey");
    EXPECT_EQ(text("price_txt"), "");
    tapRightButton();
    EXPECT_EQ(store->count("purchase"), 0u) << "blocked while the product is missing";
    // Not only blocked: another product's entry is never taken for the offer's.
    part("cover")->setVisible(false);
    // With the cover hidden by hand, the next tap reaches the buy button itself. Five ticks are
    // 100 ms, time for a further check, which must not bring the cover's absence or the remaining
    // gold packs to a sale.
    settle(5);
    tapRightButton();
    EXPECT_EQ(store->count("purchase"), 0u);
    EXPECT_EQ(text("price_txt"), "");

    // The checks are 100 ms apart and a tick is 20 ms, so the price may take 5 ticks at the most,
    // wherever between two checks the listing falls.
    EXPECT_LE(ticksUntilPriceAfterLateListing(iap::kSpecialOffer1), 5) << "within one 100 ms check";
    EXPECT_NE(text("price_txt"), "");
    EXPECT_FALSE(showing("cover"));
    EXPECT_FALSE(showing("loading_mc"));
    EXPECT_EQ(look("buy_btn"), "grey") << "grey since the first check, and it buys";

    tapRightButton();
    EXPECT_EQ(store->count("purchase", iap::kSpecialOffer1), 1u);
    EXPECT_TRUE(showing("cover")) << "blocked while the purchase is under way";
    EXPECT_TRUE(showing("loading_mc"));
    // One sound for three taps: neither the tap on the cover nor the one that found no product was
    // answered as a purchase.
    EXPECT_EQ(played("generalButtonTap"), 1u);
    settle(200);
    EXPECT_EQ(shown(), "bought_special1");
    EXPECT_EQ(root->gold, gold + 100);
    EXPECT_TRUE((*root->wpnObjectArray)[2]->owned);
    // Buying gives the weapon but does not put it in the player's hands.
    EXPECT_FALSE((*root->wpnObjectArray)[2]->equipped);
    EXPECT_LE(root->specialOfferCurrentTime, 0) << "the purchase ended it";
}

TEST_F(SpecialOffersTest, AnOfferWaitsWithoutEndUntilLeftAndThenChecksNoMore) {
    arrive();
    unlisted();
    // Taken with no popup open, this is what the safehouse itself keeps pending. The popup may add
    // exactly one to it, its repeated check for the product.
    const size_t idle = pending();
    // Offer 2 has not started: its confirmation shows 0m 0s and stops its update at once.
    for (const char* way : {"the cover", "a replacing kind", "NO THANKS"}) {
        const std::string leaving = way;
        SCOPED_TRACE(leaving);
        open("specialOffer2", 0);
        settle(30 * 50);
        EXPECT_EQ(pending(), idle + 1) << "still checking after 30 s";
        EXPECT_TRUE(showing("cover"));
        EXPECT_TRUE(showing("loading_mc"));
        if (leaving == "the cover") tapCover();
        else if (leaving == "a replacing kind") root->genericPopup("iAPfail");
        else tapLeftButton();  // above the blocker: usable while waiting
        settle(2);
        EXPECT_EQ(shown(), leaving == "the cover" ? "" : leaving == "NO THANKS" ? "confirm_declineoffer2" : "iAPfail");
        EXPECT_EQ(pending(), idle) << "the offer's check ended with it";
        // The product arriving now reaches nothing that is shown.
        addStoreProducts(*root, {{iap::kSpecialOffer2, "Special", "$19.99", 19.99}});
        // 200 ms, twice the interval of the checks, so one left running would have found the
        // product and written its price.
        settle(10);
        EXPECT_NE(text("price_txt"), "$19.99");
        // Taken out again, or the next round would find the product at once and never wait.
        unlisted();
        holder().closeThisWindowFunction();
    }
}

TEST_F(SpecialOffersTest, NoThanksPassesOfferOnesSecondsAndZeroForOfferTwo) {
    arrive();
    root->specialOfferCurrentTime = 500;
    open("specialOffer", 86400);
    tapLeftButton();
    EXPECT_EQ(played("generalBackButton"), 1u);
    EXPECT_EQ(shown(), "confirm_declineoffer");
    // The confirmation carries offer 1's remaining seconds as its value, so that going back can
    // hand them to the offer again. 500 seconds read 8 * 60 + 20, hence "8m 20s" below.
    EXPECT_EQ(holder().scope()->value(), 500);
    EXPECT_EQ(text("txt1"), "LEAVE OFFER?");
    EXPECT_EQ(text("txt2"), "This offer is only available for:");
    EXPECT_EQ(text("txt6"), "CONTINUE");
    EXPECT_EQ(text("txt7"), "NO");
    EXPECT_EQ(look("no_btn"), "grey");
    EXPECT_EQ(text("time_txt"), "8m 20s");
    // Leave: the popup closes, the offer runs on.
    settle(10);
    tapRightButton();
    EXPECT_EQ(shown(), "");
    EXPECT_GT(root->specialOfferCurrentTime, 0);

    root->specialOffer2Active = true;
    root->specialOffer2CurrentTime = 7200;
    open("specialOffer2", 0);
    tapLeftButton();
    EXPECT_EQ(shown(), "confirm_declineoffer2");
    // Offer 2 passes 0, yet the text shows 7200 seconds: its confirmation reads the root's count
    // and not the value it was opened with.
    EXPECT_EQ(holder().scope()->value(), 0);
    EXPECT_EQ(text("time_txt"), "2h 0m 0s");
    second();
    EXPECT_EQ(text("time_txt"), "1h 59m 59s");
    // Back to the offer, which waits anew.
    settle(10);
    tapLeftButton();
    EXPECT_EQ(shown(), "specialOffer2");
    // Only the way back to the offer plays this sound; leaving offer 1 for good further up did not
    // add to it.
    EXPECT_EQ(played("generalButtonTap"), 1u);
}

TEST_F(SpecialOffersTest, AConfirmationAtTheEndShowsZeroStopsAndItsNoStillSells) {
    arrive();
    // Two seconds are left, so the offer is running and the value 0 passed next does not overwrite
    // them.
    root->specialOfferCurrentTime = 2;
    open("specialOffer", 0);
    tapLeftButton();
    ASSERT_EQ(shown(), "confirm_declineoffer");
    // Taken while the confirmation still updates its time. Four seconds later the offer has run
    // out, and exactly that one update must be gone.
    const size_t counting = pending();
    settle(4 * 50);
    EXPECT_LE(root->specialOfferCurrentTime, 0);
    EXPECT_EQ(text("time_txt"), "0m 0s");
    EXPECT_EQ(pending(), counting - 1) << "its update stopped";

    tapLeftButton();
    ASSERT_EQ(shown(), "specialOffer");
    EXPECT_LE(root->specialOfferCurrentTime, 0) << "reopened with its own seconds, it starts nothing";
    settle(10);
    // The product is still listed, so the popup sells even though its time is over; the time alone
    // does not block the purchase.
    tapRightButton();
    settle(200);
    EXPECT_EQ(shown(), "bought_special1");
    EXPECT_TRUE((*root->wpnObjectArray)[2]->owned);
}

TEST_F(SpecialOffersTest, TheSafehouseStartsTheOffersOnPhonesOnly) {
    struct Case {
        const char* platform;
        int32_t progress;
        const char* shows;
    };
    // Offer 1 belongs to a progress of 8 and offer 2 to 30. Progress 9 on a phone shows that
    // passing 8 is not enough, and the desktop rows that the right progress is not either.
    for (const Case& c : std::vector<Case>{{"Android", 8, "specialOffer"},
                                          {"iOS", 30, "specialOffer2"},
                                          {"Desktop Windows", 8, ""},
                                          {"Desktop Windows", 30, ""},
                                          {"Android", 9, ""}}) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.progress));
        arrive(c.platform, [&c](StoreRoot& r) { r.totalProgress = c.progress; });
        EXPECT_EQ(shown(), c.shows);
        // Made a std::string first, because comparing two char pointers would compare addresses
        // and not texts.
        const bool started = std::string(c.shows) != "";
        EXPECT_EQ(root->specialOfferCurrentTime > 0, c.progress == 8 && started);
        EXPECT_EQ(root->specialOffer2Active, c.progress == 30 && started);
        EXPECT_EQ(button(specialOffer1()).visible(), c.progress == 8 && started);
        EXPECT_EQ(button(specialOffer2()).visible(), c.progress == 30 && started);
        if (started) {
            EXPECT_EQ(buttonText(c.progress == 8 ? specialOffer1() : specialOffer2()), "24h 0m 0s");
        }
    }
}

TEST_F(SpecialOffersTest, AnOfferOwnedOrRunningIsNotOfferedAgain) {
    arrive("Android", [](StoreRoot& r) {
        r.totalProgress = 8;
        (*r.wpnObjectArray)[2]->owned = true;
    });
    EXPECT_EQ(shown(), "");
    EXPECT_LE(root->specialOfferCurrentTime, 0);

    arrive("Android", [](StoreRoot& r) {
        r.totalProgress = 8;
        r.specialOfferCurrentTime = 4000;
    });
    EXPECT_EQ(shown(), "") << "a running offer 1 shows only its button";
    EXPECT_TRUE(button(specialOffer1()).visible());

    arrive("Android", [](StoreRoot& r) {
        // Past 30 with the offer active but ended: the ended flag outweighs the active one, and
        // not even the button shows.
        r.totalProgress = 31;
        r.specialOffer2Active = true;
        r.specialOffer2Ended = true;
    });
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(button(specialOffer2()).visible());
}

TEST_F(SpecialOffersTest, ADueBonusShowsFirstOfferOneWaitsOfferTwoCountsOn) {
    arrive("Android", [](StoreRoot& r) {
        r.totalProgress = 8;
        r._giveDailyBonus = true;
    });
    EXPECT_EQ(shown(), "dailyBonus");
    // Offer 1's count is set by its own popup. With the bonus in its place nothing has started, so
    // the player loses none of the 24 hours.
    EXPECT_LE(root->specialOfferCurrentTime, 0) << "its screen never opened";
    EXPECT_FALSE(button(specialOffer1()).visible());
    tapCover();
    settle(5);
    // The bonus has been closed, so the same progress of 8 now opens the offer, with the full
    // 86400 seconds.
    arriveAgain();
    EXPECT_EQ(shown(), "specialOffer");
    EXPECT_EQ(root->specialOfferCurrentTime, 86400);
    EXPECT_TRUE(button(specialOffer1()).visible());

    arrive("Android", [](StoreRoot& r) {
        r.totalProgress = 30;
        r._giveDailyBonus = true;
    });
    EXPECT_EQ(shown(), "dailyBonus");
    // Offer 2 is started by the safehouse and not by its popup, so its time already runs behind
    // the bonus.
    EXPECT_TRUE(root->specialOffer2Active);
    EXPECT_EQ(root->specialOffer2CurrentTime, 86400);
    EXPECT_TRUE(button(specialOffer2()).visible());
    second();
    EXPECT_EQ(buttonText(specialOffer2()), "23h 59m 59s");
}

}  // namespace
}  // namespace shell::testing
