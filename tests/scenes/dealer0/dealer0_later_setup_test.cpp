// What dealer 0's last eleven scenes set up, compared with a table written from the scenes'
// descriptions: the objective, the ambience, each listed person (kind, place, scale, looks, role) in
// list order, the people's depths from back to front, the timers with their slots, and the flight and
// reaction ids that differ from a generic person's defaults.
#include <gtest/gtest.h>

#include "scenes/dealer0/dealer0_scenes.h"
#include "tests/scenes/scene_fixture.h"

namespace scenes::testing {
namespace {

// Holds each table row to two exact comparisons. A case's label selects the scene row and the
// contract to play; the fixture then sets the scene up, setupTrace's lines for the row must equal
// the trace, and the lines differingIds gathers from the people on the holder must equal the ids.
// Both sides are lists of lines, so order counts as much as content. One further test, outside the
// table, follows the concert's two flame clips.
struct SetupCase {
    const char* label;
    const char* trace;  // lines separated by ";"
    const char* ids;    // the generic people's flights and reactions other than the defaults
};

// GoogleTest prints a test's parameter through this operator when it finds one beside the type;
// without it a failing case would be shown as the raw bytes of its three pointers.
std::ostream& operator<<(std::ostream& out, const SetupCase& c) {
    return out << c.label;
}

class Dealer0LaterSetup : public SceneTest, public ::testing::WithParamInterface<SetupCase> {
protected:
    // The constructor runs before any test body, so dealer 0's rows are in the fixture by the time
    // playContract is given a label.
    Dealer0LaterSetup() { useRows(dealer0::dealer0Scenes()); }

