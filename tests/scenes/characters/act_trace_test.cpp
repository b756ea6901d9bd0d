// Each of the 64 state clips run on a bare mission for its length: the acts it makes, when, and on
// whose record, against a table written from the clips' table (ms = (frame - 1) x 20). The props and
// people the chains reach are absent here, so those acts only show that their frame came; the chains'
// tests give them their props.
#include <gtest/gtest.h>

#include "tests/scenes/characters/character_fixture.h"

namespace scenes::testing {
namespace {

// One row is one clip's expected trace. The acts string lists entries split by semicolons, each a
// time in ms, the act with its arguments and, after a bar, the record it is made on. A time stands
// for a frame by (frame - 1) x 20, so "2540 stop" is frame 128 and "0 ..." is the first frame,
// which runs as the state is entered.
struct TraceCase {
    const char* clip;
    const char* container;  // class name, or "generic" for the generic person
    const char* state;      // the container's label
    const char* name;       // the person's instance name
    const char* acts;
    // Only the garbage man's idle sets this. Its first act is a stop at 0, so without a play from
    // outside the clip would hold there and no later row could come.
    bool play = false;       // a clip that waits on its first frame for the scene
    // Negative means that no draw is forced, so 0 is a real draw and not an unset field. The rows
    // are filled by position, which is why a row with a draw must also write false for play.
    double draw = -1;        // a forced random draw for the clip's random start
};

// Times run from the entry into the state. A loop act shows up together with the acts of the frame
// it goes to: the builder's idle is 334 frames long, so at 333 x 20 = 6660 it loops to frame 2 and
// frame 2's sound comes again at the same 6660. The contestant's times hold only with the draw
// forced to 0, which leaves the clip on its first frame: 405 frames then put its loop at 404 x 20
// = 8080.
const TraceCase kTraces[] = {
    {"target_artist_alert", "target_artist_all", "react", "T1", "2540 stop; 2540 isEscaped|T1"},
    {"target_artist_death", "target_artist_all", "death", "T1", "0 playMaleDeathSound; 1460 stop"},
    {"target_balconycoffee_idle", "target_balconycofee_all", "idle", "T1", "0 hitboxUpdater"},
    {"target_balconycoffee_escape", "target_balconycofee_all", "react", "T1", "1460 stop; 1460 isEscaped|T1"},
    {"target_bandBass_escape", "target_bandBass_all", "react", "T3", "2400 stop; 2400 isEscaped|T3"},
    {"target_bandBass_burnt", "target_bandBass_all", "death2", "T3", "0 stop; 0 isDead2|T3"},
    {"target_bandGuitarist_escape", "target_bandGuitarist_all", "react", "T1", "2100 stop; 2100 isEscaped|T1"},
    {"target_bandGuitarist_burnt", "target_bandGuitarist_all", "death2", "T1", "0 ignite; 640 stop; 640 isDead2|T1"},
    {"target_baseballguy_idle", "target_baseballguy_all", "idle", "T1", "20 playTargetSound Baseball_Idle"},
    {"target_baseballguy_escape", "target_baseballguy_all", "react", "T1", "1740 stop; 1740 isEscaped|T1"},
    {"target_baseballguy_environmentkill", "target_baseballguy_all", "death2", "T1",
     "20 playTargetSound Baseball_Humiliation; 1400 ballshooter; 1760 ballshooter; 2140 ballshooter; "
     "2580 ballshooter; 2860 ballshooter; 3260 ballshooter; 4820 ballshooter; 6340 stop; 6340 isDead2|T1"},
    {"target_bbqchef_idle", "target_bbqchef_all", "idle", "T1", "20 playTargetSound BBQ_IdleGriller"},
    {"target_bbqchef_alert", "target_bbqchef_all", "react", "T1", "1620 stop; 1620 isEscaped|T1"},
    {"target_bbqchef_explode", "target_bbqchef_all", "death2", "T1", "0 grill; 1520 stop"},
    {"target_bbqfriend_alert", "target_bbqfriend_all", "react", "T2", "2780 stop; 2780 isEscaped|T2"},
    {"target_bbqfriend_death", "target_bbqfriend_all", "death", "T2", "0 playMaleDeathSound; 2720 stop"},
    {"target_bbqfriend_explode", "target_bbqfriend_all", "death2", "T2", "1620 stop; 1620 isDead2|T2"},
    {"target_boomguy_escape", "target_boomguy_all", "react", "T1", "1580 stop; 1580 isEscaped|T1"},
    {"target_buildersaw_idle", "target_circularsaw_all", "idle", "T1",
     "0 hitboxUpdater; 0 streamingSoundSetup; 20 playTargetSound Builder_Idle; 6660 loop 2; "
     "6660 playTargetSound Builder_Idle"},
    {"target_buildersaw_escape", "target_circularsaw_all", "react", "T1", "1880 stop; 1880 isEscaped|T1"},
    {"target_buildersaw_death", "target_circularsaw_all", "death", "T1", "20 playTargetSound Builder_Death; 4820 stop"},
    {"target_captor_execute", "target_captor_all", "react", "T1",
     "20 execute; 340 stopIfHostageDead; 580 playTargetSound PistolShotDistance; 1820 stop"},
    {"target_carnivalcan_death", "target_carnivalcan_all", "death", "T3",
     "20 playSound impactSoundCan; 20 canCredit; 880 stop"},
    {"target_carnivalgirl_idle", "target_carnivalgirl_ALL", "idle", "T1", "0 hitboxUpdater; 5180 loop 2"},
    {"target_carnivalgirl_escape", "target_carnivalgirl_ALL", "react", "T1",
     "40 realReacting; 1840 stop; 1840 isEscaped|T1"},
    {"target_carnivalgirl_cheer", "target_carnivalgirl_ALL", "cheer", "T1", "1400 stop; 1400 idle"},
    {"target_carnivalshooter_idle", "target_carnivalshooter_ALL", "idle", "T2", "0 hitboxUpdater; 4640 loop 2"},
    {"target_carnivalshooter_escape", "target_carnivalshooter_ALL", "react", "T2",
     "40 realReacting; 1960 stop; 1960 isEscaped|T2"},
    {"target_carnivalshooter_shoot", "target_carnivalshooter_ALL", "shoot", "T2", "520 idle"},
    {"target_cowboy_idle", "target_cowboy_all", "idle", "T2",
     "20 streamingSoundSetup; 4140 loop 2; 4140 streamingSoundSetup"},
    {"target_cowboy_escape", "target_cowboy_all", "react", "T2", "2380 stop; 2380 isEscaped|T2"},
    {"target_cowboy_death", "target_cowboy_all", "death", "T2", "0 streamingSoundSetup; 3460 stop"},
    {"target_drinkingbeer_alert", "target_drinkingbeer_all", "react", "T1", "3260 idle"},
    {"target_drinkingbeer_death", "target_drinkingbeer_all", "death", "T1",
     "0 playTargetSound BarGuy_Death; 20 playSound voiceGrunt1; 3320 stop"},
    {"target_drone_escape", "target_drone_all", "react", "T1", "3800 stop; 3800 isEscaped|T1"},
    {"target_eatingcontestant_idle", "target_eatingcontestant_all", "idle", "T2", "0 randomStart 20; 8080 loop 223",
     false, 0},
    {"target_eatingcontestant_alert", "target_eatingcontestant_all", "react", "T2",
     "0 randomStart 5; 960 stop; 960 isEscaped|T2", false, 0},
    {"target_eatingcontestant_death", "target_eatingcontestant_all", "death", "T2",
     "0 adjustResultsTime 168; 0 playMaleDeathSound; 20 playTargetSound EatingContest_Death; 3340 stop"},
    {"target_engineerturbine_idle", "target_engineerturbine_all", "idle", "T1", "0 wingShield"},
    {"target_engineerturbine_escape", "target_engineerturbine_all", "react", "T1", "1860 stop; 1860 isEscaped|T1"},
    {"target_gamer_escape", "target_gamer_all", "react", "T1", "1440 stop; 1440 isEscaped|T1"},
    {"target_garbageman_idle", "target_garbageman_all", "idle", "T1",
     "0 stop; 0 deathLabel death1; 1480 deathLabel death3; 3740 play trashbag 2; 4300 play trashbag_top 2; "
     "4300 deathLabel death2; 8860 play truck.s_truck start_grind; 17160 deathLabel death1; 20360 stop; "
     "20360 truckDriveFinish",
     true},
    {"target_garbageman_alert", "target_garbageman_all", "react", "T1", "1260 stop; 1260 isEscaped|T1"},
    {"target_garbageman_environmentkill", "target_garbageman_all", "death2", "T1",
     "0 isDead2|T1; 1000 play truck.s_truck start_grind; 1540 stop"},
    {"target_generic_escape_duck01", "generic", "react", "T1", "1140 stop; 1140 isEscaped|T1"},
    {"target_generic_idle_thugspraypaint", "target_thugspraypaint_all", "idle", "T1", "0 hitboxUpdater; 9780 loop 2"},
    {"target_generic_escape_thugspraypaint", "target_thugspraypaint_all", "react", "T1",
     "2200 stop; 2200 isEscaped|T1"},
    {"target_generic_react_hotdogstand", "target_hotdog_all", "react", "T1", "2200 stop; 2200 isEscaped|T1"},
    {"target_hostageStand_executed", "target_hostage_all", "death2", "T2", "520 hostageSaved; 600 isDead|T2; 2280 stop"},
    {"target_instagram_escape", "target_instagram_all", "react", "T1",
     "1040 look ponyBlonde thot; 3980 stop; 3980 isEscaped|T1"},
    {"target_jetpack_idle", "target_jetpack_all", "idle", "T1", "20 streamingSoundSetup"},
    {"target_jetpack_alert", "target_jetpack_all", "react", "T1", "0 adjustResultsTime 133; 2640 stop; 2640 isEscaped|T1"},
    {"target_jetpack_jetpackhit", "target_jetpack_all", "death2", "T1",
     "0 adjustResultsTime 423; 0 headBox; 20 streamingSoundSetup; 8440 stop"},
    {"target_jetpack_death", "target_jetpack_all", "death", "T1", "0 adjustResultsTime 101; 0 playMaleDeathSound; 2000 stop"},
    {"target_junkmechanic_escape", "target_junkmechanic_all", "react", "T1", "2360 stop; 2360 isEscaped|T1"},
    {"target_model_escape", "target_model_all", "react", "T3", "1580 stop; 1580 isEscaped|T3"},
    {"target_officeworker_alert", "target_officeworker_all", "react", "T1", "3120 stop; 3120 idle"},
    {"target_officeworker_death", "target_officeworker_all", "death", "T1",
     "0 adjustResultsTime 169; 0 playMaleDeathSound; 20 playTargetSound Office_Death; 3360 stop"},
    {"target_photographer_escape", "target_photographer_all", "react", "T1", "3160 stop; 3160 isEscaped|T1"},
    {"target_spykite_escape", "target_spykite_all", "react", "T1", "2360 isEscaped|T1; 2360 stop"},
    {"target_surveyor_alert", "target_surveyor_all", "react", "T1", "2180 stop; 2180 isEscaped|T1"},
    {"target_surveyor_environmentkill", "target_surveyor_all", "death2", "T1",
     "0 streamingSoundSetup; 10860 stop; 10860 isDead2|T1"},
    {"target_swimdiver_escape", "target_swimdiver_all", "react", "T4", "2440 stop; 2440 isEscaped|T4"},
    {"target_tightrope_escape", "target_tightrope_all", "react", "T1", "3400 stop; 3400 isEscaped|T1"},
};

// The mission helpers come from CharacterTest and the row from WithParamInterface. Each row gets
// its own fixture object, so one clip's forced draw or recorded acts do not carry over to the
// next.
class ActTrace : public CharacterTest, public ::testing::WithParamInterface<TraceCase> {};

// Places one person, enters the state under test and steps the mission through the clip's length,
// then compares what was recorded with the row. The beer drinker's death has 167 frames: the entry
// runs the first, 166 steps run the rest, and its stop is due at 166 x 20 = 3320, on the very last
// step.
TEST_P(ActTrace, EachClipActsOnItsFramesForItsRecord) {
    const TraceCase& c = GetParam();
    const std::string container = c.container;
    const std::string name = c.name;
    enterWith([&](MissionHolder& h) {
        // "generic" is no class name. That person is placed through placeTarget with looks and a
        // reaction label, here reactDuck1, whose clip the single generic row expects. The other
        // rows name a container class and go through placeNoGenTarget.
        if (container == "generic")
            h.placeTarget(name, 0, 0, 0.5, -1, "idle1", "none", "default", "default", "reactDuck1", "walkDefault");
        else h.placeNoGenTarget(name, container, 0, 0, 0.5, -1);
    });
    auto* person = clip(name);
    // The steps below go through this pointer, so a person who was not placed has to end the test
    // here.
    ASSERT_TRUE(person);
    // The draw must be forced before the state is entered, because randomStart is an act of the
    // first frame.
    if (c.draw >= 0) random().force(c.draw);
    if (std::string(c.state) == "idle") {
        // The idle's first frame ran at the placement; run it again from here.
        person->gotoAndStop("react");
        if (c.draw >= 0) random().force(c.draw);
    }
    // Mark and time are taken after the detour, so that the acts of the placement and of the
    // reaction's first frame stay out of the trace. They are taken before the state is entered, so
    // that the acts at 0 are in it.
    const size_t at = mark();
    const double from = now();
    person->gotoAndStop(c.state);
    // The state's clip is the child "s" of the container, and entering the state brings in the one
    // to be played. A play before the entry would reach the previous state's clip.
    if (c.play) clip(name + ".s")->play();
    // The length comes from the clip data and not from the row, so acts that come after the row's
    // last entry, up to the clip's end, are caught as well.
    const rt::SymbolDef* def = shell::testing::gameLibrary()->find(c.clip);
    ASSERT_TRUE(def) << c.clip;
    // One step less than the length, as the entry already ran frame 1. A further step would take a
    // looping idle into its second round.
    frames(def->frames - 1);
    // Passing the clip's name, the mark and the start time limits the trace to this clip since its
    // entry, with times counted from there.
    EXPECT_EQ(acts(c.clip, at, from), traceLines(c.acts)) << c.clip;
}

// The clip's name becomes the test's name, so a failure or a filter points at one clip. GoogleTest
// wants these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SixtyFourClips, ActTrace, ::testing::ValuesIn(kTraces),
                         [](const auto& info) { return std::string(info.param.clip); });

// Guards the table itself: a clip listed twice fails by name, and the count fails when a row is
// lost. Adding a clip means raising the 64 here too.
TEST(ActTraceTable, NamesEachOfTheSixtyFourClipsOnce) {
    std::set<std::string> clips;
    // insert returns false in second when the name is already in the set, so the message names the
    // repeated clip.
    for (const TraceCase& c : kTraces) EXPECT_TRUE(clips.insert(c.clip).second) << c.clip;
    EXPECT_EQ(clips.size(), 64u);
}

}  // namespace
}  // namespace scenes::testing
