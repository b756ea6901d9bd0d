// The game values: a fetch only once 86,400 counted seconds have passed, the count restarting as it
// goes out; a reply applies every key in order (campaign flags on any text, times through the
// checked conversion, a minimum version only when the version check can compare it) and rebuilds the products, nothing
// more; a text that does not decode is a failure.
#include "shell/game_values.h"

#include <gtest/gtest.h>

#include "tests/shell/server_fixture.h"

namespace shell::testing {
namespace {

using Answer = rt::FakeWeb::Answer;
using Values = std::map<std::string, std::string, std::less<>>;

TEST(GameValuesText, DecodesFormPairsAndRefusesWhatItCannotRead) {
    struct Case {
        const char* body;
        std::optional<Values> values;
    } cases[] = {
        {"a=1&b=2", Values{{"a", "1"}, {"b", "2"}}},
        {"a=x+y%21%c3%A4", Values{{"a", "x y!\xc3\xa4"}}},
        {"a=1&&b=\n", Values{{"a", "1"}, {"b", ""}}},
        {"", Values{}},
        {"a=%zz", std::nullopt},
        {"a=%4", std::nullopt},
        {"a=1&b", std::nullopt},
        {"a=1&a=2", std::nullopt},
        {"=1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeGameValues(c.body), c.values) << c.body;
}

class GameValuesTest : public ServerTest {
protected:
    // The set-up step with this saved age; the weekday and time stay silent.
    ProbeRoot& launchWithAge(int32_t age, const Answer& answer, rt::HeadlessOptions options = {}) {
        ProbeRoot& root = launchToSetUp({}, std::move(options));
        root.downloadGameValuesTime = age;
        root.gameSaved = false;  // so no time away is added to the age
        web().answer(kTimeUrl, Answer::silence());
        web().answer(kWeekdayUrl, Answer::silence());
        web().answer(kGameDataUrl, answer);
        host->tick();
        return root;
    }
    // What the root holds before a reply: a campaign on everywhere, a known window and version.
    void seed(GameRoot& root) {
        root.minimumVersionNumber = "1.5.1";
        for (bool* f : {&root.iap1_campaign, &root.iap2_campaign, &root.iap3_campaign, &root.iap4_campaign,
                        &root.iap5_campaign, &root.iap6_campaign})
            *f = true;
        root.iap_campaign_startTime = 11;
        root.iap_campaign_endTime = 22;
    }
};

TEST_F(GameValuesTest, AFirstRunFetchesNothing) {
    launchWithAge(0, Answer::reply(200, "minimumVersionNumber=9.9.9"));
    host->tick(5);
    EXPECT_EQ(web().requestsTo(kGameDataUrl), 0u);
    EXPECT_EQ(logged("loadGameValues fired..."), 1u);
    EXPECT_EQ(logged("LOADING GAME VALUES..."), 0u);
}

TEST_F(GameValuesTest, ADueFetchRestartsTheCountAtOnceWhateverComesOfIt) {
    for (const Answer& answer : {Answer::failure(), Answer::silence()}) {
        rec.lines.clear();
        ProbeRoot& root = launchWithAge(86400, answer);
        seed(root);
        EXPECT_EQ(root.downloadGameValuesTime, 0);
        EXPECT_TRUE(root.gamevaluesTimeToload);
        EXPECT_EQ(web().requestsTo(kGameDataUrl), 1u);
        host->tick(150);
        EXPECT_EQ(logged("GAME VALUES: ERROR LOADING") + logged("GAME VALUES TIMED OUT"), 1u);
        EXPECT_EQ(root.downloadGameValuesTime, 3);  // counted on from 0 by the clock
        EXPECT_EQ(root.minimumVersionNumber, "1.5.1");
        EXPECT_TRUE(root.iap6_campaign);
        EXPECT_EQ(root.iap_campaign_startTime, 11);
    }
}

TEST_F(GameValuesTest, AReplyRebuildsTheProductsOnlyWithoutASaveOrACampaignCheck) {
    ProbeRoot& root = launchWithAge(90000, Answer::reply(200, "minimumVersionNumber=1.6.0&iap2_campaign=1", 100));
    const size_t saveOps = host->files().operations().size();
    const size_t checks = called("iapCampaignCheck"), products = called("setiAPProducts");
    host->tick(10);
    EXPECT_EQ(logged("GAME VALUES: LOADED"), 1u);
    EXPECT_FALSE(root.gamevaluesTimeToload);
    EXPECT_EQ(root.minimumVersionNumber, "1.6.0");
    EXPECT_TRUE(root.iap2_campaign);
    EXPECT_EQ(called("setiAPProducts"), products + 1);
    EXPECT_EQ(called("iapCampaignCheck"), checks);
    EXPECT_EQ(host->files().operations().size(), saveOps);
}

TEST_F(GameValuesTest, EachKeyIsAppliedAsTheGameReadsIt) {
    ProbeRoot& root = launchWithAge(0, Answer::silence());
    struct Case {
        const char* platform;
        const char* body;
        const char* version;
        bool iap3, iap4;
        int32_t start, end;
    } cases[] = {
        // Any text turns a flag on, even "false"; an empty value or none turns it off.
        {"Desktop Windows", "iap3_campaign=false&iap4_campaign=", "1.5.1", true, false, 0, 0},
        {"Desktop Windows", "iap_campaign_startTime=abc&iap_campaign_endTime=1700000000.9", "1.5.1", false, false, 0,
         1700000000},
        {"Desktop Windows", "iap_campaign_startTime=3000000000&iap_campaign_endTime=-7", "1.5.1", false, false,
         -1294967296, -7},
        {"Desktop Windows", "minimumVersionNumber=1.6.0", "1.6.0", false, false, 0, 0},
        {"Desktop Windows", "minimumVersionNumber=1.0.0.0", "1.5.1", false, false, 0, 0},
        {"Desktop Windows", "minimumVersionNumber=1.6.0&minimumVersionNumber_ios=2.0.0", "1.6.0", false, false, 0, 0},
        {"iOS", "minimumVersionNumber=1.6.0&minimumVersionNumber_ios=2.0.0", "2.0.0", false, false, 0, 0},
        {"iOS", "minimumVersionNumber=1.6.0&minimumVersionNumber_ios=2.0", "1.6.0", false, false, 0, 0},
        {"Android", "minimumVersionNumber_ios=2.0.0&minimumVersionNumber_android=3.0.0", "3.0.0", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + ": " + c.body);
        seed(root);
        root.platform = c.platform;
        root.myGameDataLoaded({rt::WebResult::Kind::Reply, 200, c.body, {}});
        EXPECT_EQ(root.minimumVersionNumber, c.version);
        EXPECT_EQ(root.iap3_campaign, c.iap3);
        EXPECT_EQ(root.iap4_campaign, c.iap4);
        EXPECT_FALSE(root.iap1_campaign);
        EXPECT_EQ(root.iap_campaign_startTime, c.start);
        EXPECT_EQ(root.iap_campaign_endTime, c.end);
    }
    EXPECT_EQ(logged("iOS: minimumVersionNumber: 2.0.0"), 1u);
    EXPECT_EQ(logged("Android: minimumVersionNumber: 3.0.0"), 1u);
}

TEST_F(GameValuesTest, AnUndecodableReplyIsAFailureAndChangesNothing) {
    ProbeRoot& root = launchWithAge(86400, Answer::reply(200, "minimumVersionNumber=1.6.0&iap1_campaign=%zz", 100));
    seed(root);
    const size_t products = called("setiAPProducts");
    host->tick(10);
    EXPECT_EQ(logged("GAME VALUES: ERROR LOADING"), 1u);
    EXPECT_EQ(logged("GAME VALUES: LOADED"), 0u);
    EXPECT_EQ(root.minimumVersionNumber, "1.5.1");
    EXPECT_TRUE(root.iap1_campaign);
    EXPECT_EQ(called("setiAPProducts"), products);
}

}  // namespace
}  // namespace shell::testing
