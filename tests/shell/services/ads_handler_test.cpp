// The ads handler with the switched-off provider: its set-up reports in order before returning, no
// video is ever there, and each report of an adapter is relayed under the handler's own name.
#include "shell/services/ads_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

// Listens to the handler's five events at once and compares the exact list heard, so a missing,
// extra or misordered report fails. The first two tests use the default provider, calling Init()
// and then asking for a video. The last passes in an adapter of its own and sends reports through
// it to check how each is renamed.
const char* const kHandlerEvents[] = {AdsHandler::ADS_INIT_SUCCESS, AdsHandler::ADS_INIT_FAILED,
                                      AdsHandler::VIDEO_AD_REWARDED, AdsHandler::VIDEO_AD_AVAILABLE,
                                      AdsHandler::VIDEO_AD_UNAVAILABLE};

void listenToAll(AdsHandler& ads, std::vector<std::string>& heard) {
    // The vector is held by reference, so it must still exist whenever the handler sends an event.
    for (const char* type : kHandlerEvents)
        ads.addEventListener(type, "test", [&heard](const StringEvent& e) { heard.push_back(e.type); });
}

TEST(AdsHandlerTest, InitReportsReadyThenNoVideoBeforeReturning) {
    AdsHandler ads;
    std::vector<std::string> heard;
    listenToAll(ads, heard);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    // No tick or wait follows: both reports must have arrived by the time Init() returns.
    ads.Init();
    EXPECT_EQ(heard, (std::vector<std::string>{"ADS_INIT_SUCCESS", "VIDEO_AD_UNAVAILABLE"}));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
}

TEST(AdsHandlerTest, AVideoAskedForIsUnavailableAtOnceAndNeverRewards) {
    AdsHandler ads;
    // Init() runs before anyone listens, so its own two reports stay out of the list.
    ads.Init();
    std::vector<std::string> heard;
    listenToAll(ads, heard);
    ads.ShowRewardedVideo();
    EXPECT_EQ(heard, std::vector<std::string>{"VIDEO_AD_UNAVAILABLE"});
    bool rewarded = false;
    // The key "late" differs from "test", so this listener is added beside the first one and does
    // not replace it.
    ads.addEventListener(AdsHandler::VIDEO_AD_REWARDED, "late", [&](const StringEvent&) { rewarded = true; });
    ads.ShowRewardedVideo();
    EXPECT_FALSE(rewarded);
}

TEST(AdsHandlerTest, EveryAdapterReportIsRelayedOneToOne) {
    auto adapter = std::make_shared<AdProviderAdapter>();
    // The test keeps its share of the adapter to send reports later. Init() is not called, so the
    // relays must already be in place after construction.
    AdsHandler ads(adapter);
    std::vector<std::string> heard;
    listenToAll(ads, heard);
    const std::pair<const char*, const char*> relays[] = {
        {"INIT_SUCCESS", "ADS_INIT_SUCCESS"},
        {"INIT_FAILED", "ADS_INIT_FAILED"},
        {"REWARDED_EARNED", "VIDEO_AD_REWARDED"},
        {"REWARDED_AVAILABLE", "VIDEO_AD_AVAILABLE"},
        {"REWARDED_UNAVAILABLE", "VIDEO_AD_UNAVAILABLE"},
    };
    for (auto [report, event] : relays) {
        // Emptied for each row, so the comparison proves that one report gives exactly one event.
        heard.clear();
        adapter->dispatchEvent(report);
        EXPECT_EQ(heard, std::vector<std::string>{event}) << report;
    }
}

}  // namespace
}  // namespace shell
