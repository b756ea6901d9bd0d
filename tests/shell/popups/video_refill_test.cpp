// The energy refill by video, with a provider double that offers videos and rewards on demand:
// what a reward gives and saves, what full energy refuses, and that only the refill's own video
// refills anything, once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/shell/popup_test_support.h"
#include "shell/services/ads_handler.h"
#include "shell/popups/notice_popups.h"
#include "shell/popups/refill_popups.h"

namespace shell::testing {
namespace {

// A provider with videos: it counts the videos asked for and rewards when the test says so.
class VideoProvider : public AdProviderAdapter {
public:
    // Both events go out during the call itself, so they reach only listeners that were added
    // before it.
    void Init() override {
        dispatchEvent(INIT_SUCCESS);
        dispatchEvent(offering ? REWARDED_AVAILABLE : REWARDED_UNAVAILABLE);
    }
    // Showing a video sends no event. The reward comes separately, which lets a test look at the
    // state in between.
    void ShowRewardedVideo() override { ++shows; }
    // Read afresh at each call, so changing `offering` makes a video vanish or return without any
    // event to announce it.
    bool IsRewardedVideoAvailable() const override { return offering; }
    // Does not ask whether a video was shown, so a test can send a second reward or one the refill
    // has no claim to.
    void reward() { dispatchEvent(REWARDED_EARNED); }

    bool offering = true;
    int shows = 0;
};

struct RefillRoot : PopupRoot {
    using PopupRoot::PopupRoot;
    bool saveGame() override {
        ++saves;
        return true;
    }
    int saves = 0;
};

class VideoRefillTest : public PopupTest {
protected:
    VideoRefillTest() {
        registerRefillKinds();
        registerNoticeKinds();
    }
    ~VideoRefillTest() override {
        for (const char* k : {"refillEnergy", "confirmEnergyBuy", "refillPowerUp_breath", "refillPowerUp_spotter",
                              "refillPowerUp_power", "alreadyFullEnergy", "update", "energyRecieved", "noGold",
                              "fb_reward", "tellAFriendReward", "goldReward", "levelUp"})
            PopupKinds::remove(k);
    }

