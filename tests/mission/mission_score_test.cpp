// The score: the tally over the scene's people, the eight weighted rows and their placing, the
// count of the total, a lost contract's rows, the label the score is kept under.
#include <gtest/gtest.h>

#include "mission/mission_score.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

TEST(ScoreCount, StepsByThousandsHundredsTensFivesAndOnes) {
    std::vector<int32_t> shown;
    // scoreStep takes what is left, not the total, and a step of 0 ends the loop. From 2540 the 10
    // left goes as 5 and 5, which is why 2545 appears.
    for (int32_t ui = 0, step; (step = scoreStep(2550 - ui)) > 0;) shown.push_back(ui += step);
    EXPECT_EQ(shown, (std::vector<int32_t>{1000, 2000, 2100, 2200, 2300, 2400, 2500, 2510, 2520, 2530, 2540, 2545,
                                           2550}));
    // Nothing left, or less than nothing, must give 0, or a count driven by these steps would not
    // stop.
    EXPECT_EQ(scoreStep(0), 0);
    EXPECT_EQ(scoreStep(-40), 0);
}

TEST(ScoreAmounts, CountsAndRatios) {
    EXPECT_EQ(amountText(3, false), "x3");
    EXPECT_EQ(amountText(2.0 / 3, true), "67%");
    // Half a percent rounds up to 1%, and the next line's ratio above 1 is held at 100%.
    EXPECT_EQ(amountText(0.005, true), "1%");
    EXPECT_EQ(amountText(1.5, true), "100%");
    EXPECT_EQ(amountText(0, true), "0%");
}

// A root with the game's weights and a finished contract's counts.
shell::RootState scored(bool won, int32_t targets, int32_t witnesses, int32_t accidents, int32_t fired, int32_t hit,
                        int32_t hard = 0, int32_t health = 0) {
    // The result and the counts are independent here: a lost contract can carry a kill, which the
    // loss case relies on. The weights are round so that the sums can be checked by hand.
    shell::RootState r;
    r.targetsKilled_multiplier = 1000;
    r.witnessesKilled_multiplier = 500;
    r.accidentsCaused_multiplier = 500;
    r.accuracy_multiplier = 1000;
    r.runningKillBonus_multiplier = 1000;
    r.movingKillBonus_multiplier = 500;
    r.hardMissionBonus_multiplier = 1000;
    r.healthLeftBonus_multiplier = 300;
    r.missionResult = won ? "success" : "fail";
    r.targetsKilled = targets;
    r.witnessesKilled = witnesses;
    r.accidentsCaused = accidents;
    r.shotsFired = fired;
    r.shotsHit = hit;
    r.hardMissionBonus = hard;
    r.health = health;
    return r;
}

TEST(MissionScore, ScoresByTheTable) {
    // One target and 1 hit in 1 shot make 1000 + 1000 = 2000. 2 hits in 3 shots give 666, cut and
    // not rounded. Two witnesses by one bullet make 2 x 500 plus an accuracy held at 1000. Health
    // of 3 adds 900 and an eighth row; health of -2 takes 600 off the 2000 but gets no row.
    struct Case {
        const char* what;
        shell::RootState root;
        int32_t score, accuracyScore;
        size_t rows;
    } cases[] = {
        {"one shot, the target", scored(true, 1, 0, 0, 1, 1), 2000, 1000, 7},
        {"the same, hard", scored(true, 1, 0, 0, 1, 1, 1), 3000, 1000, 7},
        {"2 hits in 3 shots", scored(true, 0, 0, 0, 3, 2), 666, 666, 7},
        {"one bullet, two witnesses", scored(true, 0, 2, 0, 1, 2), 2000, 1000, 7},
        {"no shot fired", scored(true, 1, 0, 0, 0, 0), 1000, 0, 7},
        {"health left", scored(true, 1, 0, 0, 1, 1, 0, 3), 2900, 1000, 8},
        {"health below 0: no row, in the sum", scored(true, 1, 0, 0, 1, 1, 0, -2), 1400, 1000, 7},
        {"a loss scores 0, hard 0 / 0", scored(false, 1, 1, 0, 1, 1, 1), 0, 1000, 7},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // scoreMission writes the scores into the root it is given as well as returning the rows,
        // so the cases are looped over by non-const reference.
        const std::vector<ScoreRow> rows = scoreMission(c.root);
        EXPECT_EQ(c.root.missionScore, c.score);
        EXPECT_EQ(c.root.accuracy_score, c.accuracyScore);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_TRUE(rows[3].ratio);
        // A loss empties the hard mission row, amount and score, and makes the total 0, but the
        // kill's own 1000 stays in its field.
        if (c.root.missionResult == "fail") {
            EXPECT_EQ(rows[6].amount, 0);
            EXPECT_EQ(rows[6].score, 0);
            EXPECT_EQ(c.root.targetsKilled_score, 1000);  // the rows keep their scores
        }
    }
    // With no shots the ratio would be 0 / 0; the row must read 0%, not a NaN.
    shell::RootState none = scored(true, 0, 0, 0, 0, 0);
    EXPECT_EQ(amountText(scoreMission(none)[3].amount, true), "0%");
}

