// Dealer 1's contracts won and lost headless on the default seed: shots on a head box or on empty
// sky at given times, and the result the checks set, with its time from the ignition (within a
// tick either way of 20 ms); then what single scenes do on the way (flights, ducks, the kite's and
// the drone's tweens, the moving kill, the turbine's wing).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/scenes/dealer1/dealer1_fixture.h"

namespace scenes::dealer1::testing {
namespace {

// Plays contracts on the fixture's clock, in milliseconds from the ignition, and reads what came
// of them. The table test fires each case's shots at their times, then waits for the result and
// compares its value and time. The single-scene tests use the same steps to reach a chosen moment,
// often just before and just after an expected event, and there look at records, clips and tweens.
struct ContractCase {
    const char* name;
    const char* label;
    const char* shots;  // "T1@1000 T2@2000", "miss@1000" (empty sky), "" (no shot)
    const char* result;
    int ms;
};

// Most times follow from the shot: backdoorBLost misses at 14000 and fails 5 s later at 19000,
// while balconyWon hits at 1000 and succeeds 3 s later at 4000. In the circular saw scene a second
// shot one second after the first moves the success from 7840 to 8840. With no shot at all,
// lawnmowingLost ends at 41000, 5 s after the mower's crossing of 36 s.
const ContractCase kContracts[] = {
    {"taichiWon", "taichi_mission", "T1@1000", "success", 6000},
    {"taichiLost", "taichi_mission", "miss@1000", "fail", 6000},
    {"djWon", "dj_mission", "T1@1000", "success", 6000},
    {"djLost", "dj_mission", "miss@1000", "fail", 6000},
    {"circularSawWon", "circularSaw_mission", "T1@1000", "success", 7840},
    {"circularSawWonWithTheWitness", "circularSaw_mission", "T1@1000 T2@2000", "success", 8840},
    {"circularSawLostOnTheWitness", "circularSaw_mission", "T2@1000", "fail", 6000},
    {"golfCourseWon", "golfCourse_mission", "T1@1000", "success", 6000},
    {"golfCourseLost", "golfCourse_mission", "miss@1000", "fail", 11000},
    {"backdoorBWon", "backdoorB_mission", "T1@1000", "success", 6000},
    {"backdoorBLost", "backdoorB_mission", "miss@14000", "fail", 19000},
    {"spydrone1Won", "spydrone1_mission", "T1@1000", "success", 4000},
    {"spydrone1LostOnTheSunbather", "spydrone1_mission", "T2@1000", "fail", 4000},
    {"lawnmowingWon", "lawnmowing_mission", "T1@1000", "success", 4000},
    {"lawnmowingLost", "lawnmowing_mission", "", "fail", 41000},
    {"balconyWon", "balcony_mission", "T1@1000", "success", 4000},
    {"balconyLost", "balcony_mission", "miss@1000", "fail", 6000},
    {"tightropeWon", "tightrope_mission", "T1@1000", "success", 4000},
    {"tightropeLost", "tightrope_mission", "miss@1000", "fail", 6000},
    {"morningGloryWon", "morningGlory_mission", "T1@1000", "success", 6000},
    {"morningGloryLost", "morningGlory_mission", "miss@1000", "fail", 11000},
    {"gamerStreamingWon", "gamerStreaming_mission", "T1@1000", "success", 4000},
    {"gamerStreamingLost", "gamerStreaming_mission", "miss@1000", "fail", 6000},
    {"spydrone2Won", "spydrone2_mission", "T1@1000", "success", 4000},
    {"spydrone2LostOnTheSunbather", "spydrone2_mission", "T2@1000", "fail", 4000},
    {"junkyardWon", "junkyard_mission", "T1@1000", "success", 4000},
    {"junkyardLost", "junkyard_mission", "miss@1000", "fail", 6000},
    {"partyBoatWon", "partyBoat_mission", "T2@1000", "success", 6000},
    {"partyBoatLost", "partyBoat_mission", "miss@1000", "fail", 6000},
    {"carSalesmanWon", "carSalesman_mission", "T1@1000", "success", 6000},
    {"carSalesmanLost", "carSalesman_mission", "miss@15000", "fail", 20000},
    {"modelWon", "model_mission", "T3@1000", "success", 4000},
    {"modelLost", "model_mission", "miss@1000", "fail", 6000},
    {"thotWon", "thot_mission", "T1@1000", "success", 4000},
    {"thotLost", "thot_mission", "miss@1000", "fail", 6000},
};

// Failures name the case, not its bytes.
void PrintTo(const ContractCase& c, std::ostream* os) { *os << c.name; }

// In milliseconds, either way: an expected 6000 accepts 5980 to 6020.
constexpr double kTolerance = 20;

class Dealer1Contract : public Dealer1Test, public ::testing::WithParamInterface<ContractCase> {};

TEST_P(Dealer1Contract, IsDecidedByItsOwnRuleAtItsTime) {
    const ContractCase& c = GetParam();
    playContract(c.label);
    // Extraction splits at spaces, and an empty string yields no word, so a case without shots
    // goes straight to waiting.
    std::istringstream shots(c.shots);
    for (std::string shot; shots >> shot;) {
        // "T1@1000" splits at the '@' into the name "T1" and the time 1000. The clock only runs
        // forward, so a case must list its shots in order of time.
        const std::string who = shot.substr(0, shot.find('@'));
        until(std::stod(shot.substr(shot.find('@') + 1)));
        // A shot after the decision would prove nothing about the rule, so the case stops here and
        // names the shot that came too late.
        ASSERT_TRUE(result().empty()) << "decided before the shot at " << shot;
        if (who == "miss") shootSky();
        else shootHead(who);
    }
    // The extra second lets a late result still arrive, so the failure shows its real time and not
    // just that none came.
    const Result r = waitForResult(c.ms + 1000);
    EXPECT_EQ(r.value, c.result);
    EXPECT_NEAR(r.ms, c.ms, kTolerance);
}

// GoogleTest wants these names unique and made of letters, digits and underscores. The label
// cannot serve, since several cases share one.
INSTANTIATE_TEST_SUITE_P(Dealer1, Dealer1Contract, ::testing::ValuesIn(kContracts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What single scenes do on the way

std::string deathPose(GenericTarget* g) {
    // Joins the person's own frame label with that of the state clip inside, as in "idledeath
    // taichiDeath"; without a person or a state clip it gives "none" and the comparison fails
    // cleanly.
    return g && g->stateClip() ? g->currentFrameLabel() + " " + g->stateClip()->currentFrameLabel() : "none";
}

TEST_F(Dealer1Test, TargetsShotDownFallInTheirScenesOwnDeaths) {
    for (auto [label, death] : {std::pair{"taichi_mission", "taichiDeath"}, std::pair{"dj_mission", "djDeath"},
                                std::pair{"golfCourse_mission", "golfDeath"}}) {
        playContract(label);
        until(1000);
        shootHead("T1");
        frames(2);
        EXPECT_TRUE(record("T1").isDead) << label;
        EXPECT_EQ(deathPose(person("T1")), std::string("idledeath ") + death) << label;
    }
}

TEST_F(Dealer1Test, TheTaichiMasterRunsToHisFlightPointAndEscapesThere) {
    playContract("taichi_mission");
    until(1000);
    shootSky();
    // Shot at 1000 plus a run of about 1.4 s puts the arrival near 2400, so the checks at 2300 and
    // 2500 enclose it.
    until(2300);
    EXPECT_FALSE(record("T1").isEscaped) << "arrived before his run of about 1.4 s";
    until(2500);
    EXPECT_TRUE(record("T1").isEscaped);
    EXPECT_NEAR(person("T1")->x(), -205, 0.01);
    EXPECT_NEAR(person("T1")->y(), 20, 0.01);
}

TEST_F(Dealer1Test, TheDjsCrowdDancesOnFromItsEighthFrame) {
    playContract("dj_mission");
    auto* crowd = clip("crowd2");
    ASSERT_TRUE(crowd);
    EXPECT_EQ(crowd->symbol()->frames, 48);
    EXPECT_EQ(crowd->currentFrame(), 8);
    EXPECT_TRUE(crowd->isPlaying());
    // From frame 8, 48 steps reach 56, which wraps round a 48-frame clip to 8 again. The frame
    // count is checked above because this sum rests on it.
    frames(48);
    EXPECT_EQ(crowd->currentFrame(), 8) << "48 frames on it loops back to the same frame";
}

// The golfer dies or flees without a shot's check, so the contract runs on for the whole minute.
TEST_F(Dealer1Test, TheGolfBallFliesAtItsTimesWhateverTheGolferDoes) {
    for (const char* golfer : {"on his course", "dead", "fled"}) {
        playContract("golfCourse_mission");
        EXPECT_EQ(holder()->golfBallSide, "leftSide");
        until(1000);
        // golfer is a char pointer; making one side a std::string compares the text and not the
        // addresses.
        if (golfer == std::string("dead")) holder()->killTarget("T1");
        if (golfer == std::string("fled")) startle();
        auto* ball = clip("golfBall_mc");
        ASSERT_TRUE(ball);
        // Frames 2-60 are the flight to the right, 61-120 the one back: a new flight is a change of range.
        auto flight = [ball] { return ball->currentFrame() == 1 ? 0 : ball->currentFrame() <= 60 ? 1 : 2; };
        std::vector<std::string> flights;
        int last = flight();
        while (sinceIgnition() < 76000) {
            frames(1);
            // Only entering a flight range is noted. Back on frame 1 the value is 0, which is
            // remembered but not listed, so the next flight counts as new. Times are rounded to a
            // tenth of a second: 3140 ms becomes 31 tenths, or 3.1.
            if (flight() != last && flight() != 0)
                flights.push_back(num(std::round(sinceIgnition() / 100) / 10) + (flight() == 1 ? " goRight" : " goLeft"));
            last = flight();
        }
        // All three runs must give this one list, which shows that the ball's timers do not depend
        // on the golfer.
        EXPECT_EQ(flights, (std::vector<std::string>{"3.1 goRight", "17.4 goLeft", "31.7 goRight", "46.3 goLeft",
                                                      "60.6 goRight"}))
            << "with the golfer " << golfer;
        EXPECT_TRUE(result().empty());
    }
}

TEST_F(Dealer1Test, TheGolferNeverEscapesOnHisCourse) {
    playContract("golfCourse_mission");
    bool escaped = false;
    while (sinceIgnition() < 62000) {
        frames(5);
        // The flag is sampled every fifth frame and kept once seen, so an escape in mid-course
        // still fails the test at the end.
        escaped = escaped || record("T1").isEscaped;
    }
    EXPECT_FALSE(escaped);
    EXPECT_NEAR(person("T1")->x(), 26, 0.5);
}

TEST_F(Dealer1Test, TheKiteHoversUntilTheCheckThenStops) {
    playContract("spydrone1_mission");
    // Holding a shared pointer keeps the clip alive, so its address is still good for asking about
    // tweens after the contract is decided.
    const auto kite = clip("T1")->shared_from_this();
    auto& tweens = rt::Runtime::current().tweens();
    EXPECT_TRUE(tweens.isTweening(kite.get())) << "hovering from the scene step";
    until(1000);
    shootHead("T1");
    until(1500);
    // Half of the 3 s gives half of the 50 units: -62 - 25 = -87, within 3.
    EXPECT_NEAR(kite->y(), -62 - 25, 3) << "halfway up its first 50 over 3 s";
    until(3900);
    // The hit at 1000 is decided at 4000, so this looks just before the check.
    EXPECT_TRUE(tweens.isTweening(kite.get())) << "the dead kite hovers on until a check decides";
    waitForResult(5000);
    EXPECT_EQ(result(), "success");
    EXPECT_FALSE(tweens.isTweening(kite.get()));
}

TEST_F(Dealer1Test, TheDroneClimbsThenHoversAboutItsSpotAndStopsOnTheCheck) {
    playContract("spydrone2_mission");
    const auto drone = clip("T1")->shared_from_this();
    until(3000);
    EXPECT_NEAR(drone->y(), 80, 1);
    EXPECT_NEAR(drone->x(), -30, 0.01);
    until(12000);
    EXPECT_NEAR(drone->x(), -96, 1);
    // The starting values lie far outside the stage, so the first frame replaces both. The 12 s of
    // sampling then give the lowest and highest points of the hover.
    double low = 1e9, high = -1e9;
    while (sinceIgnition() < 24000) {
        frames(1);
        EXPECT_NEAR(drone->x(), -96, 0.01);
        low = std::min(low, drone->y());
        high = std::max(high, drone->y());
    }
    EXPECT_NEAR(low, -80, 1);
    EXPECT_NEAR(high, -30, 1);
    shootHead("T2");
    waitForResult(30000);
    EXPECT_EQ(result(), "fail");
    EXPECT_FALSE(rt::Runtime::current().tweens().isTweening(drone.get()));
}

// A kill without a shot (no check starts) shows the dead man still crossing to the end.
TEST_F(Dealer1Test, TheMowerReachesTheFarSideAtThirtySixSecondsAliveOrDead) {
    for (const bool dead : {false, true}) {
        playContract("lawnmowing_mission");
        auto* mower = clip("T1");
        ASSERT_TRUE(mower);
        if (dead) {
            until(1000);
            holder()->killTarget("T1");
            ASSERT_TRUE(record("T1").isDead);
        }
        until(18000);
        // Half of the 36 s should cover half of the 1157 units: -507 + 578.5 = 71.5.
        EXPECT_NEAR(mower->x(), -507 + (650 + 507) / 2.0, 2) << "one speed all the way";
        until(35960);
        EXPECT_FALSE(record("T1").isEscaped);
        EXPECT_TRUE(result().empty());
        until(36020);
        EXPECT_NEAR(mower->x(), 650, 0.01) << (dead ? "dead" : "alive");
        EXPECT_TRUE(record("T1").isEscaped);
        const Result r = waitForResult(42000);
        // Dead or alive he arrives at the same time, and the verdict differs: the dead man gives
        // success and one moving kill bonus, the living one a failure and none.
        EXPECT_EQ(r.value, dead ? "success" : "fail");
        EXPECT_EQ(root().movingKillBonus, dead ? 1 : 0);
    }
}

TEST_F(Dealer1Test, TheStreamersPacingWitnessDucksAndPacesNoMore) {
    playContract("gamerStreaming_mission");
    until(3500);
    startle();  // no check starts, so the contract runs on past his pacing
    // Read after the scare, so any walk he still took would show as a change from here.
    const double x = person("T4")->x();
    until(4800);
    EXPECT_TRUE(record("T4").isEscaped) << "escaped once his duck ends";
    until(26000);
    EXPECT_NEAR(person("T4")->x(), x, 0.01) << "took none of his later walks";
}

TEST_F(Dealer1Test, PartyGuestsDuckWhereTheyStandAndEscapeWhenTheDuckEnds) {
    playContract("partyBoat_mission");
    until(1000);
    shootSky();
    const double x = person("T2")->x();
    // The duck has to end between 1100 and 1180 ms after the shot: nobody has escaped at the first
    // time, and all three have at the second.
    until(1000 + 1100);
    EXPECT_FALSE(record("T2").isEscaped);
    until(1000 + 1180);
    for (const char* name : {"T1", "T2", "T3"}) EXPECT_TRUE(record(name).isEscaped) << name;
    EXPECT_DOUBLE_EQ(person("T2")->x(), x) << "nobody on the boat runs";
}

TEST_F(Dealer1Test, WalkersWithTheEscapeFlagEscapeAtTheEndOfTheirFirstWalk) {
    for (auto [label, from] : {std::pair{"backdoorB_mission", 12900}, std::pair{"carSalesman_mission", 13850}}) {
        playContract(label);
        // The walk's end is enclosed by 60 ms on each side: for backdoorB_mission, 12840 and
        // 12960.
        until(from - 60);
        EXPECT_FALSE(record("T1").isEscaped) << label;
        until(from + 60);
        EXPECT_TRUE(record("T1").isEscaped) << label;
    }
}

TEST_F(Dealer1Test, TheCarLotsOldManWalksOutOfTheScene) {
    playContract("carSalesman_mission");
    until(12500);
    EXPECT_FALSE(record("T5").isEscaped);
    until(12800);
    EXPECT_TRUE(record("T5").isEscaped);
    EXPECT_NEAR(person("T5")->x(), 700, 0.01);
}

// ---- The wind turbine's wing

// Whether the wing covers the repairman's head now: his head box is then out of reach.
bool wingOverHead(rt::Clip* s) {
    // With no clip or no "h" in it the answer is false, the same as for a clear head.
    auto* h = s ? s->getChildByName("h") : nullptr;
    return h && h->x() > 1000;
}

class TurbineTest : public Dealer1Test {
protected:
    // Runs on to the next frame on which the wing is over (or clear of) the head.
    void onToWing(bool over) {
        // The limit of 200 frames is longer than the 150 of one turn, so both states come up
        // within it; if not, the assertion fails instead of the loop running forever. No frame
        // passes when the wanted state already holds.
        for (int i = 0; i < 200 && wingOverHead(clip("T1.s")) != over; ++i) frames(1);
        ASSERT_EQ(wingOverHead(clip("T1.s")), over);
    }
};

TEST_F(TurbineTest, TheWingCoversTheRepairmansHeadAboutThirtyFramesInEveryTurn) {
    playContract("windTurbine_mission");
    int over = 0;
    // 150 frames make one full turn, so the count does not depend on where the wing stood at the
    // start. The limits of 24 and 36 allow 6 frames either side of 30.
    for (int i = 0; i < 150; ++i) {
        frames(1);
        over += wingOverHead(clip("T1.s"));
    }
    EXPECT_GE(over, 24);
    EXPECT_LE(over, 36);
}

TEST_F(TurbineTest, AShotWhileTheWingIsClearKills) {
    playContract("windTurbine_mission");
    until(1000);
    onToWing(false);
    // How long onToWing waits depends on the wing, so the expected time is taken from the moment
    // of the shot.
    const double t = sinceIgnition();
    shootHead("T1");
    EXPECT_TRUE(record("T1").isDead);
    const Result r = waitForResult(t + 4000);
    EXPECT_EQ(r.value, "success");
    EXPECT_NEAR(r.ms, t + 3000, kTolerance);
}

TEST_F(TurbineTest, AShotWhileTheWingCoversHisHeadMissesAndLoses) {
    playContract("windTurbine_mission");
    until(1000);
    onToWing(true);
    const double t = sinceIgnition();
    // Aims at the child "head", because "h" has been moved past x 1000 while the wing covers him
    // and a shot there would not test the cover.
    shootAt(clip("T1.s")->getChildByName("head"));
    EXPECT_FALSE(record("T1").isDead);
    const Result r = waitForResult(t + 6000);
    EXPECT_EQ(r.value, "fail");
    // A miss is decided 5 s after the shot, against 3 s for the kill above.
    EXPECT_NEAR(r.ms, t + 5000, kTolerance);
}

}  // namespace
}  // namespace scenes::dealer1::testing