    // A phone at the safehouse whose ads handler has the provider behind it.
    RefillRoot& atSafehouse(int energy) {
        rt::ClassRegistry::add(GameRoot::kSymbol, [this] {
            auto root = std::make_shared<RefillRoot>(rec, PopupRootOptions{});
            root->setNeighbours({sniping, hub, store, events, story});
            return root;
        });
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, gameLibrary());
        auto& root = dynamic_cast<RefillRoot&>(host->start(GameRoot::kSymbol));
        host->tick(66);
        root.platform = "Android";
        // Each start gets its own provider, so the count of videos begins at zero and no listener
        // of an earlier root hangs on it.
        provider = std::make_shared<VideoProvider>();
        root.adsHandler = std::make_shared<AdsHandler>(provider);
        // Init follows the handler's construction because the provider announces its videos during
        // this call. It also has to come before openRefill, so that the popup opens with a video
        // on offer.
        root.adsHandler->Init();
        root.energy = energy;
        return root;
    }
    void openRefill(GameRoot& root) {
        root.genericPopup("refillEnergy", 1);
        host->tick(10);
        // In a helper a failed ASSERT leaves only the helper; the calling test runs on.
        ASSERT_EQ(shown(root), "refillEnergy");
    }
    // Sends a real press and release to the middle of the button instead of dispatching a click to
    // it. The refill popup must be showing, as the content is used without a null check.
    void tapWatch(GameRoot& root) {
        rt::Rect r = holder(root).content()->getChildByName("watchAd_btn")->bounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    bool waitingForAReward(GameRoot& root) {
        // The refill's wait is visible from outside as its listener on the ads handler.
        return root.adsHandler->hasEventListener(AdsHandler::VIDEO_AD_REWARDED);
    }
    // A video some other screen shows, watched to its reward.
    void anotherScreensVideo(GameRoot& root) {
        // Uses the same handler as the refill, so a listener the refill left behind would hear
        // this reward.
        root.adsHandler->ShowRewardedVideo();
        provider->reward();
    }

    std::shared_ptr<VideoProvider> provider = std::make_shared<VideoProvider>();
};

TEST_F(VideoRefillTest, TheRewardAddsThreeBarsUpToTheMaximumSavesAndSaysSo) {
    // A reward is worth 3 bars with a ceiling of 10: 9 + 3 stops at 10, and 2 + 3 gives 5.
    for (auto [before, after] : {std::pair{9, 10}, std::pair{2, 5}}) {
        RefillRoot& root = atSafehouse(before);
        openRefill(root);
        // Taken after the popup is open, so the difference of one below belongs to the tap that
        // starts the video.
        const int stopAlls = host->audio().stopAllCount();
        tapWatch(root);
        EXPECT_EQ(provider->shows, 1);
        EXPECT_EQ(host->audio().stopAllCount(), stopAlls + 1);
        EXPECT_EQ(root.energy.toNumber(), before);  // nothing before the reward
        // No tick follows before the checks: the refill, the save, the notice and the removal of
        // the listener all have to happen while the reward is being dispatched.
        provider->reward();
        EXPECT_EQ(root.energy.toNumber(), after);
        EXPECT_EQ(root.saves, 1);
        EXPECT_EQ(shown(root), "energyRecieved");
        EXPECT_FALSE(waitingForAReward(root));
        provider->shows = 0;
    }
}

TEST_F(VideoRefillTest, FullEnergyIsRefusedAndNoVideoStarts) {
    RefillRoot& root = atSafehouse(10);
    // The popup opens even at full energy. The refusal comes with the tap, and it must come before
    // a listener is added or a video asked for.
    openRefill(root);
    tapWatch(root);
    EXPECT_EQ(shown(root), "alreadyFullEnergy");
    EXPECT_EQ(provider->shows, 0);
    EXPECT_FALSE(waitingForAReward(root));
    EXPECT_EQ(root.saves, 0);
}

TEST_F(VideoRefillTest, ARewardForAVideoTheRefillDidNotStartRefillsNothing) {
    // Each entry brings the popup to a state in which the refill has no claim to a reward. The
    // loop then plays another screen's video and expects energy to stay at 5, where a refill would
    // make it 8.
    const std::vector<std::pair<const char*, std::function<void(GameRoot&)>>> table = {
        {"no refill asked", [](GameRoot&) {}},
        {"the refill's video ended unrewarded and the popup was closed beside",
         [this](GameRoot& root) {
             openRefill(root);
             tapWatch(root);
             tapCover();
         }},
        {"the popup was sent to idle without its clean-up",
         [this](GameRoot& root) {
             openRefill(root);
             tapWatch(root);
             // Jumps to the idle frame without going through closeThisWindowFunction, so the wait
             // must not depend on that call to end.
             holder(root).gotoAndStop(1);
             host->tick();
         }},
        {"the video had gone when the button was tapped",
         [this](GameRoot& root) {
             openRefill(root);
             // Changed after the popup opened with a video on offer, so the button is still live
             // and the tap itself has to find that nothing is available.
             provider->offering = false;
             tapWatch(root);
             EXPECT_EQ(provider->shows, 0);
             EXPECT_FALSE(waitingForAReward(root));
             // Restored so that the other screen's video, played after this entry, has an offer
             // behind it.
             provider->offering = true;
             tapCover();
         }},
    };
    for (const auto& [what, before] : table) {
        SCOPED_TRACE(what);
        RefillRoot& root = atSafehouse(5);
        before(root);
        anotherScreensVideo(root);
        EXPECT_EQ(root.energy.toNumber(), 5);
        EXPECT_EQ(root.saves, 0);
        EXPECT_NE(shown(root), "energyRecieved");
        EXPECT_FALSE(waitingForAReward(root));
    }
}

TEST_F(VideoRefillTest, RepeatedTapsWaitOnceAndTheListenerGoesWithItsReward) {
    RefillRoot& root = atSafehouse(2);
    openRefill(root);
    tapWatch(root);
    tapWatch(root);
    // Both taps show a video, but they must share one wait. With two listeners the single reward
    // would give 2 + 6 = 8 bars and two saves.
    EXPECT_EQ(provider->shows, 2);
    provider->reward();
    EXPECT_EQ(root.energy.toNumber(), 5);
    EXPECT_EQ(root.saves, 1);
    // The first reward removed the listener, so this one finds nobody waiting.
    provider->reward();
    EXPECT_EQ(root.energy.toNumber(), 5);
    EXPECT_EQ(root.saves, 1);
    EXPECT_FALSE(waitingForAReward(root));
}

}  // namespace
}  // namespace shell::testing