TEST(MissionScore, KeepsTheScoreUnderTheLabelWithTheDealersLevelAboveOne) {
    shell::RootState r;
    r.missionLabel = "bar_mission";
    // dealerID indexes this list. Dealer 1 has level 2, so the label gets "2"; level 1 adds
    // nothing, and dealer 7, past the end, gets the plain label.
    r.dealer_levels = rt::List{rt::Value(1), rt::Value(2), rt::Value(3)};
    for (auto [dealer, want] : {std::pair{0, "bar_mission"}, {1, "bar_mission2"}, {2, "bar_mission3"}, {7, "bar_mission"}}) {
        r.dealerID = dealer;
        EXPECT_EQ(scoreLabel(r), want) << dealer;
    }
}

class ScoreTest : public MissionTest {};

TEST_F(ScoreTest, TheTallyCountsTargetsWitnessesAndOneAccidentButNoAlliesOrInnocents) {
    start();
    enter("test_mission");
    // Overwrites the role and both death marks, so the tally depends on these lines and not on the
    // roles the scene gave.
    auto set = [&](const char* name, const char* role, bool shot, bool accident) {
        editTarget(root(), name, "test", [&](TargetRecord& r) {
            r.targetType = role;
            r.isDead = shot;
            r.isDead2 = accident;
        });
    };
    set("T1", "witness", false, true);
    set("T2", "witness", true, false);
    set("T3", "ally", true, false);
    set("T4", "innocent", false, true);
    set("T5", "target", true, false);
    // T1 counts twice, as a witness and as the accident; T2 is the second witness and T5 the
    // target. T3 and T4 add nothing, not even T4's accident.
    calcExtraScoreStats(root());
    EXPECT_EQ(root().witnessesKilled, 2);
    EXPECT_EQ(root().accidentsCaused, 1);
    EXPECT_EQ(root().targetsKilled, 1);
}

TEST_F(ScoreTest, AWinListsItsRowsAndCountsTheTotalUpALossListsThemAndCountsNothing) {
    start();
    root().totalScore = 700;
    enter("test_mission");
    root().shotsFired = 1;
    root().shotsHit = 1;
    scenes::killTarget(*holder(), "T1");
    setup->end().checkResults(root());
    ms(500);
    EXPECT_EQ(root().missionScore, 2000);
    // The 700 from before plus this contract's 2000.
    EXPECT_EQ(root().totalScore, 2700);
    ASSERT_EQ(root().scoreUI_mc_array->size(), 7u);
    for (size_t row = 0; row < 7; ++row) EXPECT_EQ((*root().scoreUI_mc_array)[row]->y(), 197 + 30.0 * row);
    ms(1000);
    auto* rowAccidents = (*root().scoreUI_mc_array)[2].get();
    auto* rowTargets = (*root().scoreUI_mc_array)[0].get();
    // A row whose count is 0 ends at half alpha, one with a count at full. The alphas are read a
    // second later, after the rows have appeared.
    EXPECT_DOUBLE_EQ(rowAccidents->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(rowTargets->alpha(), 1);
    auto text = [](rt::Clip* row, const char* name) {
        return dynamic_cast<rt::TextField*>(row->getChildByName(name))->text();
    };
    EXPECT_EQ(text(rowTargets, "txt1"), "TARGETS KILLED:");
    EXPECT_EQ(text(rowTargets, "txt2"), "x1");
    EXPECT_EQ(text(rowTargets, "txt3"), "1000");
    EXPECT_EQ(text((*root().scoreUI_mc_array)[3].get(), "txt2"), "100%");
    EXPECT_EQ(dynamic_cast<rt::TextField*>(root().getChildByName("score_txt"))->text(), "2000");

    enter("test_mission");
    // Killing T3 instead of T1 loses the contract.
    scenes::killTarget(*holder(), "T3");
    setup->end().checkResults(root());
    ms(500);
    EXPECT_EQ(root().missionScore, 0);
    EXPECT_EQ(root().totalScore, 2700);
    EXPECT_EQ(root().scoreUI_mc_array->size(), 7u);
    // Read now and again a second later, since a count that started late would still show 0 here.
    EXPECT_EQ(root().score_ui, 0);
    ms(1000);
    EXPECT_EQ(root().score_ui, 0);
}

}  // namespace
}  // namespace mission::testing
