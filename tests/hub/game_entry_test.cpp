// The entry of scene "Game" and the safehouse arrival: which request wins, the wanted draw and what
// it keeps, and the arrival's steps in their order with their bobs.
#include "hub/game_entry.h"
#include "tests/hub/hub_fixture.h"

namespace hub::testing {
namespace {

class GameEntryTest : public HubTest {
protected:
    // Three scene tables to draw from; the events build their contents, so here they stay empty.
    static void tables(GameRoot& root, size_t n = 3) {
        root.wantedScenesArray = std::make_shared<std::vector<std::shared_ptr<shell::WantedScene>>>();
        for (size_t i = 0; i < n; ++i) root.wantedScenesArray->push_back(nullptr);
    }
};

TEST_F(GameEntryTest, ADueCutsceneWinsOverTheFirstContractAndTheLaterStepsStillRun) {
    story->firstContract = true;
    HubRoot& r = startBeforeGame();  // the intro not yet played
    tables(r);
    host->tick(2);
    EXPECT_EQ(r.currentLabel(), "cutscene_intro");
    EXPECT_EQ(rec.count("71:loadMission bar_mission") + rec.count("78:loadMission bar_mission"), 0u);
    EXPECT_EQ(r.coins_cap_min, 300);
    EXPECT_EQ(r.coins_cap_max, 3000);
    EXPECT_EQ(r.XP_cap_min, 50);
    EXPECT_EQ(r.XP_cap_max, 200);
    ASSERT_TRUE(r.wantedDescrArray_lastSeenAt && r.wantedDescrArray_crimes);
    EXPECT_EQ(r.wantedDescrArray_lastSeenAt->size(), 37u);
    EXPECT_EQ(r.wantedDescrArray_crimes->size(), 18u);
    EXPECT_EQ(r.wantedDescrArray_lastSeenAt->front().toText(), r.getString("l411"));
    EXPECT_EQ(r.wantedDescrArray_crimes->back().toText(), r.getString("l465"));
    EXPECT_TRUE(r.wantedSceneLoadedUp);
}

TEST_F(GameEntryTest, TheDrawCutsItsFactorAndAPendingDrawKeepsItsRandomizers) {
    struct Case {
        double scene, cut;
        double mnr, factor;
    } cases[] = {{0, 0, 0, 0.8}, {0.5, 0.25, 1, 1.05}, {0.7, 0.4, 2, 1.2}, {0.9999, 0.5, 2, 1.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        HubRoot& r = startBeforeGame();
        introSeen(r);
        tables(r);
        random().force({c.scene, c.cut});
        host->tick(2);
        EXPECT_EQ(r.MNR, c.mnr);
        EXPECT_DOUBLE_EQ(r.randomPercentageCut, c.factor);
    }
    // Back home from a lost wanted contract: the same contract, the same randomizers.
    const int32_t coins = root().randomizerForRewardsCoins;
    rec.lines.clear();
    root().gotoAndPlay(1, "Game");
    EXPECT_EQ(root().randomizerForRewardsCoins, coins);
    EXPECT_EQ(rec.count("66:randomizeRewards"), 0u);
    // After a won one, a new draw.
    host->tick(2);
    rec.lines.clear();
    root().wantedSceneLoadedUp = false;
    root().gotoAndPlay(1, "Game");
    EXPECT_EQ(rec.lines, (shell::testing::Trace{"66:checkTutorialGuides", "66:setupWantedTargets", "66:generateLooksWantedMissions",
                                                 "66:generateWantedDescription", "66:randomizeRewards"}));
    EXPECT_NE(root().randomizerForRewardsCoins, coins);
}

TEST_F(GameEntryTest, WithoutASceneTableNoContractIsDrawn) {
    HubRoot& r = atSafehouse();
    EXPECT_FALSE(r.wantedSceneLoadedUp);
    EXPECT_EQ(diag.countContaining("wanted draw: no wanted scene table"), 1u);
    EXPECT_EQ(rec.count("66:setupWantedTargets"), 0u);
}

TEST_F(GameEntryTest, TheArrivalRunsItsStepsInOrder) {
    std::vector<std::string> steps;
    hub->arrivalTrace = [&steps](std::string_view s) { steps.emplace_back(s); };
    HubRoot& r = atSafehouse();
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "latency start", "missionCompletedBefore", "counters", "playCitySounds", "calcWeaponStatsCity",
                         "updateCheck", "check4thJulyAndPopup", "dailyBonus", "specialOffers", "checkRatingPrompt",
                         "setSafehouseButtons", "animateBtn_apartment", "tallLayout", "androidLayout", "debugButton",
                         "latency finish"}));
    EXPECT_FALSE(r.missionCompletedBefore);
    EXPECT_EQ(r.noticeAsk1, 5);
    EXPECT_EQ(r.noticeAsk2, 20);
    EXPECT_FALSE(r.startupScreen);
    EXPECT_EQ(text(clip(r, "btn_citymap"), "txt"), "CITY VIEW");
    EXPECT_EQ(rec.count("67:updateCheck"), 1u);
}

TEST_F(GameEntryTest, EachArrivalBobsFreshButtonsFromWhereTheyStand) {
    HubRoot& r = atSafehouse();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        const double placed = child("btn_weapon").y();
        ms(40);  // the delay's draws were below a second; wait it out with the climb
        ms(1000);
        const double top = child("btn_weapon").y();
        EXPECT_LT(top, placed);
        EXPECT_GE(top, placed - 3 - 1e-9);
        ms(2000);  // one way and back again
        EXPECT_NEAR(child("btn_weapon").y(), top, 3);
        r.goCity();
        EXPECT_EQ(hub->safehouseScreen(root()).ownedCount(), 0u);
        forceArrivalDraws();
        tapOn(child("btn_safehouse"));
        ASSERT_EQ(r.currentLabel(), "safehouse");
    }
    // The forced draws: no delay, so the climb starts at once from the placed y.
    const double placed = child("btn_citymap").y();
    ms(1000);
    EXPECT_NEAR(child("btn_citymap").y(), placed - 3, 0.05);
    ms(1000);
    EXPECT_NEAR(child("btn_citymap").y(), placed, 0.05);
}

}  // namespace
}  // namespace hub::testing
