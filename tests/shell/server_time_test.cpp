// The time and the weekday: what the services' answers are taken for, the device clock whenever
// the time does not come, one making-up of the time away per answer, the weekday only when the
// device's day changed, and log lines that never name a server.
#include "shell/server_time.h"

#include <gtest/gtest.h>

#include "tests/shell/server_fixture.h"
#include "shell/services/web_loader.h"

namespace shell::testing {
namespace {

using Answer = rt::FakeWeb::Answer;

// A reading is digits with optional white space around them, so a sign, a point, an exponent or an
// inner space leaves it empty. The weekday is the narrower of the two: "9" reads as 9 seconds but
// gives no weekday, while "3" passes both.
TEST(ServerTimeReading, OnlyPlainDigitsAreATimeAndOnlyZeroToSixAWeekday) {
    struct Case {
        const char* body;
        std::optional<double> seconds;
        std::optional<int32_t> weekday;
    } cases[] = {
        {"1700000000\n", 1700000000.0, std::nullopt}, {" 1700000000 ", 1700000000.0, std::nullopt},
        {"3", 3.0, 3},        {" 3\n", 3.0, 3},       {"0", 0.0, 0},         {"6", 6.0, 6},
        {"1.7e9", {}, {}},    {"abc", {}, {}},        {"", {}, {}},          {"-5", {}, {}},
        {"3.0", {}, {}},      {"9", 9.0, {}},         {"1700000000x", {}, {}}, {"+3", {}, {}},
        {"1 7", {}, {}},      {"1234567890123456", {}, {}},  // 16 digits: past what a real holds exactly
    };
    for (const Case& c : cases) {
        // Whole optionals are compared, so an empty result must match an empty one, and the valid
        // reading "0" cannot be mistaken for no reading at all.
        EXPECT_EQ(readServerSeconds(c.body), c.seconds) << '"' << c.body << '"';
        EXPECT_EQ(readServerWeekday(c.body), c.weekday) << '"' << c.body << '"';
    }
    // Milliseconds are rounded to the nearest second, not cut: a remainder of 499 stays at ...601
    // and 500 goes up to ...602. The fixture's deviceSeconds() rounds too, which lets later tests
    // compare the two exactly.
    EXPECT_EQ(secondsFromClockMs(1767225601499), 1767225601);
    EXPECT_EQ(secondsFromClockMs(1767225601500), 1767225602);
}

TEST(ServerTimeReading, ABodyInTheLogIsCutTo64CharactersWithoutControlCharacters) {
    EXPECT_EQ(bodyForLog("1700000000\r\n"), "1700000000");
    EXPECT_EQ(bodyForLog(std::string(100, 'x')), std::string(64, 'x'));
    // The explicit length of 9 keeps the bytes after the embedded NUL, where a plain literal would
    // end at "a". Only the control bytes go: the escape byte is dropped, but the printable "[2J"
    // behind it stays.
    EXPECT_EQ(bodyForLog(std::string("a\0b\x1b[2Jc\x7f", 9)), "ab[2Jc");
    // 64 characters of two bytes each: cut between characters, never inside one.
    std::string umlauts;
    // Seventy characters make 140 bytes. The limit counts characters, so 64 of them keep 128
    // bytes; a limit counted in bytes would keep only 32.
    for (int i = 0; i < 70; ++i) umlauts += "\xc3\xa4";
    EXPECT_EQ(bodyForLog(umlauts), umlauts.substr(0, 128));
}

using ServerTimeTest = ServerTest;

TEST_F(ServerTimeTest, AReplySetsTheTimeThenTheTimeAwayAndTheCampaignCheckFollow) {
    ProbeRoot& root = launchToSetUp();
    // Set before step 58 runs, since the time away is measured from it: 1700000000 - 1699990000 =
    // 10000.
    root.savedTimeStamp = 1699990000;
    web().answer(kTimeUrl, Answer::reply(200, "1700000000\n", 100));
    // An unanswered weekday request logs nothing within the six ticks below, so the exact trace
    // holds only what the time's answer caused.
    web().answer(kWeekdayUrl, Answer::silence());
    host->tick();
    // Until the answer, "now" is the device's and not yet known.
    EXPECT_EQ(root.serverTimeStamp, deviceSeconds());
    EXPECT_FALSE(root.serverTimeKnown);
    // Counted after the tick of step 58, which makes a campaign check of its own; the check in the
    // trace below is therefore the one that follows the answer.
    const size_t before = rec.lines.size();
    host->tick(6);
    EXPECT_EQ(root.serverTimeStamp, 1700000000);
    EXPECT_TRUE(root.serverTimeKnown);
    EXPECT_EQ(root.timeAway, 10000);
    EXPECT_EQ(since(before), (Trace{"log serverTimeStamp loaded: 1700000000", "log TimeAway: 10000", "iapCampaignCheck"}));
    EXPECT_EQ(web().requestsTo(kTimeUrl), 1u);
}

TEST_F(ServerTimeTest, EveryTimeThatDoesNotComeIsTheDeviceClocksOnce) {
    struct Case {
        const char* what;
        Answer answer;
        const char* line;  // what the log says of it
        int ticks;         // from the request to the fallback
    } cases[] = {
        {"1.7e9", Answer::reply(200, "1.7e9"), "serverTimeStamp loaded: 1.7e9", 1},
        {"abc", Answer::reply(200, "abc"), "serverTimeStamp loaded: abc", 1},
        {"empty", Answer::reply(200, ""), "serverTimeStamp loaded: ", 1},
        {"-5", Answer::reply(200, "-5"), "serverTimeStamp loaded: -5", 1},
        {"500", Answer::reply(500, "1700000000"), "ERROR LOADING TIMESTAMP FROM SERVER", 1},
        {"refused", Answer::failure(), "ERROR LOADING TIMESTAMP FROM SERVER", 1},
        {"slow: its reply after the time-out changes nothing", Answer::reply(200, "1700000000", 5000),
         "SERVER TIMESTAMP TIMED OUT", 150},
        {"silent", Answer::silence(), "SERVER TIMESTAMP TIMED OUT", 150},
    };
    // Each case launches anew and pins the fallback to an exact tick: the log line is absent one
    // tick before it is due and present once on the tick itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder outlives a launch, so without this the counts would include lines of the
        // earlier cases.
        rec.lines.clear();
        ProbeRoot& root = launchToSetUp();
        web().answer(kTimeUrl, c.answer);
        host->tick();
        // One tick short of the fallback: no further tick for answers that fail at once, 149 for
        // the two that time out.
        host->tick(c.ticks - 1);
        EXPECT_EQ(logged(c.line), 0u);
        host->tick();
        EXPECT_EQ(logged(c.line), 1u);
        EXPECT_EQ(root.serverTimeStamp, deviceSeconds());
        // Known means settled, not that a server supplied it: the device's time counts as known
        // once the request has failed.
        EXPECT_TRUE(root.serverTimeKnown);
        host->tick(150);  // a late reply, had it been heard, would show here
        // A late 1700000000 would lie millions of seconds from the device's clock in 2026, far
        // outside the tolerance of one second.
        EXPECT_NEAR(root.serverTimeStamp, deviceSeconds(), 1);  // only the clock's ticks since
        // One line in the whole run shows that the time away was made up once, even where a reply
        // came after the time-out.
        EXPECT_EQ(loggedStarting("TimeAway: "), 1u);
        EXPECT_EQ(called("iapCampaignCheck"), 2u);  // step 58's own, and the one after the time
    }
}

TEST_F(ServerTimeTest, AndroidTakesTheDeviceClockAtOnceAndAsksNothing) {
    ProbeRoot& root = launchToSetUp({}, onPlatform("Android 14"));
    const size_t before = rec.lines.size();
    host->tick();
    Trace t = since(before);
    // The trace is searched from the call on, because step 58 does other work before it.
    auto at = std::find(t.begin(), t.end(), "loadTimeStamp");
    ASSERT_NE(at, t.end());
    // The fallback finishes inside loadTimeStamp, so its two lines stand before loadGameValues
    // with nothing in between. The time away is read back from the root because it depends on the
    // device's clock; its place in the order is what is tested.
    EXPECT_EQ(Trace(at, at + 4),
              (Trace{"loadTimeStamp", "log TimeAway: " + std::to_string(root.timeAway), "iapCampaignCheck", "loadGameValues"}));
    EXPECT_EQ(root.serverTimeStamp, deviceSeconds());
    EXPECT_EQ(web().requestsTo(kTimeUrl), 0u);
    EXPECT_EQ(web().requestsTo(kWeekdayUrl), 1u);  // the weekday is asked on every platform
}

TEST_F(ServerTimeTest, WithoutHostsNothingLeavesTheDeviceAndTheFailureComesInTheNextTick) {
    // Plain start() names no hosts, unlike launchToSetUp(), so the addresses stay empty. The 57
    // ticks include step 58 itself.
    ProbeRoot& root = start();
    host->tick(57);
    EXPECT_EQ(root.serverTimeUrl, "");
    EXPECT_EQ(root.gameDataUrl, "");
    // Nothing is reported within the asking tick. Even with no address the failure arrives one
    // tick later, as a refused request's does, so callers see one order of events in both cases.
    EXPECT_EQ(logged("ERROR LOADING TIMESTAMP FROM SERVER"), 0u);
    host->tick();
    EXPECT_EQ(logged("ERROR LOADING TIMESTAMP FROM SERVER"), 1u);
    EXPECT_EQ(logged("ERROR LOADING WEEKDAY FROM SERVER"), 1u);
    EXPECT_TRUE(web().requests().empty());
}

TEST_F(ServerTimeTest, TheAddressesAreTheHostsPaths) {
    // The order of the hosts matters: the first carries the game data and backgrounds, the second
    // the time and weekday. The addresses are already built before step 58 needs them.
    ProbeRoot& root = launchToSetUp();
    EXPECT_EQ(root.serverDirectoryUrl, "https://content.test/liveData/");
    EXPECT_EQ(root.gameDataUrl, kGameDataUrl);
    EXPECT_EQ(root.bgServerDirectory, "https://content.test/BGs/");
    EXPECT_EQ(root.serverTimeUrl, kTimeUrl);
    EXPECT_EQ(root.serverWeekDayURL, kWeekdayUrl);
}

TEST_F(ServerTimeTest, OnlyADayZeroToSixReachesTheDailyBonus) {
    struct Case {
        const char* body;
        int32_t lastDay;  // after the answer
    } cases[] = {{"3", 3}, {" 3\n", 3}, {"9", 100}, {"abc", 100}, {"3.0", 100}};
    // The launch sets the last day to 100, which no weekday equals, so the request is made in each
    // case and a value still at 100 means the answer was rejected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        rec.lines.clear();
        ProbeRoot& root = launchToSetUp();
        web().answer(kWeekdayUrl, Answer::reply(200, c.body));
        host->tick(3);
        EXPECT_EQ(root._lastDayPlaying, c.lastDay);
        // The body is logged before it is judged good or bad, so a rejected "9" leaves both this
        // line and the error line, while "3" leaves only this one.
        EXPECT_EQ(logged("Server weekday loaded: " + bodyForLog(c.body)), 1u);
        EXPECT_EQ(logged("ERROR LOADING WEEKDAY FROM SERVER"), c.lastDay == 100 ? 1u : 0u);
    }
}

