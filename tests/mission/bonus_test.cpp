// The bonus draw by its table, the chests, and the double reward through a provider double that
// offers videos: what it pays, shows and saves, a second reward, a reward after the screen has gone,
// and a doubling that crosses a level.
#include <gtest/gtest.h>

#include "mission/bonus.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/popup_holder.h"
#include "shell/records/weapon_handler.h"
#include "shell/services/ads_handler.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

// The draws sit on the edges of the bands. From 1 to 5 the result is 4, or 3 once the rifle flag
// is set; 6 to 10 gives 3 and 11 to 40 gives 1. From 41 on it is 1 only with a video and off
// Windows, otherwise 0, and a draw of 0 gives 0.
TEST(BonusDraw, GivesByTheTable) {
    struct Case {
        int32_t r;
        bool windows, video, rifle;
        int32_t bonus;
    } cases[] = {
        {0, false, true, false, 0},   {1, false, true, false, 4},   {5, false, true, false, 4},
        {1, false, true, true, 3},    {5, true, false, true, 3},    {6, false, true, false, 3},
        {10, true, false, false, 3},  {11, true, false, false, 1},  {40, false, false, false, 1},
        {41, false, true, false, 1},  {41, false, false, false, 0}, {41, true, true, false, 0},
        {99, false, true, true, 1},   {99, true, true, false, 0},   {0, true, true, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bonusForDraw(c.r, c.windows, c.video, c.rifle), c.bonus)
            << "r " << c.r << (c.windows ? " windows" : " phone") << (c.video ? " video" : "") << (c.rifle ? " rifle" : "");
    shell::RootState root;
    // The word "Windows" decides, with or without "Desktop" before it: "Desktop Linux" does not
    // count.
    for (auto [platform, windows] : {std::pair{"Desktop Windows", true}, {"Windows", true}, {"Android", false},
                                     {"Desktop Linux", false}}) {
        root.platform = platform;
        EXPECT_EQ(onWindowsDesktop(root), windows) << platform;
    }
}

// A provider with videos that rewards when the test says so.
class VideoProvider : public shell::AdProviderAdapter {
public:
    void Init() override {
        // Both events go out inside Init, so a video is on offer without any ticks having to pass.
        dispatchEvent(INIT_SUCCESS);
        dispatchEvent(REWARDED_AVAILABLE);
    }
    // Showing only counts. The reward waits for reward(), so a test can place it after a second
    // tap or after the screen has been left.
    void ShowRewardedVideo() override { ++shows; }
    bool IsRewardedVideoAvailable() const override { return true; }
    void reward() { dispatchEvent(REWARDED_EARNED); }
    int shows = 0;
};

class BonusTest : public MissionTest {
protected:
    void startWithVideos(const char* platform = "Android") {
        start();
        root().platform = platform;
        root().adsHandler = std::make_shared<shell::AdsHandler>(provider);
        root().adsHandler->Init();
    }
    // Plays one won contract up to the Results screen. The draw is forced just before the wait in
    // which the bonus is drawn, and it is a fraction: 0.07 falls in the band from 6 to 10 of the
    // table above.
    void win(int32_t coins, int32_t xp, double draw) {
        enter("test_mission");
        root().coinsReward = coins;
        root().XPReward = xp;
        scenes::killTarget(*holder(), "T1");
        setup->end().checkResults(root());
        random().force(draw);
        ms(500);
        // A failed assert here leaves only this helper, and the calling test carries on.
        ASSERT_EQ(root().currentScene().name, "Results");
    }
    rt::DisplayObject& button() { return *root().getChildByName("doubleReward_btn"); }
    // Posts a real press and release at the button's centre, and the tick delivers them. The
    // button must be on the stage, since button() follows the pointer unchecked.
    void tapButton() {
        const rt::Rect b = button().bounds();
        host->runtime().post({rt::PointerInput::Kind::Press, b.x + b.width / 2, b.y + b.height / 2});
        host->runtime().post({rt::PointerInput::Kind::Release, b.x + b.width / 2, b.y + b.height / 2});
        host->tick(1);
    }
    std::shared_ptr<VideoProvider> provider = std::make_shared<VideoProvider>();
};

TEST_F(BonusTest, ChestsNeedThreeContractsAndTheFullRifleOnlyWhileItIsNotOwned) {
    shell::registerPopupClasses();  // the chest popups' holder
    start();
    auto chest = [this] {
        auto* holder = dynamic_cast<shell::BonusPopupHolder*>(root().getChildByName("bonusPopup_mc"));
        // A missing holder gets a text of its own, so it cannot be mistaken for a holder that is
        // there with nothing to show.
        return holder ? holder->bonusContent : std::string("<no holder>");
    };
    // One contract already counts as done, so the next win is the second. Its chest is drawn as
    // bonus 3 but not shown until a third win.
    root().totalProgress = 1;
    win(10, 10, 0.07);  // a parts chest drawn on the second won contract
    ms(1000);
    EXPECT_EQ(root().bonusPending, 3);
    EXPECT_EQ(chest(), "");
    win(10, 10, 0.03);  // the third: a full rifle
    ms(1000);
    EXPECT_EQ(root().bonusPending, 4);
    EXPECT_EQ(chest(), "bonus_chest_fullwpn");
    (*root().wpnObjectArray)[9]->owned = true;
    // The same draw as before, 0.03, gave the full rifle. Only the owned flag has changed, so the
    // flag alone turns the result into parts.
    win(10, 10, 0.03);  // owned, so parts
    ms(1000);
    EXPECT_EQ(root().bonusPending, 3);
    EXPECT_EQ(chest(), "bonus_chest_parts");
}

TEST_F(BonusTest, AVideoPaysTheShownAmountsOnceMoreSavesAndShowsThemDoubledInOrange) {
    startWithVideos();
    // A supporter's rewards are a fifth higher: 1000 coins show as 1200 and 100 XP as 120. The
    // video pays those raised amounts again, and the texts then read 2400 and 240.
    root().supporter = true;
    win(1000, 100, 0.5);
    ms(3000);
    ASSERT_TRUE(button().visible());
    // Read after the contract itself has been paid, so the differences below measure the doubling
    // alone.
    const int32_t money = root().money, xp = root().xp;
    const int before = saves;
    tapButton();
    tapButton();  // a second tap asks for nothing
    EXPECT_EQ(provider->shows, 1);
    provider->reward();
    EXPECT_EQ(root().money, money + 1200);
    EXPECT_EQ(root().xp, xp + 120);
    EXPECT_EQ(saves, before + 1);
    EXPECT_FALSE(button().visible());
    rt::TextField* coins = rewardText(root(), "ic_coins");
    EXPECT_EQ(coins->text(), "2400");
    EXPECT_EQ(rewardText(root(), "ic_xp")->text(), "240");
    EXPECT_EQ(coins->defaultTextFormat().color, 0xFF9900u);

    provider->reward();  // a later video, watched elsewhere
    EXPECT_EQ(root().money, money + 1200);
}

TEST_F(BonusTest, NoVideoButtonOnAWindowsDesktopOrWithoutAVideo) {
    startWithVideos("Desktop Windows");
    // A draw of 0.5 would give bonus 1 on Android with a video. On Windows it gives 0 although the
    // provider has one.
    win(10, 10, 0.5);
    ms(1000);
    EXPECT_EQ(root().bonusPending, 0);
    EXPECT_FALSE(button().visible());
    host.reset();
    start();  // the shipped provider has no video
    root().platform = "Android";
    // A draw of 0.2 gives bonus 1 even without a video, so here the button is hidden for want of a
    // video and not for want of a bonus.
    win(10, 10, 0.2);
    ms(1000);
    EXPECT_EQ(root().bonusPending, 1);
    EXPECT_FALSE(button().visible());
}

TEST_F(BonusTest, ARewardAfterTheScreenHasGonePaysAndTouchesNothing) {
    startWithVideos();
    win(100, 10, 0.5);
    ms(1000);
    // The video is asked for while Results is still up, and the reward comes only after the Game
    // scene has replaced it.
    tapButton();
    const rt::Rect b = root().getChildByName("goHome_btn")->bounds();
    host->runtime().post({rt::PointerInput::Kind::Press, b.x + b.width / 2, b.y + b.height / 2});
    host->runtime().post({rt::PointerInput::Kind::Release, b.x + b.width / 2, b.y + b.height / 2});
    host->tick(1);
    ASSERT_EQ(root().currentScene().name, "Game");
    const int32_t money = root().money;
    provider->reward();
    EXPECT_EQ(root().money, money);
    // The screen must take its listener with it when it goes; one left behind would act on a
    // screen that is no longer there.
    EXPECT_FALSE(root().adsHandler->hasEventListener(shell::AdsHandler::VIDEO_AD_REWARDED));
}

TEST_F(BonusTest, ADoublingThatCrossesALevelRewardsItOnceNowAndNotAgainNextMission) {
    startWithVideos();
    const auto level = static_cast<size_t>(root().getLevelfromXP(root().xp));
    const int32_t next = rt::toInt32((*root().xpPerLevelArray)[level + 1].toNumber());
    // Starts 30 XP short of the next level. The contract's 20 leave it 10 short, and the
    // doubling's 20 carry it 10 past.
    root().xp = next - 30;
    win(10, 20, 0.5);  // 20 XP stays below the level
    ms(1000);
    EXPECT_FALSE(root().presentLevelUpPending);
    const int32_t gold = root().gold;
    const int32_t xpBefore = root().xpBeforeMission;
    tapButton();
    provider->reward();  // 20 more crosses it
    EXPECT_EQ(root().getLevelfromXP(root().xp), static_cast<int32_t>(level) + 1);
    EXPECT_EQ(root().gold, gold + 2);
    EXPECT_EQ(root().popupContent, "levelUp");
    // The doubling rewards the level itself and leaves the XP noted before the mission as it was.
    EXPECT_EQ(root().xpBeforeMission, xpBefore);

    // If this contract compared against the XP from before the doubling, the same level would pay
    // its 2 gold a second time.
    win(10, 1, 0.99);  // the next won contract checks from the doubled XP
    ms(1000);
    EXPECT_EQ(root().gold, gold + 2);
}

}  // namespace
}  // namespace mission::testing
