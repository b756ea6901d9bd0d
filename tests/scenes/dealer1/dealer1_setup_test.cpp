// Each of dealer 1's 18 scenes entered headless and read back: its objective and ambience, its people
// back to front (place, scale, pose, looks, what differs from the generic person's defaults, run side,
// role) and its timers with their slots, against tables written from the scenes' descriptions.
#include <gtest/gtest.h>

#include <set>

#include "tests/scenes/dealer1/dealer1_fixture.h"

namespace scenes::dealer1::testing {
namespace {

// The expected read-back of one contract, held as text. The fields are compared with strings built
// from the live scene, so spacing, clause order and number format all have to match what the
// fixture prints.
struct SetUpCase {
    const char* label;
    // The hat and face follow only when the ID is "generic"; for every other objective the ID
    // stands alone.
    const char* board;     // "objective ID[ HAT FACE]"
    // Matched as a part of the played sound's path, not as the whole path. "none" demands that no
    // path containing "Amb_" was played.
    const char* ambience;  // a sound id or "none"
    // Each entry must equal what personLine returns, clauses in its order: death, react, walk,
    // flight, facing, escape, object, weapon, run side, role. A clause that is left out is an
    // assertion too: it says the person keeps that default.
    const char* people;    // back to front, one per ';;'
    // Compared in order with the holder's sceneTrace. An empty string means the scene sets no
    // timers.
    const char* timers;    // "myTimeoutN MS ms WHAT" per ';;'
};

// People stand in depth order, which need not follow their numbers: partyBoat lists T4 and T5
// first because they are the rearmost. A negative horizontal scale reads "faces left" on a generic
// person and "mirrored" on any other clip, as with the junkyard's T1.
const SetUpCase kSetUps[] = {
    {"taichi_mission", "taichi_mission", "Amb_WaterFront",
     "T1 generic (-47, -64) 0.17 taichi bikerBrown concerned; death taichiDeath; flight (-205, 20); target", ""},
    {"dj_mission", "generic none glassesDJ", "none",
     "T1 generic (14, 108) 0.45 djIdle none glassesDJ; death djDeath; target", ""},
    {"circularSaw_mission", "circularSaw_mission", "Amb_Birds",
     "T1 target_circularsaw_all (-114, 107) 0.4; target;;"
     "T2 generic (57, 111) 0.38 coffeetalking none smilingStash; faces left; escape off; object cup; runs right; witness",
     "myTimeout1 5000 ms walk T2 (292, 111) coffeetalking;;myTimeout2 13000 ms walk T2 (14, 111) coffeetalking"},
    {"golfCourse_mission", "golfCourse_mission", "Amb_Birds",
     "T1 generic (25, 8) 0.2 golfIdle none concerned; death golfDeath; flight (-800, 65); escape off; object golfclub; "
     "target;;"
     "T2 generic (216, 0) 0.19 waiting blondeWavy default; faces left; runs right; witness",
     "myTimeout1 10 ms walk T1 (26, 8) golfIdle;;myTimeout2 3100 ms hitGolfBall;;"
     "myTimeout3 7000 ms walk T1 (245, 8) golfIdle;;myTimeout4 14300 ms walk T1 (244, 8) golfIdle;;"
     "myTimeout5 17400 ms hitGolfBall;;myTimeout6 21300 ms walk T1 (20, 8) golfIdle;;"
     "myTimeout7 28600 ms walk T1 (26, 8) golfIdle;;myTimeout8 31700 ms hitGolfBall;;"
     "myTimeout9 35900 ms walk T1 (245, 8) golfIdle;;myTimeout10 43200 ms walk T1 (244, 8) golfIdle;;"
     "myTimeout11 46300 ms hitGolfBall;;myTimeout12 50200 ms walk T1 (20, 8) golfIdle;;"
     "myTimeout13 57500 ms walk T1 (26, 8) golfIdle;;myTimeout14 60600 ms hitGolfBall"},
    {"windTurbine_mission", "windTurbine_mission", "Amb_Alleyway",
     "T1 target_engineerturbine_all (18, -45) 0.1; target", ""},
    {"backdoorB_mission", "generic hotdog whiteBeard", "Amb_Alleyway",
     "T1 generic (-326, 38) 0.35 idle1 hotdog whiteBeard; target",
     "myTimeout1 3000 ms walk T1 (195, 38) idle2;;myTimeout2 15000 ms walk T1 (-326, 38) idle1;;"
     "myTimeout3 30000 ms walk T1 (195, 38) idle1;;myTimeout4 45000 ms walk T1 (-326, 38) idle1;;"
     "myTimeout5 50000 ms walk T1 (195, 38) idle1;;myTimeout6 65000 ms walk T1 (-326, 38) idle1;;"
     "myTimeout7 80000 ms walk T1 (195, 38) idle1"},
    {"spydrone1_mission", "spydrone1_mission", "Amb_WaterFront",
     "T1 target_spykite_all (-113, -62) 1; target;;T2 target_sunbather_all (312, 156) 0.27; innocent", ""},
    {"lawnmowing_mission", "lawnmowing_mission", "Amb_Birds",
     "T1 target_lawnmover_all (-507, 78) 0.15; target;;"
     "T2 generic (-404, 168) 0.25 talking topbush default; witness;;"
     "T3 generic (-350, 168) 0.25 smartphone blueCapBack blondeGoatee; faces left; witness",
     ""},
    {"balcony_mission", "balcony_mission", "Amb_Alleyway", "T1 target_balconycofee_all (-277, -1) 0.28; target", ""},
    {"tightrope_mission", "tightrope_mission", "Amb_Alleyway",
     "T1 target_tightrope_all (43, -43) 0.12; target;;"
     "T2 generic (-538, -63) 0.12 idle2 sonic default; runs left; witness;;"
     "T3 generic (-486, -59) 0.12 supporter blondeWavy blondeGoatee; runs left; witness;;"
     "T4 generic (-471, -63) 0.12 supporter blondebackcap default; runs left; witness;;"
     "T5 generic (-449, -60) 0.12 supporter messy default; runs left; witness;;"
     "T6 generic (539, -82) 0.12 supporter beatles drunk3; faces left; runs right; witness",
     ""},
    {"morningGlory_mission", "generic spikey pedoGlasses", "Amb_Birds",
     "T1 generic (-195, 71) 0.16 taichi spikey pedoGlasses; death taichiDeath; runs left; target;;"
     "T2 generic (-158, 56) 0.16 taichi bikerBrown concerned; death taichiDeath; runs left; witness;;"
     "T3 generic (-143, 73) 0.15 taichi redhair girlBasic; death taichiDeath; runs left; witness;;"
     "T4 generic (-118, 49) 0.15 taichi ponyBrown girlBasic; death taichiDeath; runs left; witness;;"
     "T5 generic (-103, 61) 0.16 taichi topbush concerned; death taichiDeath; runs left; witness;;"
     "T6 generic (-76, 54) 0.15 taichi shortBrown beardOrange; death taichiDeath; runs left; witness;;"
     "T7 generic (9, 64) 0.15 taichi pedoHair smilingStash; death taichiDeath; faces left; runs left; witness",
     ""},
    {"gamerStreaming_mission", "gamerStreaming_mission", "Amb_Alleyway",
     "T1 target_gamer_all (150, -101) 0.23; target;;"
     "T2 generic (432, -10) 0.23 onPhone ponyBrown concerned; runs right; witness;;"
     "T3 generic (-108, 198) 0.23 leanWall tophat bigStash; faces left; runs left; witness;;"
     "T4 generic (180, 135) 0.23 idle1 pedoHair smilingStash; react reactDuck1; witness",
     "myTimeout1 2500 ms walk T4 (280, 132) idle1;;myTimeout2 10000 ms walk T4 (130, 135) idle1;;"
     "myTimeout3 18000 ms walk T4 (280, 132) idle1;;myTimeout4 24000 ms walk T4 (130, 135) idle1"},
    {"spydrone2_mission", "spydrone2_mission", "Amb_WaterFront",
     "T1 target_drone_all (-30, 300) 0.15; target;;T2 target_sunbather_all (312, 156) 0.27; innocent", ""},
    {"junkyard_mission", "junkyard_mission", "Amb_Alleyway", "T1 target_junkmechanic_all (-31, 69) 0.2; mirrored; target",
     ""},
    {"partyBoat_mission", "partyBoat_mission", "Amb_WaterFront",
     "T4 target_passedout2_all (-222, -10) 0.16; witness;;"
     "T5 target_passedout1_all (366, 114) 0.16; witness;;"
     "T1 generic (-70, 104) 0.16 djIdle headphones glassesDJ; death djDeath; react reactDuck1; witness;;"
     "T2 generic (123, 125) 0.16 dance1 partyhat drunk1; react reactDuck1; target;;"
     "T3 generic (176, 117) 0.16 dance2 none drunk3; react reactDuck1; faces left; witness",
     ""},
    {"carSalesman_mission", "carSalesman_mission", "Amb_Alleyway",
     "T1 generic (-176, 148) 0.19 talking salesman salesman; target;;"
     "T2 generic (-136, 146) 0.19 idle1 shortBrown concerned; faces left; witness;;"
     "T3 generic (115, 98) 0.16 talking none stubble; runs right; witness;;"
     "T4 generic (146, 98) 0.16 coffeetalking none default; faces left; runs right; witness;;"
     "T5 generic (284, 207) 0.22 idle1 tophat whiteBeard; witness",
     "myTimeout1 10 ms walk T5 (700, 207) idle1;;myTimeout2 5000 ms walk T1 (-429, 148) talking;;"
     "myTimeout3 5500 ms walk T2 (-386, 146) idle1;;myTimeout4 13500 ms walk T1 (-428, 148) talking;;"
     "myTimeout5 24000 ms walk T1 (92, 148) talking;;myTimeout6 27200 ms walk T2 (135, 146) idle1"},
    {"model_mission", "model_mission", "Amb_WaterFront",
     "T1 target_photographer_all (98, 178) 0.27; witness;;T2 target_metalsheetguy_all (194, 160) 0.27; witness;;"
     "T3 target_model_all (258, 165) 0.27; target",
     ""},
    {"thot_mission", "thot_mission", "Amb_Alleyway",
     "T1 target_instagram_all (134, -27) 0.2; target;;"
     "T2 generic (-486, -185) 0.2 leanWall blueCapBack scruffy; death fallForwardDeath; flight (-650, -100); witness;;"
     "T3 generic (-226, -16) 0.2 standingnewspaper tophat pedoGlasses; flight (-685, 251); faces left; witness;;"
     "T4 generic (-108, -8) 0.2 idle1 shortBrown default; flight (750, 300); witness;;"
     "T5 generic (-28, -62) 0.2 sitting ponyBrown girlBasic; death sittingDeath; flight (-685, 251); witness;;"
     "T6 generic (4, -61) 0.2 sitting spikedBlack default; death sittingDeath; flight (700, 260); faces left; witness;;"
     "T7 generic (325, 58) 0.2 onPhone salesman concerned; flight (682, 177); faces left; witness",
     "myTimeout1 10 ms walk T4 (750, 300) idle1"},
};

// Cuts a table string at each ";;". Empty text gives an empty list rather than a list with one
// empty string, which is what lets "" stand for a scene without timers.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    // The test is <= so that a trailing separator still yields a last, empty piece: for "a;;" the
    // second pass starts at 3, the text's size, and adds "". A stray ";;" in the table therefore
    // fails the comparison instead of passing unnoticed.
    for (size_t at = 0; !text.empty() && at <= text.size();) {
        const size_t end = text.find(";;", at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        // Steps over both semicolons: in "a;;b" the separator is found at 1, so the next piece
        // starts at 3.
        at = end + 2;
    }
    return out;
}

// Failures name the case, not its bytes.
void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.label; }

// Joins the dealer's fixture to the table. GoogleTest builds a new instance for each case, so the
// rows are registered before it and removed after it.
class Dealer1SetUp : public Dealer1Test, public ::testing::WithParamInterface<SetUpCase> {};

// Nothing here moves the clock once playContract returns, so people are expected at their starting
// places. The golf course's T1 is listed at (25, 8) even though a 10 ms timer walks him to (26,
// 8).
TEST_P(Dealer1SetUp, PlacesItsPeopleAndTimersAsTheSceneDescribes) {
    const SetUpCase& c = GetParam();
    playContract(c.label);

    // A missing objective becomes "", which no case expects, so it shows up as a mismatch below.
    std::string board = root().missionObjectiveInfoID.value_or("");
    // For morningGlory this builds "generic spikey pedoGlasses". Without a looks object the text
    // stays "generic" and the comparison fails.
    if (board == "generic" && root().target_looksIDObject)
        board += " " + root().target_looksIDObject->at("hat").toText() + " " +
                 root().target_looksIDObject->at("face").toText();
    EXPECT_EQ(board, c.board);

    // Keeps only ambience paths, so other sounds played during the set-up do not disturb the
    // count.
    std::vector<std::string> sounds;
    for (const auto& p : host->audio().playsMade())
        if (p.path.find("Amb_") != std::string::npos) sounds.push_back(p.path);
    // The streamed message is evaluated only when the check fails, and then the list has an entry,
    // so front() is not called on an empty list.
    if (std::string(c.ambience) == "none") EXPECT_TRUE(sounds.empty()) << sounds.front();
    else {
        // Has to be an ASSERT, since the next line reads sounds[0]. Starting the same ambience
        // twice fails here as well.
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_NE(sounds[0].find(c.ambience), std::string::npos) << sounds[0];
    }

    std::vector<std::string> people;
    for (const std::string& name : peopleByDepth()) people.push_back(personLine(name));
    // Comparing whole lists checks number and depth order along with each line, so an extra person
    // fails just as a missing one does.
    EXPECT_EQ(people, split(c.people));
    // The records are made in the same order the scene placed its people.
    EXPECT_EQ(names(), peopleByDepth());

    EXPECT_EQ(holder()->sceneTrace, split(c.timers));
}

// Names each case by its label up to the first underscore, so "spydrone1_mission" runs as
// "spydrone1". These short names must stay unique within the suite, so two labels may not share
// the part before the underscore.
INSTANTIATE_TEST_SUITE_P(EighteenScenes, Dealer1SetUp, ::testing::ValuesIn(kSetUps), [](const auto& info) {
    std::string label = info.param.label;
    return label.substr(0, label.find('_'));
});

// The parameterised test sees only what is in the table. This one fails when a row is added
// without a case, or a case outlives its row.
TEST(Dealer1SetUpTable, CoversEveryRowOnce) {
    std::set<std::string> table;
    // A repeated label would vanish in the set and escape the comparison below, so it is caught at
    // insertion.
    for (const SetUpCase& c : kSetUps) EXPECT_TRUE(table.insert(c.label).second) << c.label;
    std::set<std::string> rows;
    for (const SceneRow& row : dealer1Scenes()) rows.insert(row.label);
    EXPECT_EQ(table, rows);
}

// The mechanic works mirrored: whichever state he is in, the container still faces the other way.
TEST_F(Dealer1Test, TheMechanicIsMirroredInEveryState) {
    playContract("junkyard_mission");
    auto* mechanic = clip("T1");
    ASSERT_TRUE(mechanic);
    for (const char* state : {"idle", "react", "death"}) {
        // The same container is kept through all three states, so a scale changed by one state
        // would still show in the next.
        mechanic->gotoAndStop(state);
        frames(2);
        EXPECT_LT(mechanic->scaleX(), 0) << state;
        // The height keeps its sign and its 0.2 from the set-up table: the mirror is horizontal
        // only.
        EXPECT_DOUBLE_EQ(mechanic->scaleY(), 0.2) << state;
        // Looked up again after every jump, so the check reads the child present in this state and
        // not one held from the state before.
        auto* s = clip("T1.s");
        ASSERT_TRUE(s) << state;
        // Nested scales multiply: a negative container with a positive child stays mirrored, while
        // two negatives would turn him back.
        EXPECT_GT(s->scaleX(), 0) << state << ": the state would undo the mirror";
    }
}

}  // namespace
}  // namespace scenes::dealer1::testing
