// The mission board on the city map: what it shows for a dealer's progress and level, browsing,
// the level-up, the warnings, the start and its refusals, and the slide.
#include <cmath>

#include "hub/mission_board.h"
#include "shell/records/dealer_handler.h"
#include "tests/hub/hub_fixture.h"

namespace hub::testing {
namespace {

// Exercises the mission board on the real city map, with doubles for the mission flow, events and
// story. openOn() builds a new host and root, writes the dealer's progress and level, opens the
// board and waits for it to slide in; the tests then compare its texts and frames with the reward
// and difficulty fields on the root. The state has to be written before goDealer(), which picks
// the contract from it. A root reference from an earlier openOn() is stale after the next one,
// while the recorder and the diagnostics last for the whole test. The arrows are called directly,
// whereas start, level-up and closing go through taps.
class MissionBoardTest : public HubTest {
protected:
    // The map with the dealer's progress and level, and the board opened on that dealer.
    HubRoot& openOn(int32_t dealer, int32_t progress, int32_t level = 1) {
        HubRoot& r = onMap(20);
        (*r.dprogressArray)[static_cast<size_t>(dealer)] = rt::Value(progress);
        // A level is written only for dealers 0 to 2; for dealer 4 the level argument has no
        // effect.
        if (dealer <= 2) {
            (*r.dealer_levels)[static_cast<size_t>(dealer)] = rt::Value(level);
            // Runs once for each level above the first, so level 3 applies the update twice and
            // level 1 not at all. Setting the level number alone would leave the contracts with
            // their first-level attributes.
            for (int32_t l = 1; l < level; ++l) r.dealersObject->updateMissionAttributes(dealer);
        }
        hub->goDealer(r, dealer);
        // Longer than the half second the slide takes, so the board stands still at its open place
        // before a test taps one of its buttons.
        ms(600);  // the slide
        return r;
    }
    void left() { hub->cityMap(root()).board().switchMissionLeft(root()); }
    void right() { hub->cityMap(root()).board().switchMissionRight(root()); }
    // The ordinary contract page has no label and gives an empty string, which is how the tests
    // tell it from "levelUp".
    std::string page() { return board().currentFrameLabel(); }
};

// Progress counts finished contracts, so the board opens on progress + 1: 5 done gives "6/23". At
// 23 or beyond there is no next one, and the level decides: below 3 the level-up page shows, at 3
// the last contract comes up as a replay. Dealer 4 has a single contract, whose replay pays 1800 /
// 5 = 360 coins and 165 / 5 = 33 XP.
TEST_F(MissionBoardTest, OpensOnTheDealersNextContractAndBrowsesTheDoneOnesAtAFifth) {
    struct Case {
        int32_t dealer, progress, level;
        const char* number;  // "" for the level-up page
        int32_t coins;
        const char* xp;
        bool replay;
    } cases[] = {
        {0, 0, 1, "1/23", 150, "80 XP", false},
        {0, 5, 1, "6/23", 880, "135 XP", false},
        {0, 23, 1, "", 0, "", false},
        {0, 30, 1, "", 0, "", false},
        {0, 23, 3, "23/23", 2208, "128 XP", true},  // every contract done at the top level: the last, at a fifth
        {0, 30, 3, "23/23", 2208, "128 XP", true},
        {4, 0, 1, "1/1", 1800, "165 XP", false},
        {4, 1, 1, "1/1", 360, "33 XP", true},  // never a level-up page
        {4, 2, 1, "1/1", 360, "33 XP", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dealer) + ", " + std::to_string(c.progress) + ", " + std::to_string(c.level));
        HubRoot& r = openOn(c.dealer, c.progress, c.level);
        // An empty number marks the level-up rows. Their coin and XP columns are placeholders, so
        // the loop moves on before comparing them.
        if (*c.number == 0) {
            EXPECT_EQ(page(), "levelUp");
            EXPECT_EQ(boardText("mNumber_txt"), "COMPLETED");
            continue;
        }
        EXPECT_EQ(page(), "");
        EXPECT_EQ(boardText("mNumber_txt"), c.number);
        EXPECT_EQ(r.coinsReward, c.coins);
        EXPECT_EQ(boardText("coins_txt"), std::to_string(c.coins));
        EXPECT_EQ(boardText("xp_txt"), c.xp);
        EXPECT_EQ(r.missionCompletedBefore, c.replay);
    }
}

// Each walk presses more often than there are contracts to visit, to show that both ends hold.
// From contract 6, five presses reach the first and the sixth changes nothing; going back, five of
// the eight presses are enough. With all 23 done at level 1 the level-up page is one more stop on
// the right, which the top level does not have.
TEST_F(MissionBoardTest, TheArrowsWalkBetweenTheFirstContractAndTheProgressOnly) {
    HubRoot& r = openOn(0, 0);
    left();
    right();
    EXPECT_EQ(boardText("mNumber_txt"), "1/23");
    EXPECT_EQ(r.coinsReward, 150);

    openOn(0, 5);
    for (int i = 0; i < 6; ++i) left();
    EXPECT_EQ(boardText("mNumber_txt"), "1/23");
    // Goes through root() because the second openOn() replaced the root that r refers to.
    EXPECT_EQ(root().coinsReward, 30);  // a fifth of 150
    for (int i = 0; i < 8; ++i) right();
    EXPECT_EQ(boardText("mNumber_txt"), "6/23");
    EXPECT_EQ(root().coinsReward, 880);

    openOn(0, 23);
    left();
    EXPECT_EQ(boardText("mNumber_txt"), "23/23");
    right();
    EXPECT_EQ(page(), "levelUp");

    openOn(0, 23, 3);
    right();
    EXPECT_EQ(boardText("mNumber_txt"), "23/23");
}

// With 22 done the board opens on contract 23, so one step left lands on a finished one. 158 / 5
// is 31.6, which pays 31; rounding to the nearest would give 32.
TEST_F(MissionBoardTest, AReplayPaysAFifthCutToAWholeNumber) {
    HubRoot& r = openOn(0, 22);
    left();  // contract 22, worth 158 XP
    EXPECT_EQ(boardText("mNumber_txt"), "22/23");
    EXPECT_EQ(r.XPReward, 31);
    EXPECT_EQ(boardText("xp_txt"), "31 XP");
}

// Levelling up moves dealer 0 to level 2, sets the progress back to 0 and returns the board to the
// first contract with doubled rewards: 150 coins become 300, 80 XP become 160. The level icons on
// the board and on the map pin both have to follow.
TEST_F(MissionBoardTest, LetsGoRaisesTheLevelOnceAllContractsAreDoneAndNothingElse) {
    HubRoot& r = openOn(0, 23);
    tapOn(clip(board(), "go_btn"));
    EXPECT_EQ((*r.dealer_levels)[0].toNumber(), 2);
    EXPECT_EQ((*r.dprogressArray)[0].toNumber(), 0);
    EXPECT_EQ(boardText("mNumber_txt"), "1/23");
    EXPECT_EQ(r.coinsReward, 300);
    EXPECT_EQ(boardText("xp_txt"), "160 XP");
    EXPECT_EQ(clip(board(), "ic_dealer_level").currentFrame(), 2);
    EXPECT_EQ(clip(clip(r, "dealer1_btn"), "level_mc").currentFrame(), 2);

    // Not all done, the top level, no list: nothing changes, each logged.
    struct Refused {
        int32_t dealer, progress, level;
    } refused[] = {{0, 5, 1}, {0, 23, 3}, {4, 1, 1}, {3, 0, 1}};
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.dealer);
        // Dealer 3 has no contract list to open, so that row opens the board on dealer 0 and names
        // dealer 3 only in the level-up call below.
        openOn(c.dealer <= 2 || c.dealer == 4 ? c.dealer : 0, c.progress, c.level);
        // The diagnostics are shared by all rows of the table, so each refusal is measured against
        // the count just before its call.
        const size_t logged = diag.countContaining("cannot level up");
        const rt::List levels = *root().dealer_levels, progress = *root().dprogressArray;
        hub->nextDealerLevel(root(), c.dealer);
        EXPECT_EQ(*root().dealer_levels, levels);
        EXPECT_EQ(*root().dprogressArray, progress);
        EXPECT_EQ(diag.countContaining("cannot level up"), logged + 1);
    }
}

