// The wanted button with the real events: the board's wanted page from the draw, the same contract
// on every tap until a win, a new draw after one, the range button that starts nothing, and no
// board without a drawn place.
#include <cmath>

#include "events/events_services.h"
#include "hub/game_entry.h"
#include "shell/root_state/wanted_records.h"
#include "tests/hub/hub_fixture.h"

namespace hub::testing {
namespace {

class WantedBoardTest : public HubTest {
protected:
    // On the map with the wanted button, the real events in their slot and a contract drawn.
    HubRoot& withContract() {
        HubRoot& r = onMap(3);
        r.setNeighbours({sniping, hub, store, real, story});
        real->setWantedSceneTables(r);
        r.wantedSceneLoadedUp = false;
        drawWantedContract(r);
        return r;
    }
    void tapWanted() {
        hub->goWantedMission(root());
        host->tick();
    }
    std::shared_ptr<events::Events> real = std::make_shared<events::Events>();
};

TEST_F(WantedBoardTest, TheBoardShowsTheDrawnTargetAndItsContract) {
    HubRoot& r = withContract();
    tapWanted();
    EXPECT_EQ(board().currentFrameLabel(), "wanted_board");
    EXPECT_EQ(boardText("mNumber_txt"), "WANTED #1");
    EXPECT_EQ(boardText("mdescription_txt"), *r.wantedDescription);
    EXPECT_EQ(boardText("mEnergyCost_txt"), "1");
    const shell::WantedPlacement& target = *r.posArray->front();
    EXPECT_EQ(clip(board(), "hat").currentFrame(), *target.hatID);
    EXPECT_EQ(clip(board(), "face").currentFrame(), *target.faceID);
    EXPECT_EQ(r.missionLabel, "wanted_mission");
    EXPECT_EQ(r.coinsReward, 300 + r.randomizerForRewardsCoins);
}

TEST_F(WantedBoardTest, TheContractStaysUntilAWinAndTheNextEntryDrawsAnew) {
    HubRoot& r = withContract();
    random().force(0);
    tapWanted();
    const auto first = std::make_tuple(r.missionDistance, r.coinsReward, r.XPReward, *r.missionDescription);
    const auto target = r.posArray->front();
    EXPECT_EQ(r.randomNrForWindDirection, 1);
    random().force(0.5);
    tapWanted();
    EXPECT_EQ(std::make_tuple(r.missionDistance, r.coinsReward, r.XPReward, *r.missionDescription), first);
    EXPECT_EQ(r.randomNrForWindDirection, 51);
    // A later entry with the contract pending keeps it.
    gameEntry(r);
    EXPECT_EQ(r.posArray->front(), target);
    EXPECT_EQ(*r.wantedDescription, std::get<3>(first));
    // After a win the entry draws again.
    r.wantedSceneLoadedUp = false;
    gameEntry(r);
    EXPECT_TRUE(r.wantedSceneLoadedUp);
    size_t marked = 0;
    for (const auto& p : (*r.wantedScenesArray)[static_cast<size_t>(r.MNR)]->posArray) marked += p->isTarget;
    EXPECT_EQ(marked, 1u);
}

TEST_F(WantedBoardTest, RangeShowsItsPageAndStartsNothing) {
    HubRoot& r = withContract();
    const auto label = r.missionLabel;
    real->goRange(r);
    host->tick();
    EXPECT_EQ(board().currentFrameLabel(), "shootingRange");
    EXPECT_EQ(r.missionLabel, label);
    EXPECT_EQ(rec.count("79:loadMission wanted_mission") + rec.count("78:loadMission wanted_mission"), 0u);
}

TEST_F(WantedBoardTest, NoDrawnPlaceOpensNoBoard) {
    HubRoot& r = withContract();
    r.posArray->clear();
    const double x = board().x();
    tapWanted();
    EXPECT_EQ(board().x(), x);
    EXPECT_EQ(diag.countContaining("no wanted contract drawn"), 1u);
}

}  // namespace
}  // namespace hub::testing

namespace hub::testing {
namespace {

// The entry's own draws over many seeded entries: each scene a third, the cut 1.2 with chance 0.6
// and spread evenly below it.
TEST_F(HubTest, TheDrawsSceneAndCutFollowTheirDistributions) {
    HubRoot& r = atSafehouse();
    r.wantedScenesArray = std::make_shared<std::vector<std::shared_ptr<shell::WantedScene>>>(3);
    constexpr int kDraws = 60000;
    int scenes[3] = {0, 0, 0}, capped = 0, low = 0;
    for (int i = 0; i < kDraws; ++i) {
        drawWantedContract(r);
        ++scenes[static_cast<int>(r.MNR)];
        capped += r.randomPercentageCut == 1.2;
        low += r.randomPercentageCut < 1.0;  // half of the spread part
    }
    auto near = [](int hits, double p) { return std::abs(hits - kDraws * p) < 5 * std::sqrt(kDraws * p * (1 - p)) + 1; };
    for (int s : scenes) EXPECT_TRUE(near(s, 1.0 / 3)) << s;
    EXPECT_TRUE(near(capped, 0.6)) << capped;
    EXPECT_TRUE(near(low, 0.2)) << low;
}

}  // namespace
}  // namespace hub::testing
