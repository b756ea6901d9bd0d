// The ads handler relays each report of its adapter one to one under its own event name.
#include "shell/services/ads_handler.h"

namespace shell {

namespace {
// AdsHandler hooks itself onto its adapter while being built, then passes calls down and reports
// back up. A report is relayed inside the adapter's own dispatch, so listeners hear it before that
// dispatch returns.
constexpr const char* kRelayKey = "AdsHandler";
}

// Both reports go out during the call, so listeners must be added beforehand.
void AdProviderAdapter::Init() {
    dispatchEvent(INIT_SUCCESS);
    dispatchEvent(REWARDED_UNAVAILABLE);
}

void AdProviderAdapter::ShowRewardedVideo() { dispatchEvent(REWARDED_UNAVAILABLE); }

AdsHandler::AdsHandler() : AdsHandler(std::make_shared<AdProviderAdapter>()) {}

AdsHandler::AdsHandler(std::shared_ptr<AdProviderAdapter> adapter) : adapter_(std::move(adapter)) { relay(); }

// The adapter is shared and may outlive the handler, while its listeners capture this. The list
// must match the types in relay.
AdsHandler::~AdsHandler() {
    for (const char* type : {AdProviderAdapter::INIT_SUCCESS, AdProviderAdapter::INIT_FAILED,
                             AdProviderAdapter::REWARDED_EARNED, AdProviderAdapter::REWARDED_AVAILABLE,
                             AdProviderAdapter::REWARDED_UNAVAILABLE})
        adapter_->removeEventListener(type, kRelayKey);
}

void AdsHandler::relay() {
    const std::pair<const char*, const char*> pairs[] = {
        {AdProviderAdapter::INIT_SUCCESS, ADS_INIT_SUCCESS},
        {AdProviderAdapter::INIT_FAILED, ADS_INIT_FAILED},
        {AdProviderAdapter::REWARDED_EARNED, VIDEO_AD_REWARDED},
        {AdProviderAdapter::REWARDED_AVAILABLE, VIDEO_AD_AVAILABLE},
        {AdProviderAdapter::REWARDED_UNAVAILABLE, VIDEO_AD_UNAVAILABLE},
    };
    // The name is copied into the listener because pairs ends with this call.
    for (auto [from, to] : pairs)
        adapter_->addEventListener(from, kRelayKey, [this, to = to](const StringEvent&) { dispatchEvent(to); });
}

void AdsHandler::Init() { adapter_->Init(); }

bool AdsHandler::IsRewardedVideoAvailable() const { return adapter_->IsRewardedVideoAvailable(); }

void AdsHandler::ShowRewardedVideo() {
    // With the default adapter this is false, so unavailability is told once, by the handler
    // itself.
    if (IsRewardedVideoAvailable()) {
        adapter_->ShowRewardedVideo();
        return;
    }
    dispatchEvent(VIDEO_AD_UNAVAILABLE);
}

}  // namespace shell
