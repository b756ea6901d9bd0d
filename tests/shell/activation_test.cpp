// Activation and the time away: the seconds between the last save and the time just taken are made
// up once in every countdown the clock keeps, in 64 bits and held at the ends of the fields; only a
// return from the background is an activation; leaving cancels the requests out and saves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/shell/server_fixture.h"
#include "shell/save_load.h"
#include "shell/time_counter.h"

namespace shell::testing {
namespace {

using Answer = rt::FakeWeb::Answer;

class ActivationTest : public ServerTest {
protected:
    ProbeRoot& atSafehouse(rt::HeadlessOptions options = {}) {
        ProbeRoot& root = launchToSetUp({}, std::move(options));
        web().answer(kTimeUrl, Answer::silence());
        web().answer(kWeekdayUrl, Answer::silence());
        host->tick(10);
        return root;
    }
    // The time away of `away` seconds made up the way Android takes it: the device clock, at once.
    void makeUp(GameRoot& root, double savedTime) {
        root.platform = "Android";
        root.savedTimeStamp = savedTime;
        root.loadTimeStamp();
    }
    void makeUpAway(GameRoot& root, int64_t away) { makeUp(root, deviceSeconds() - static_cast<double>(away)); }
    static int32_t bars(const GameRoot& root) { return static_cast<int32_t>(wholeBars(root.energy)); }
};

TEST_F(ActivationTest, EnergyGainsWhatTheClockWouldHaveGivenInTheTimeAway) {
    ProbeRoot& root = atSafehouse();
    struct Case {
        int32_t energy, left, away;
        int32_t energyAfter, leftAfter;
    } cases[] = {
        {0, 10, 11, 1, 179},   {0, 10, 190, 2, 180},    {0, 10, 10, 0, 0},
        {0, 100, 1000, 6, 180}, {5, 100, 600, 8, 40},    {0, 100, 86400, 10, 100},
        {10, 30, 5, 10, 25},   {12, 30, 5, 10, 25},  // full (or over) stays at the most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " s to the next bar, " + std::to_string(c.away) + " s away");
        root.energy = rt::Value(c.energy);
        root.energyCurrentTime = c.left;
        makeUpAway(root, c.away);
        EXPECT_EQ(root.timeAway, c.away);
        EXPECT_EQ(bars(root), c.energyAfter);
        EXPECT_EQ(root.energyCurrentTime, c.leftAfter);
    }
}

TEST_F(ActivationTest, TheOffersTheHostageEventAndTheAgeRunOnByTheTimeAway) {
    ProbeRoot& root = atSafehouse();
    root.specialOfferCurrentTime = 500;
    root.specialOffer2CurrentTime = 700;  // counts down even while offer 2 has not started
    root.hostageMissionActive = true;
    root.hostageCurrentTime = 100;
    root.downloadGameValuesTime = 86000;
    makeUpAway(root, 600);
    EXPECT_EQ(root.specialOfferCurrentTime, -100);
    EXPECT_EQ(root.specialOffer2CurrentTime, 100);
    EXPECT_FALSE(root.hostageMissionActive);  // 100 - 600 is below 0
    EXPECT_EQ(root.downloadGameValuesTime, 86600);
    root.TimeCounter();
    EXPECT_EQ(root.specialOfferCurrentTime, -1);

    for (auto [away, open] : {std::pair{100, true}, std::pair{101, false}}) {
        SCOPED_TRACE(away);
        root.hostageMissionActive = true;
        root.hostageCurrentTime = 100;
        makeUpAway(root, away);
        EXPECT_EQ(root.hostageMissionActive, open);
        root.TimeCounter();
        EXPECT_FALSE(root.hostageMissionActive);  // 0 left: the next tick closes it
    }
}

TEST_F(ActivationTest, NoTimeAwayWithoutASaveOrAUsableSavedTimeAndNoFieldWraps) {
    ProbeRoot& root = atSafehouse();
    const double now = deviceSeconds();
    struct Case {
        const char* what;
        bool saved;
        double savedTime;
        int32_t away;
    } cases[] = {
        {"no save", false, now - 1000, -1},
        {"the clock set back", true, now + 1000, 0},
        {"no saved time", true, std::numeric_limits<double>::quiet_NaN(), 0},
        {"a saved time of 0", true, 0, static_cast<int32_t>(now)},
        {"a saved time far in the past", true, -1e12, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root.gameSaved = c.saved;
        root.timeAway = -1;
        root.energy = rt::Value(int32_t{2});
        root.energyCurrentTime = 100;
        root.specialOfferCurrentTime = -2000000000;
        root.hostageCurrentTime = 15;
        root.downloadGameValuesTime = 2147483000;
        makeUp(root, c.savedTime);
        EXPECT_EQ(root.timeAway, c.away);
        const int64_t away = c.away < 0 ? 0 : c.away;
        EXPECT_EQ(root.specialOfferCurrentTime, saturateInt32(-2000000000 - away));
        EXPECT_EQ(root.downloadGameValuesTime, saturateInt32(2147483000 + away));
        EXPECT_EQ(root.hostageCurrentTime, saturateInt32(15 - away));
        EXPECT_EQ(bars(root), away == 0 ? 2 : 10);
    }
}

TEST_F(ActivationTest, TheLaunchAndASecondActivationWithoutLeavingDoNothing) {
    ProbeRoot& root = atSafehouse();
    const size_t requests = web().requests().size(), lines = rec.lines.size();
    host->runtime().appEvents().activate();
    host->runtime().appEvents().activate();
    host->tick(10);
    EXPECT_EQ(web().requests().size(), requests);
    EXPECT_EQ(since(lines), Trace{});
    EXPECT_TRUE(root.appActive);
}

TEST_F(ActivationTest, LeavingCancelsTheRequestsAndSavesTheTimeItHadAndComingBackMakesUpOnce) {
    ProbeRoot& root = launchToSetUp();
    root.savedTimeStamp = 1699000000;  // as loaded from the save
    web().answerOnce(kTimeUrl, Answer::reply(200, "1700000000", 4000));  // later than its time-out
    web().answer(kWeekdayUrl, Answer::silence());
    host->tick(60);
    // Gone within 3 s of the launch: the time never came, so the save keeps the loaded time.
    host->runtime().appEvents().deactivate();
    EXPECT_FALSE(root.appActive);
    EXPECT_EQ(root.wpnSavesArray->size(), root.wpnObjectArray->size());  // the rifle rows went too
    root.savedTimeStamp = 0;
    SaveLoad::getSavedTime(root);
    EXPECT_EQ(root.savedTimeStamp, 1699000000);
    host->tick(200);
    EXPECT_EQ(loggedStarting("TimeAway: "), 0u);  // the cancelled request was never heard

    // Back: a first answer that comes late, gone again before it, then back for good.
    web().answerOnce(kTimeUrl, Answer::reply(200, "1700000900", 2500));
    web().answerOnce(kTimeUrl, Answer::reply(200, "1700000600", 100));
    host->runtime().appEvents().activate();
    host->tick(50);
    host->runtime().appEvents().deactivate();
    host->runtime().appEvents().activate();
    host->tick(200);
    EXPECT_EQ(loggedStarting("TimeAway: "), 1u);
    // Counted from the loaded time, which both saves kept since no time answer had come.
    EXPECT_EQ(root.timeAway, 1700000600 - 1699000000);
    EXPECT_GE(root.serverTimeStamp, 1700000600 + 3);  // the answer, then the clock's ticks
    EXPECT_LE(root.serverTimeStamp, 1700000600 + 4);
    EXPECT_EQ(web().requestsTo(kTimeUrl), 3u);
}

TEST_F(ActivationTest, ComingBackReadsTheStoreAgainThenAsksInTheGivenOrder) {
    ProbeRoot& root = atSafehouse();
    host->runtime().appEvents().deactivate();
    root.savedTimeStamp = 5;
    root.iap2_campaign = true;
    const size_t lines = rec.lines.size();
    host->runtime().appEvents().activate();
    EXPECT_NE(root.savedTimeStamp, 5);
    EXPECT_FALSE(root.iap2_campaign);
    Trace t = since(lines);
    auto at = [&](const std::string& what) { return std::find(t.begin(), t.end(), what) - t.begin(); };
    EXPECT_LT(at("log loadServerTimeStamp"), at("log checkWeekDay fired.."));
    EXPECT_LT(at("log checkWeekDay fired.."), at("log loadGameValues fired..."));
    EXPECT_LT(at("log loadGameValues fired..."), at("setiAPProducts"));
    EXPECT_EQ(t.back(), "setiAPProducts");
}

TEST_F(ActivationTest, TheDueCheckCountsThisAbsenceOnlyWhereTheTimeComesAtOnce) {
    struct Case {
        const char* platform;
        size_t requests;
    } cases[] = {{"Android 14", 1}, {"iOS 17", 0}, {"Desktop Windows", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        rec.lines.clear();
        ProbeRoot& root = atSafehouse(onPlatform(c.platform));
        web().answer(kTimeUrl, Answer::reply(200, "1700000500"));
        root.serverTimeStamp = 1700000000;
        root.serverTimeKnown = true;
        root.downloadGameValuesTime = 86000;
        const size_t before = web().requestsTo(kGameDataUrl);
        host->runtime().appEvents().deactivate();
        host->suspend(500 * 1000);
        host->runtime().appEvents().activate();
        host->tick(5);
        EXPECT_EQ(web().requestsTo(kGameDataUrl) - before, c.requests);
    }
}

TEST_F(ActivationTest, LeavingOnAndroidStopsEverySound) {
    for (auto [platform, stops] : {std::pair{"Android 14", 1}, std::pair{"Desktop Windows", 0}}) {
        SCOPED_TRACE(platform);
        atSafehouse(onPlatform(platform));
        const int before = host->audio().stopAllCount();
        host->runtime().appEvents().deactivate();
        EXPECT_EQ(host->audio().stopAllCount() - before, stops);
        host->runtime().appEvents().activate();
        EXPECT_EQ(host->audio().stopAllCount() - before, stops);  // coming back restarts nothing
    }
}

}  // namespace
}  // namespace shell::testing