TEST_F(ServerTimeTest, TheWeekdayIsAskedOnlyWhenTheDevicesDayDiffers) {
    ProbeRoot& root = launchToSetUp();  // 2026-01-01 is a Thursday: day 4
    // Replaces the launch's 100 before step 58 compares the days: 4 against 4 gives a difference
    // of 0, and no request goes out.
    root._lastDayPlaying = 4;
    host->tick();
    EXPECT_EQ(logged("checkWeekDay / dayDiff: 0"), 1u);
    EXPECT_EQ(logged("No need to load weekday: it is the same day"), 1u);
    EXPECT_EQ(web().requestsTo(kWeekdayUrl), 0u);
}

TEST_F(ServerTimeTest, NoLogLineNamesAServer) {
    launchToSetUp();
    web().answer(kTimeUrl, Answer::reply(200, "1700000000"));
    // Silence takes the weekday down its time-out path, so the scan covers failure lines as well
    // as the time's successful ones.
    web().answer(kWeekdayUrl, Answer::silence());
    host->tick(200);
    // Without this the scan could pass merely because the time-out had not happened yet.
    ASSERT_EQ(logged("SERVER WEEKDAY TIMED OUT"), 1u);
    // Both test hosts end in ".test", so this one search finds either of them, in a full address
    // or alone.
    for (const std::string& l : rec.lines) EXPECT_EQ(l.find(".test"), std::string::npos) << l;
}

}  // namespace
}  // namespace shell::testing
