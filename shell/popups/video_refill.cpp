// The refill by video. The reward listener sits on the ads handler under one key, so taps while a
// video is on replace it rather than add to it; the refill it runs is guarded by the opening that
// asked, and the listener takes itself off the first time it hears a reward.
#include "shell/popups/video_refill.h"

#include <algorithm>
#include <memory>

#include "runtime/core/value.h"
#include "runtime/stage/runtime.h"
#include "shell/services/ads_handler.h"
#include "shell/game_root.h"
#include "shell/economy/economy.h"
#include "shell/popup_content.h"
#include "shell/popup_scope.h"
#include "shell/sound/sound.h"

namespace shell {

namespace {
constexpr const char* kRewardKey = "rewardedVideoFinished_refillEnergy";
}

void watchVideo(PopupContent& c, PopupScope& scope) {
    GameRoot& root = *c.root();
    root.setCrashTags("popup: refillEnergy - watchVideo");
    root.playSound("generalButtonTap");
    if (root.energy.toNumber() >= root.energyMax.toNumber()) {
        root.genericPopup("alreadyFullEnergy", 0);
        return;
    }
    std::shared_ptr<AdsHandler> ads = root.adsHandler;
    // The button was wired while a video was there; without one now nothing starts, and a
    // listener left waiting would take the next video's reward, whoever showed it.
    if (!ads || !ads->IsRewardedVideoAvailable()) {
        root.log("watchVideo: no video to show");
        return;
    }
    GameRoot* r = &root;
    std::function<void()> reward = scope.guard([r] { rewardedVideoFinished_refillEnergy(*r); });
    std::weak_ptr<AdsHandler> weakAds = ads;
    // Listening before the video is asked for: a provider may reward inside the call.
    ads->addEventListener(AdsHandler::VIDEO_AD_REWARDED, kRewardKey, [weakAds, reward](const StringEvent&) {
        if (auto a = weakAds.lock()) a->removeEventListener(AdsHandler::VIDEO_AD_REWARDED, kRewardKey);
        reward();
    });
    ads->ShowRewardedVideo();
    if (rt::Audio* audio = rt::Runtime::current().services().audio) stopAllSounds(root, *audio);
}

void rewardedVideoFinished_refillEnergy(GameRoot& root) {
    root.setCrashTags("popup: refillEnergy - rewardedVideoFinished_refillEnergy");
    stopWaitingForVideoReward(root);
    economy::earnEnergy(root, root.adEnergyRefillAmount, "video refill");
    root.saveGame();
    root.updatePlayerBar();
    root.genericPopup("energyRecieved", 0);
}

void stopWaitingForVideoReward(GameRoot& root) {
    if (root.adsHandler) root.adsHandler->removeEventListener(AdsHandler::VIDEO_AD_REWARDED, kRewardKey);
}

}  // namespace shell
