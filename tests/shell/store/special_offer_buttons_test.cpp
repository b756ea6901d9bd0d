// The safehouse's offer buttons: their countdown each second, offer 2's place beside offer 1's, the
// tap, hiding at the end or after a purchase, one update per button however often it is refreshed,
// and nothing left counting once the safehouse is left.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/offer_fixture.h"

namespace shell::testing {
namespace {

// The countdowns live on the root as whole seconds and the buttons read them from there. Tests
// therefore set the seconds, refresh the buttons and let ticks pass, fifty to a second.
class OfferButtonsTest : public OfferTest {
protected:
    // Both offers running, their buttons refreshed as the safehouse does after a start.
    void bothRunning(int32_t first, int32_t secondOffer) {
        // The seconds must be set before the refreshes, which read them to decide what the buttons
        // show.
        root->specialOfferCurrentTime = first;
        root->specialOffer2CurrentTime = secondOffer;
        root->specialOffer2Active = true;
        button(specialOffer1()).refreshButton();
        button(specialOffer2()).refreshButton();
    }
};

TEST_F(OfferButtonsTest, TheCountdownRunsOnTheButtonEachSecond) {
    arrive("Android", [](StoreRoot& r) { r.totalProgress = 8; });
    ASSERT_EQ(shown(), "specialOffer");
    SpecialOfferButton& b = button(specialOffer1());
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(buttonText(specialOffer1()), "24h 0m 0s");
    second();
    EXPECT_EQ(buttonText(specialOffer1()), "23h 59m 59s");
    second();
    EXPECT_EQ(buttonText(specialOffer1()), "23h 59m 58s");
    // A second arrival while it runs opens nothing and shows the running countdown.
    holder().closeThisWindowFunction();
    // Lets the closed window go before the next arrival, so an empty shown() afterwards means that
    // nothing new was opened.
    settle(2);
    arriveAgain();
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(button(specialOffer1()).visible());
    // Only hours and minutes are compared, since closing and arriving again take some ticks and
    // the exact second may differ.
    EXPECT_EQ(buttonText(specialOffer1()).substr(0, 7), "23h 59m");
}

TEST_F(OfferButtonsTest, ATapOpensTheOffer) {
    arrive();
    bothRunning(4000, 5000);
    tapButton(specialOffer1());
    EXPECT_EQ(shown(), "specialOffer");
    // Offer 1's window is handed the seconds left, whereas offer 2's gets 0 even though 5000 were
    // set.
    EXPECT_EQ(holder().scope()->value(), root->specialOfferCurrentTime);
    EXPECT_EQ(root->sounds.back(), "generalButtonTap");
    holder().closeThisWindowFunction();
    settle(2);
    tapButton(specialOffer2());
    EXPECT_EQ(shown(), "specialOffer2");
    EXPECT_EQ(holder().scope()->value(), 0);
}

TEST_F(OfferButtonsTest, OfferTwoStandsBesideOfferOneAndTakesItsPlaceWithinASecondOfItsEnd) {
    arrive();
    bothRunning(3, 600);
    const double first = button(specialOffer1()).x();
    EXPECT_DOUBLE_EQ(button(specialOffer2()).x(), first + SpecialOfferButton::kSideBySide);
    // The limit of 400 ticks, eight seconds, turns a stalled countdown into a failure instead of
    // an endless loop.
    int ticks = 0;
    while (root->specialOfferCurrentTime > 0 && ticks < 400) settle(1), ++ticks;
    ASSERT_LE(root->specialOfferCurrentTime, 0);
    // Offer 2 moves on its own next update and not at the moment offer 1 ends, so up to fifty
    // ticks may pass.
    int moved = 0;
    while (button(specialOffer2()).x() != first && moved < 100) settle(1), ++moved;
    EXPECT_LE(moved, 50) << "within a second of offer 1's end";
    EXPECT_DOUBLE_EQ(button(specialOffer2()).x(), first);
    EXPECT_FALSE(button(specialOffer1()).visible());
    EXPECT_TRUE(button(specialOffer2()).visible());
}

// The purchase sets the seconds to 0, the countdown takes them on to -1, and one second later the
// offer is marked as ended.
TEST_F(OfferButtonsTest, APurchaseHidesOfferTwosButtonAndEndsItASecondAfterMinusOne) {
    arrive();
    bothRunning(0, 600);
    tapButton(specialOffer2());
    ASSERT_EQ(shown(), "specialOffer2");
    settle(10);
    tapRightButton();
    int ticks = 0;
    while (root->specialOffer2CurrentTime != 0 && ticks < 400) settle(1), ++ticks;
    ASSERT_EQ(root->specialOffer2CurrentTime, 0) << "granted";
    // Ticks since the grant; -1 means not seen yet, so each moment is noted only the first time.
    int since = 0, hiddenAt = -1, minusOneAt = -1, endedAt = -1;
    while (endedAt < 0 && since < 300) {
        settle(1);
        ++since;
        if (hiddenAt < 0 && !button(specialOffer2()).visible()) hiddenAt = since;
        if (minusOneAt < 0 && root->specialOffer2CurrentTime == -1) minusOneAt = since;
        if (root->specialOffer2Ended) endedAt = since;
    }
    EXPECT_GT(hiddenAt, 0);
    EXPECT_LE(hiddenAt, 50) << "hidden within a second";
    ASSERT_GT(minusOneAt, 0);
    EXPECT_EQ(endedAt - minusOneAt, 50) << "ended a second after the seconds reached -1";
    EXPECT_FALSE(button(specialOffer2()).visible());
    // Nothing starts it again.
    holder().closeThisWindowFunction();
    // Further progress and a new arrival are what could start an offer; one that has ended must
    // stay closed.
    root->totalProgress = 40;
    arriveAgain();
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(button(specialOffer2()).visible());
}

TEST_F(OfferButtonsTest, OneUpdatePerButtonAndNoneOnceTheSafehouseIsLeft) {
    arrive();
    // The count before any button is counting down; the checks below are relative to it, so other
    // scheduled work doesn't matter.
    const size_t idle = pending();
    bothRunning(4000, 5000);
    EXPECT_EQ(pending(), idle + 2);
    for (int i = 0; i < 3; ++i) button(specialOffer1()).refreshButton();
    EXPECT_EQ(pending(), idle + 2) << "a refresh replaces the running update";
    // Leaving the frame removes the buttons, and an update that outlived its button would show up
    // in the count.
    root->gotoAndStop("worldMap");
    settle(2);
    EXPECT_EQ(pending(), idle) << "the buttons' updates left with them";
    EXPECT_EQ(root->getChildByName(specialOffer1().buttonName), nullptr);
    root->gotoAndStop("safehouse");
    settle(2);
    EXPECT_EQ(pending(), idle + 2) << "each new button refreshes itself";
    EXPECT_TRUE(button(specialOffer1()).visible());
    // At the end the button cleans itself up.
    root->specialOfferCurrentTime = 1;
    // Two seconds and two ticks to spare: one second to count from 1 to 0 and another for the
    // button to notice.
    settle(2 * 50 + 2);
    EXPECT_FALSE(button(specialOffer1()).visible());
    // Offer 2 is still running, so its update is the one that remains.
    EXPECT_EQ(pending(), idle + 1);
}

}  // namespace
}  // namespace shell::testing