    // "T2 reacts reactDuck1", "T1 flees to (600, 165)", "T4 runs right", in registration order.
    std::vector<std::string> differingIds() {
        // People come in the order of names(), and one person's lines keep the order of the checks
        // below: reaction, flight point, run side, escape flag, walk, object, weapon. Moving a
        // check changes the expected text of every person who differs in more than one of them.
        std::vector<std::string> out;
        for (const std::string& name : names()) {
            // The cast gives null for a child of another class, and for a null pointer too, so
            // such a name adds no line. Only GenericTarget has the fields read below.
            auto* g = dynamic_cast<GenericTarget*>(holder()->getChildByName(name));
            if (!g) continue;
            if (g->reactID != "reactDefault") out.push_back(name + " reacts " + g->reactID);
            // The point (0, 0) counts as no flight point; one coordinate other than 0 is enough
            // for a line. The restaurant's T1 gives "T1 flees to (600, 165)".
            if (g->reactX != 0 || g->reactY != 0)
                out.push_back(name + " flees to (" + std::to_string(g->reactX) + ", " +
                              std::to_string(g->reactY) + ")");
            // The side comes from the person's record, not from the clip as the other values do.
            // An empty string means that no side is set and adds nothing.
            const std::string side = record(name).runDirection;
            if (!side.empty()) out.push_back(name + " runs " + side);
            // Here the default is true, so the line appears when the flag has been switched off.
            if (!g->escapeOnReactComplete) out.push_back(name + " escapes only past the edge");
            if (g->walkID != "walkDefault") out.push_back(name + " walks " + g->walkID);
            if (g->objectID != "none") out.push_back(name + " holds " + g->objectID);
            if (g->wpnID != "none") out.push_back(name + " armed " + g->wpnID);
        }
        return out;
    }
};

// Adjacent literals join into one string. A break may therefore fall inside an entry, as in the
// billboard's "0.3 " "target; ", but each entry still needs its own ";" before the next, or the
// two fuse into one line. The people stand in list order and the depths on their own: the swim
// jump lists T5 T6 T4 T1 T2 T3 but stacks T4 T1 T2 T3 T5 T6. Timers are not sorted by time either;
// the helipad's 40000 ms check comes before its 10000 ms walk. Tivoli has no ambience entry.
const SetupCase kSetups[] = {
    {"metalConcert_mission",
     "objective metalConcert_mission; ambience Amb_Alleyway; "
     "T2 target_bandDrummer_all (140, 50) 0.35 target; T1 target_bandGuitarist_all (-140, 60) 0.35 target; "
     "T3 target_bandBass_all (0, 60) 0.35 target; depths T2 T1 T3",
     ""},
    {"caf\u00e9_mission",
     "objective generic basker/bigStash; ambience Amb_Alleyway; "
     "T1 generic idle1 raggar/default (-455, 77) 0.5 witness isGeneric; "
     "T2 generic idle1 basker/bigStash (-251, 54) 0.5 target isGeneric; "
     "T3 generic idle2 none/stubble (310, 85) 0.5 witness isGeneric; depths T1 T2 T3; "
     "myTimeout1 10 ms walk T2 (337, 54) idle1; myTimeout2 3000 ms walk T1 (600, 77) idle2; "
     "myTimeout3 10000 ms walk T2 (-251, 54) idle1; myTimeout4 20000 ms walk T2 (337, 54) idle1; "
     "myTimeout5 30000 ms walk T2 (-251, 54) idle1; myTimeout6 40000 ms walk T2 (337, 54) idle1; "
     "myTimeout7 50000 ms walk T2 (-251, 54) idle1; myTimeout8 60000 ms walk T2 (337, 54) idle1; "
     "myTimeout9 70000 ms walk T2 (-251, 54) idle1; myTimeout10 80000 ms walk T2 (337, 54) idle1; "
     "myTimeout11 90000 ms walk T2 (-251, 54) idle1; myTimeout12 100000 ms walk T2 (337, 54) idle1",
     ""},
    {"restaurant_mission",
     "objective restaurant_mission; ambience Amb_Alleyway; "
     "T1 generic idle1 tophat/default (-511, 121) 0.28 witness isGeneric; "
     "T2 generic sitting basker/bigStash death sittingDeath (-38, 100) 0.25 witness isGeneric; "
     "T3 generic sitting shortBrown/salesman death sittingDeath (114, 101) 0.25 target isGeneric; "
     "T4 generic sitting redhair/girlBasic death sittingDeath (140, 100) -0.25 witness isGeneric; "
     "T5 generic sitting salesman/agentGlasses death sittingDeath (255, 100) 0.25 witness isGeneric; "
     "T6 generic sitting slickGrey/bushyBrow death sittingDeath (297, 100) -0.25 witness isGeneric; "
     "T7 generic leanWall none/stubble (392, 142) 0.28 witness isGeneric; depths T1 T2 T3 T4 T5 T6 T7; "
     "myTimeout1 3000 ms walk T1 (600, 165) idle2",
     "T1 flees to (600, 165)"},
    {"billboard_mission",
     "objective billboard_mission; ambience Amb_Alleyway; T1 target_thugspraypaint_all (-50, -40) 0.3 "
     "target; "
     "depths T1",
     ""},
    {"swimjump_mission",
     "objective swimjump_mission; ambience Amb_Birds; "
     "T5 generic idle3 spikey/concerned (17, 179) 0.19 witness isGeneric; "
     "T6 generic talking blondeWavy/blondeGoatee (48, 179) 0.19 witness isGeneric; "
     "T4 target_swimdiver_all (-250, -120) 0.2 target; T1 target_divingjudge_all (200, 175) 0.19 witness; "
     "T2 target_divingjudge_all (240, 175) 0.19 witness; T3 target_divingjudge_all (280, 175) 0.19 witness; "
     "depths T4 T1 T2 T3 T5 T6; myTimeout1 10 ms walk T6 (47, 179) talking",
     ""},
    {"motorGarage_mission",
     "objective generic blondebackcap/default; ambience Amb_Alleyway; "
     "T1 generic idle1 blondebackcap/default (-223, 147) 0.3 target isGeneric; "
     "T2 generic talking none/default (260, 174) 0.33 witness isGeneric; "
     "T3 generic coffeetalking none/stubble (344, 176) -0.3 witness isGeneric; depths T1 T2 T3; "
     "myTimeout1 2500 ms walk T1 (131, 167) idle1; myTimeout2 10000 ms walk T1 (-394, 141) leanWall",
     "T1 runs left"},
    {"helipad_mission",
     "objective generic blondeWavy/hans; ambience Amb_Alleyway; "
     "T1 generic idle1 blondeWavy/hans (488, 16) 0.25 target isGeneric; "
     "T2 generic smoking agentBlack/agentGlasses (68, 14) 0.25 witness isGeneric; "
     "T3 generic idle2 none/agentGlasses (-18, 23) 0.26 witness isGeneric; depths T1 T2 T3; "
     "myTimeout4 40000 ms timeLimitCheck; "
     "myTimeout1 10000 ms walk T1 (122, 16) talking; myTimeout2 25000 ms walk T1 (-95, 16) smartphone; "
     "myTimeout3 38000 ms walk T1 (-326, 10) idle2",
     "T2 runs right; T3 runs right"},
    {"office2_mission",
     "objective generic pedoHair/pedoGlasses; ambience Amb_Alleyway; "
     "T1 generic onPhone blackSplit/default (-266, 24) 0.25 witness isGeneric; "
     "T2 generic coffeetalking pedoHair/pedoGlasses (120, 24) 0.25 target isGeneric; "
     "T3 generic talking ponyBrown/girlBasic (174, 24) 0.25 witness isGeneric; "
     "T4 generic leanWall none/default (327, 239) 0.25 witness isGeneric; depths T1 T2 T3 T4; "
     "myTimeout1 10 ms walk T3 (173, 24) talking",
     "T1 reacts reactDuck1; T2 reacts reactDuck1; T3 reacts reactDuck1; T4 reacts reactDuck1"},
    {"trainstation_mission",
     "objective generic ponyBrown/girlBasic; ambience Amb_Alleyway; "
     "T1 generic onPhone raggar/default (-197, 77) 0.22 witness isGeneric; "
     "T2 generic talking blondeWavy/pedoGlasses (-147, 79) 0.21 witness isGeneric; "
     "T3 generic coffeetalking none/smilingStash (-116, 77) 0.22 witness isGeneric; "
     "T4 generic standingnewspaper ponyBrown/girlBasic (60, 79) 0.21 target isGeneric; "
     "T5 generic waiting tophat/redStash (294, 77) 0.22 witness isGeneric; "
     "T6 generic coffeetalking blondebackcap/blondeGoatee (600, 77) 0.22 witness isGeneric; "
     "depths T1 T2 T3 T4 T5 T6; "
     "myTimeout1 10 ms walk T3 (-117, 77) smoking; myTimeout2 10 ms walk T6 (7, 75) smartphone",
     "T1 runs right; T2 runs right; T3 runs right; T4 runs right; T5 runs right; T6 runs right"},
    {"tivoli_mission",
     "objective tivoli_mission; "
     "T1 target_carnivalgirl_ALL (-150, 120) 0.3 ; T2 target_carnivalshooter_ALL (120, 125) 0.3 ; "
     "T3 target_carnivalcan_all (-30, 70) 0.3 target; T4 target_carnivalcan_all (0, 70) 0.3 target; "
     "T5 target_carnivalcan_all (30, 70) 0.3 target; depths T1 T2 T3 T4 T5",
     ""},
    {"graffiti_mission",
     "objective graffiti_mission; ambience Amb_Alleyway; "
     "T1 generic spraying raggar/stubble (20, 136) 0.4 target isGeneric; "
     "T2 generic idle2 blondeWavy/scruffy (350, 136) 0.4 target isGeneric; depths T1 T2; "
     "myTimeout1 10 ms walk T2 (129, 136) spraying; myTimeout2 6000 ms walk T2 (-80, 136) spraying; "
     "myTimeout3 15000 ms walk T2 (129, 136) spraying; myTimeout4 25000 ms walk T2 (-80, 136) spraying; "
     "myTimeout5 35000 ms walk T2 (129, 136) spraying; myTimeout6 45000 ms walk T2 (-80, 136) spraying; "
     "myTimeout7 55000 ms walk T2 (129, 136) spraying; myTimeout8 65000 ms walk T2 (-80, 136) spraying; "
     "myTimeout9 75000 ms walk T2 (129, 136) spraying",
     ""},
};

TEST_P(Dealer0LaterSetup, MatchesTheScenesTable) {
    const SetupCase& c = GetParam();
    const SceneRow* row = findRow(dealer0::dealer0Scenes(), c.label);
    // The row is dereferenced further down, so a label without a row has to end the test here.
    ASSERT_TRUE(row) << c.label;
    playContract(c.label);
    // A fatal assertion inside playContract returns from that helper alone. Without this check the
    // comparisons would go on against a scene that was never set up.
    if (HasFatalFailure()) return;
    EXPECT_EQ(setupTrace(*row), traceLines(c.trace));
    // Empty ids stand for no lines at all, so a generic person who departs from a default in any
    // checked field fails a case that lists nothing.
    EXPECT_EQ(differingIds(), traceLines(c.ids));
    // Every person and prop the row names is on the scene's frame (a missing one logs its label).
    EXPECT_EQ(diag.countContaining(c.label), 0u);
}

// With no name generator the cases are numbered from 0 in table order: metalConcert_mission is /0
// and graffiti_mission is /10. A row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, Dealer0LaterSetup, ::testing::ValuesIn(kSetups));

// The flame pillar waits unseen on its first frame; the stage fire burns from the start.
TEST_F(Dealer0LaterSetup, TheConcertHoldsItsFlamePillarHiddenOnItsFirstFrame) {
    playContract("metalConcert_mission");
    ASSERT_TRUE(clip("flames2"));
    EXPECT_FALSE(clip("flames2")->visible());
    // Frames count from 1, so this is the clip's first frame.
    EXPECT_EQ(clip("flames2")->currentFrame(), 1);
    // One look at frame 1 could not tell a stopped clip from one that has just begun to play. A
    // second of running time would carry a playing clip onward, so finding frame 1 again shows
    // that it is held.
    ms(1000);
    EXPECT_EQ(clip("flames2")->currentFrame(), 1);
    // The stage fire is the counterpart: it must be visible at the same moment, so the hiding
    // applies to the pillar and not to both flame clips.
    ASSERT_TRUE(clip("flames"));
    EXPECT_TRUE(clip("flames")->visible());
}

}  // namespace
}  // namespace scenes::testing
