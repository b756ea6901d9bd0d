// Free gold for following one of the three social pages, granted once per saved game at the tap
// (nothing confirms the follow), and the gold for telling a friend. The grant saves nothing: the
// next save takes flag and gold together.
#include "runtime/stage/runtime.h"
#include "shell/economy/economy.h"
#include "shell/game_root.h"
#include "shell/navigation.h"
#include "shell/services/build_settings.h"
#include "shell/store/purchases.h"

namespace shell {

namespace {

struct FreeGold {
    const char* tag;
    const char* startEvent;
    const char* successEvent;
    bool GameRoot::*flag;
    int32_t GameRoot::*reward;
    const char* notice;
    bool noticeShowsAmount;
    const char* address;
};

constexpr double kNoticeDelayMs = 1000;

const FreeGold kFacebook{"getFreeGold_facebook", "like_facebook_start", "like_facebook_success", &GameRoot::facebookLiked,
                         &GameRoot::faceBookLikeReward, "fb_reward", false, build::kFacebookPageLink};
const FreeGold kInstagram{"getFreeGold_instagram", "like_instagram_start", "like_insta_success", &GameRoot::instagramLiked,
                          &GameRoot::instagramLikeReward, "goldReward", true, build::kInstagramLink};
const FreeGold kTwitter{"getFreeGold_twitter", "like_twitter_start", "like_twitter_success", &GameRoot::twitterLiked,
                        &GameRoot::twitterLikeReward, "goldReward", true, build::kTwitterLink};

void grant(GameRoot& root, rt::Owner& rewards, const FreeGold& page) {
    root.setCrashTags(page.tag);
    root.GATracking_event("free_gold", page.startEvent);
    root.firebase_customEvent(page.startEvent);
    root.*page.flag = true;
    const int32_t amount = root.*page.reward;
    economy::earn(root, economy::Currency::Gold, amount, "free gold");
    // A later tap's notice replaces this one (the popup holder keeps no queue); both come.
    root.giveRewardTimeout = rewards.setTimeout(
        [&root, &page, amount] {
            root.GATracking_event("free_gold", page.successEvent);
            root.firebase_customEvent(page.successEvent);
            root.genericPopup(page.notice, page.noticeShowsAmount ? amount : 0);
            root.updatePlayerBar_goldAnim();
        },
        kNoticeDelayMs);
    openLinkSetting(root, page.address);
}

}  // namespace

void InAppStore::getFreeGold_facebook(GameRoot& root) { grant(root, rewards_, kFacebook); }
void InAppStore::getFreeGold_instagram(GameRoot& root) { grant(root, rewards_, kInstagram); }
void InAppStore::getFreeGold_twitter(GameRoot& root) { grant(root, rewards_, kTwitter); }

void InAppStore::tellAFriend_popup_reward(GameRoot& root) {
    root.setCrashTags("tellAFriend_popup_reward");
    root.genericPopup("tellAFriendReward", 0);
    root.friendsTold = rt::toInt32(static_cast<double>(root.friendsTold) + 1);
    economy::earn(root, economy::Currency::Gold, root.tellAFriendReward, "tell a friend");
    root.updatePlayerBar_goldAnim();
}

}  // namespace shell
