// Rewarded videos: the results screen's double reward and the energy refill ask here. The handler
// is a thin front of one provider adapter; the adapter we ship stands for a provider that is
// switched off, so it sets up fine and never has a video.
#pragma once

#include <memory>

#include "shell/services/string_events.h"

namespace shell {

// The provider behind the handler. A real one put in its place keeps the five reports, reports
// REWARDED_EARNED once per video watched to its reward and answers availability at once.
class AdProviderAdapter : public StringEvents {
public:
    static constexpr const char* INIT_SUCCESS = "INIT_SUCCESS";
    static constexpr const char* INIT_FAILED = "INIT_FAILED";
    static constexpr const char* REWARDED_EARNED = "REWARDED_EARNED";
    static constexpr const char* REWARDED_AVAILABLE = "REWARDED_AVAILABLE";
    static constexpr const char* REWARDED_UNAVAILABLE = "REWARDED_UNAVAILABLE";

    // Switched off: the set-up succeeds and no video is ever there, both told before returning.
    virtual void Init();
    virtual void ShowRewardedVideo();
    virtual bool IsRewardedVideoAvailable() const { return false; }
};

class AdsHandler : public StringEvents {
public:
    static constexpr const char* ADS_INIT_SUCCESS = "ADS_INIT_SUCCESS";
    static constexpr const char* ADS_INIT_FAILED = "ADS_INIT_FAILED";
    static constexpr const char* VIDEO_AD_REWARDED = "VIDEO_AD_REWARDED";
    static constexpr const char* VIDEO_AD_AVAILABLE = "VIDEO_AD_AVAILABLE";
    static constexpr const char* VIDEO_AD_UNAVAILABLE = "VIDEO_AD_UNAVAILABLE";

    // With the switched-off adapter; asks nothing of the provider until Init.
    AdsHandler();
    explicit AdsHandler(std::shared_ptr<AdProviderAdapter> adapter);
    ~AdsHandler() override;
    AdsHandler(const AdsHandler&) = delete;
    AdsHandler& operator=(const AdsHandler&) = delete;

    void Init();
    bool IsRewardedVideoAvailable() const;
    // Without a video to show, tells VIDEO_AD_UNAVAILABLE at once.
    void ShowRewardedVideo();

private:
    void relay();
    std::shared_ptr<AdProviderAdapter> adapter_;
};

}  // namespace shell
