// What dealer 0's first twelve scenes set up, compared with a table written from the scenes'
// descriptions: the objective, the ambience, each listed person (kind, place, scale, looks, role)
// in list order, the people's depths from back to front, and the sequence's timers with their slots.
#include <gtest/gtest.h>

#include "scenes/dealer0/dealer0_scenes.h"
#include "tests/scenes/scene_fixture.h"

namespace scenes::testing {
namespace {

// Enters each contract without firing a shot and compares what the scene has set up with a line of
// text written by hand. A case's label does double duty: it finds the scene's row and names the
// contract to play. setupTrace then turns the running scene into a list of entries, while
// traceLines cuts the expected text into the same form, so the two are compared entry by entry and
// in order.
struct SetupCase {
    const char* label;
    const char* trace;  // lines separated by ";"
};

// Lets GoogleTest print a failing case by its label instead of as raw bytes; it has to stay in the
// struct's namespace to be found.
std::ostream& operator<<(std::ostream& out, const SetupCase& c) { return out << c.label; }

class Dealer0FirstSetup : public SceneTest, public ::testing::WithParamInterface<SetupCase> {
protected:
    // Sets the rows in the constructor, so they are in place before the test body looks for a
    // contract.
    Dealer0FirstSetup() { useRows(dealer0::dealer0Scenes()); }
};

// Entries end at ";" and lose their leading spaces only, so a space before a ";" would count as a
// difference. "T1 target_artist_all (-40, 68) 0.43 target" gives name, kind, place, scale and
// role.
const SetupCase kSetups[] = {
    {"bar_mission",
     "objective bar_mission; ambience Ambience_MainStreetsSound; "
     "T1 target_drinkingbeer_all (-171, 119) 0.85 target; depths T1"},
    {"artstudio_mission",
     "objective artstudio_mission; ambience Amb_Alleyway; T1 target_artist_all (-40, 68) 0.43 target; depths T1"},
    {"jetpack_mission",
     "objective jetpack_mission; ambience Amb_WaterFront; T1 target_jetpack_all (173, 86) 0.16 target; depths T1"},
    {"office_mission",
     "objective office_mission; ambience Ambience_MainStreetsSound; "
     "T1 target_officeworker_all (203, 173) 0.61 target; depths T1"},
    {"battingCage_mission",
     "objective battingCage_mission; ambience Amb_Birds; T1 target_baseballguy_all (77, 90) 0.37 target; depths T1"},
    {"eatingContest_mission",
     "objective eatingContest_mission; ambience Amb_Birds; "
     "T1 target_eatingcontestant_all (-91, 105) 0.48 witness; T2 target_eatingcontestant_all (2, 105) 0.48 target; "
     "T3 target_eatingcontestant_all (96, 105) 0.48 witness; T4 target_host_all (-203, 123) 0.42 witness; "
     "depths T1 T2 T3 T4"},
    {"garbageTruck_mission",
     "objective garbageTruck_mission; ambience Amb_Alleyway; T1 target_garbageman_all (-912.4, 140) 0.4 target; "
     "depths T1"},
    // The seller is drawn on the frame, so he registers after the people the step places.
    {"hotdog_mission",
     "objective generic hotdog/default; ambience Amb_WaterFront; "
     "T2 generic idle1 tophat/default (85, 150) 0.25 witness isGeneric; "
     "T3 generic idle2 none/default (600, 150) 0.25 witness isGeneric; "
     "T4 generic idle1 ninjaTrucker/default (-600, 158) 0.25 witness isGeneric; "
     "T1 target_hotdog_all (30, 148) 0.25 target; depths T1 T2 T3 T4; "
     "myTimeout1 10 ms walk T2 (80, 150) idle1; myTimeout2 1000 ms walk T3 (100, 150) waiting; "
     "myTimeout3 1000 ms walk T4 (600, 156) idle2"},
    {"juggler_mission",
     "objective generic dreads/concerned; ambience Amb_Alleyway; "
     "T1 generic onPhone spikey/default (-403, 142) 0.35 witness isGeneric; "
     "T2 generic juggling dreads/concerned death jugglingDeath (-300, 137) 0.35 target isGeneric; "
     "T3 generic idle2 none/default (-194, 133) 0.35 witness isGeneric; "
     "T4 generic idle1 blueCapBack/default (-141, 138) 0.35 witness isGeneric; "
     "T5 generic waiting none/bigStash (441, 138) 0.35 witness isGeneric; depths T1 T2 T3 T4 T5; "
     "myTimeout1 10 ms walk T3 (-195, 133) idle2; myTimeout2 4000 ms walk T4 (600, 138) idle2"},
    {"bbq_mission",
     "objective bbq_mission; ambience Amb_Birds; T1 target_bbqchef_all (42, 159) 0.387 target; "
     "T2 target_bbqfriend_all (131, 164) 0.335 target; depths T1 T2"},
    {"wreckingBall_mission",
     "objective wreckingBall_mission; ambience Amb_Construction; T1 target_surveyor_all (-60, 130) 0.35 target; "
     "depths T1"},
    {"movieset_mission",
     "objective movieset_mission; ambience Amb_Alleyway; T1 target_boomguy_all (-209, 65) 1 witness; "
     "T2 target_cowboy_all (-55, 110) 1 target; depths T1 T2"},
};

TEST_P(Dealer0FirstSetup, MatchesTheScenesTable) {
    const SetupCase& c = GetParam();
    const SceneRow* row = findRow(dealer0::dealer0Scenes(), c.label);
    // Stops at a label without a row, since the pointer is dereferenced below.
    ASSERT_TRUE(row) << c.label;
    playContract(c.label);
    // Order is part of the match. In hotdog_mission T1 is listed last, after T2, T3 and T4, yet
    // comes first in the depths, so sorting either list would hide a real change.
    EXPECT_EQ(setupTrace(*row), traceLines(c.trace));
}

// Each entry of kSetups becomes a test of its own, so a new scene needs only a new entry.
INSTANTIATE_TEST_SUITE_P(Table, Dealer0FirstSetup, ::testing::ValuesIn(kSetups));

}  // namespace
}  // namespace scenes::testing