// The expected percentages equal the distance over twice the rifle's stat. At distance 5, power 5
// gives 5 / 10 = 50 and stability 4 gives 5 / 8 = 62.5, both "medium"; at distance 8 they are 80
// and 100, both "hard". Zoom has the same stat as stability here, so one column serves both.
TEST_F(MissionBoardTest, TheWarningsCompareTheDistanceWithTheRiflesStats) {
    HubRoot& r = onMap();
    r.wpn_power = 5;
    r.wpn_stability = 4;
    r.wpn_maxZoom = 4;
    hub->goDealer(r, 0);
    struct Case {
        int32_t distance;
        double power, stability;
        const char* powerState;
        const char* otherState;
    } cases[] = {{0, 0, 0, "easy", "easy"},
                 {2, 20, 25, "easy", "easy"},
                 {5, 50, 62.5, "medium", "medium"},
                 {8, 80, 100, "hard", "hard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Written after goDealer() so that the row's distance is compared, not that of the
        // contract the board opened on.
        r.missionDistance = c.distance;
        MissionBoard::calcAndShowWarnings(r);
        EXPECT_DOUBLE_EQ(r.powerDifficultyPercent, c.power);
        EXPECT_DOUBLE_EQ(r.stabilityDifficultyPercent, c.stability);
        EXPECT_DOUBLE_EQ(r.zoomDifficultyPercent, c.stability);
        EXPECT_EQ(clip(board(), "ic_warning_distance").currentFrameLabel(), c.powerState);
        EXPECT_EQ(clip(board(), "ic_warning_stability").currentFrameLabel(), c.otherState);
        EXPECT_EQ(clip(board(), "ic_warning_zoom").currentFrameLabel(), c.otherState);
    }
    // Stands after the loop and so sees the last row, distance 8, where the zoom warning is
    // "hard".
    EXPECT_EQ(clip(clip(board(), "ic_warning_zoom"), "anim_triangle").currentFrame(), 2);
}

// Having exactly the cost is enough: 1 energy for a cost of 1 starts the mission and leaves 0. One
// short, as with 1 energy against a cost of 2, takes nothing, keeps the root on the map and opens
// the refill popup.
TEST_F(MissionBoardTest, StartTakesTheEnergyAndGoesToTheMissionOrOpensTheRefill) {
    struct Case {
        int32_t dealer, energy;  // the cost is 1 for dealer 0's first contract, 2 for dealer 4's
        const char* label;       // where the root goes
        int32_t energyLeft;
    } cases[] = {
        {0, 1, "loadMission", 0},
        {4, 2, "", 0},  // "SpecMissions" frame 1 has no label
        {0, 0, "worldMap", 0},
        {4, 1, "worldMap", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealer);
        HubRoot& r = openOn(c.dealer, 0);
        shell::economy::setEnergy(r, c.energy, "test");
        // The recorder outlives each row's root, so it is emptied to keep an earlier start out of
        // the counts below.
        rec.lines.clear();
        tapOn(clip(board(), "startMission_btn"));
        EXPECT_EQ(shell::economy::energy(r), c.energyLeft);
        EXPECT_EQ(r.currentLabel(), c.label);
        if (c.dealer == 0 && c.energy > 0) {
            EXPECT_EQ(rec.count("71:loadMission bar_mission"), 1u);
            EXPECT_EQ(r.events.back(), "event mission start 000_bar_mission");
        }
        if (c.dealer == 4 && c.energy == 2) {
            EXPECT_EQ(r.currentScene().name, "SpecMissions");
            EXPECT_EQ(rec.count("72:titleCard"), 1u);
        }
        // A start costs at least 1, so unchanged energy identifies the refused rows.
        if (c.energyLeft == c.energy) {
            EXPECT_EQ(r.popupContent.value_or(""), "refillEnergy");
            EXPECT_EQ(r.genericPopupValue, 1);
        } else {
            EXPECT_EQ(hub->cityMap(root()).ownedCount(), 0u) << "the map was cleaned up";
        }
    }
}

// The scene lookup has to come before the payment: with 5 energy the player could afford this
// contract, yet all 5 remain and the root stays on the map.
TEST_F(MissionBoardTest, NoSceneForTheLabelTakesNothing) {
    HubRoot& r = openOn(0, 2);  // "jetpack_mission" has no scene in the double
    shell::economy::setEnergy(r, 5, "test");
    tapOn(clip(board(), "startMission_btn"));
    EXPECT_EQ(shell::economy::energy(r), 5);
    EXPECT_EQ(r.currentLabel(), "worldMap");
    EXPECT_EQ(diag.countContaining("no scene for mission label \"jetpack_mission\""), 1u);

    // A dealer id with no list, or no contract at the index: the selected mission stays.
    const std::string label = r.missionLabel.value_or("");
    hub->viewMission(r, 7, 0);
    hub->viewMission(r, 3, 0);
    EXPECT_EQ(r.missionLabel.value_or(""), label);
    EXPECT_EQ(diag.countContaining("no contract list"), 2u);
    // Set by hand to a dealer without a list, to reach the arrows' own refusal, which logs a
    // different message from viewMission().
    r.dealerID = 3;
    left();
    EXPECT_EQ(diag.countContaining("the arrows browse no list"), 1u);
}

// The slide lasts 0.5 s and slows towards its end. Halfway through, the cubic ease has covered 1 -
// 0.5^3 = 0.875 of the way, which is the factor checked after 0.25 s. The open position depends on
// both the screen's shape and, on a tall one, the stage orientation.
TEST_F(MissionBoardTest, TheBoardSlidesInWithACubicEaseAndTheClickAreaClosesIt) {
    struct Case {
        bool tall;
        const char* orientation;
        double open;
    } cases[] = {{false, "default", 1136}, {true, "default", 1252}, {true, "flipped", 1208}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        ProbeOptions options;
        options.tallScreen = c.tall;
        HubRoot& r = onMap(0, options);
        r.stageOrientation = c.orientation;
        const double closed = board().x();
        EXPECT_EQ(closed, board::kClosedX);
        hub->cityMap(root()).board().animateInfoBoard(r);
        // The tweens are advanced directly instead of by ticks, which makes the elapsed time
        // exactly a quarter second.
        host->runtime().tweens().advance(0.25);
        EXPECT_NEAR(board().x(), closed + 0.875 * (c.open - closed), 1e-6);
        host->runtime().tweens().advance(0.25);
        EXPECT_DOUBLE_EQ(board().x(), c.open);
    }
    // Cleared so that the comparison at the end proves that closing plays one sound and no other.
    root().sounds.clear();
    tap(20, 620);  // the map beside the board
    host->runtime().tweens().advance(0.5);
    EXPECT_DOUBLE_EQ(board().x(), board::kClosedX);
    EXPECT_EQ(root().sounds, std::vector<std::string>{"generalBackButton"});
}

}  // namespace
}  // namespace hub::testing
