// The act rows of the 64 state clips and the props, transcribed once.
#include "scenes/characters/act_table.h"

#include <algorithm>

namespace scenes {

namespace {

using A = Act;

// Callers depend on two kinds of order here. All rows of one clip stand together, because actsOf()
// returns a single unbroken run; a row added for target_artist_death at the end of the table would
// never be found by that name. Within a clip the second value never falls, and rows sharing it
// keep their written order, so a walk over target_spykite_escape meets Escaped before Stop, while
// target_artist_alert gives Stop first. The clips themselves are not sorted by name, which rules
// out a binary search. Where only the fifth value is wanted, {} fills the fourth.
constexpr ActRow kRows[] = {
    {"target_artist_alert", 128, A::Stop}, {"target_artist_alert", 128, A::Escaped, {}, "T1"},
    {"target_artist_death", 1, A::MaleGrunt}, {"target_artist_death", 74, A::Stop},
    {"target_balconycoffee_idle", 1, A::FollowHead},
    {"target_balconycoffee_escape", 74, A::Stop}, {"target_balconycoffee_escape", 74, A::Escaped},
    {"target_bandBass_escape", 121, A::Stop}, {"target_bandBass_escape", 121, A::Escaped},
    {"target_bandBass_burnt", 1, A::Stop}, {"target_bandBass_burnt", 1, A::Dead2},
    {"target_bandGuitarist_escape", 106, A::Stop}, {"target_bandGuitarist_escape", 106, A::Escaped},
    {"target_bandGuitarist_burnt", 1, A::Ignite}, {"target_bandGuitarist_burnt", 33, A::Stop},
    {"target_bandGuitarist_burnt", 33, A::Dead2},
    {"target_baseballguy_idle", 2, A::TargetSound, "Baseball_Idle"},
    {"target_baseballguy_escape", 88, A::Stop}, {"target_baseballguy_escape", 88, A::Escaped, {}, "T1"},
    {"target_baseballguy_environmentkill", 2, A::TargetSound, "Baseball_Humiliation"},
    {"target_baseballguy_environmentkill", 71, A::BallShoot}, {"target_baseballguy_environmentkill", 89, A::BallShoot},
    {"target_baseballguy_environmentkill", 108, A::BallShoot}, {"target_baseballguy_environmentkill", 130, A::BallShoot},
    {"target_baseballguy_environmentkill", 144, A::BallShoot}, {"target_baseballguy_environmentkill", 164, A::BallShoot},
    {"target_baseballguy_environmentkill", 242, A::BallShoot}, {"target_baseballguy_environmentkill", 318, A::Stop},
    {"target_baseballguy_environmentkill", 318, A::Dead2, {}, "T1"},
    {"target_bbqchef_idle", 2, A::TargetSound, "BBQ_IdleGriller"},
    {"target_bbqchef_alert", 82, A::Stop}, {"target_bbqchef_alert", 82, A::Escaped, {}, "T1"},
    {"target_bbqchef_explode", 1, A::GrillBlows}, {"target_bbqchef_explode", 77, A::Stop},
    {"target_bbqfriend_alert", 140, A::Stop}, {"target_bbqfriend_alert", 140, A::Escaped, {}, "T2"},
    {"target_bbqfriend_death", 1, A::MaleGrunt}, {"target_bbqfriend_death", 137, A::Stop},
    {"target_bbqfriend_explode", 82, A::Stop}, {"target_bbqfriend_explode", 82, A::Dead2, {}, "T2"},
    {"target_boomguy_escape", 80, A::Stop}, {"target_boomguy_escape", 80, A::Escaped},
    {"target_buildersaw_idle", 1, A::FollowHead}, {"target_buildersaw_idle", 1, A::StreamingSound},
    {"target_buildersaw_idle", 2, A::TargetSound, "Builder_Idle"}, {"target_buildersaw_idle", 334, A::Loop, "2"},
    {"target_buildersaw_escape", 95, A::Stop}, {"target_buildersaw_escape", 95, A::Escaped},
    {"target_buildersaw_death", 2, A::TargetSound, "Builder_Death"}, {"target_buildersaw_death", 242, A::Stop},
    {"target_captor_execute", 2, A::Execute}, {"target_captor_execute", 18, A::StopIfHostageDead},
    {"target_captor_execute", 30, A::TargetSound, "PistolShotDistance"}, {"target_captor_execute", 92, A::Stop},
    {"target_carnivalcan_death", 2, A::Sound, "impactSoundCan"}, {"target_carnivalcan_death", 2, A::CanCredit},
    {"target_carnivalcan_death", 45, A::Stop},
    {"target_carnivalgirl_idle", 1, A::FollowHead}, {"target_carnivalgirl_idle", 260, A::Loop, "2"},
    {"target_carnivalgirl_escape", 3, A::RealReacting}, {"target_carnivalgirl_escape", 93, A::Stop},
    {"target_carnivalgirl_escape", 93, A::Escaped},
    {"target_carnivalgirl_cheer", 71, A::Stop}, {"target_carnivalgirl_cheer", 71, A::ToIdle},
    {"target_carnivalshooter_idle", 1, A::FollowHead}, {"target_carnivalshooter_idle", 233, A::Loop, "2"},
    {"target_carnivalshooter_escape", 3, A::RealReacting}, {"target_carnivalshooter_escape", 99, A::Stop},
    {"target_carnivalshooter_escape", 99, A::Escaped},
    {"target_carnivalshooter_shoot", 27, A::ToIdle},
    {"target_cowboy_idle", 2, A::StreamingSound}, {"target_cowboy_idle", 208, A::Loop, "2"},
    {"target_cowboy_escape", 120, A::Stop}, {"target_cowboy_escape", 120, A::Escaped},
    {"target_cowboy_death", 1, A::StreamingSound}, {"target_cowboy_death", 174, A::Stop},
    {"target_drinkingbeer_alert", 164, A::ToIdle},
    {"target_drinkingbeer_death", 1, A::TargetSound, "BarGuy_Death"}, {"target_drinkingbeer_death", 2, A::Sound, "voiceGrunt1"},
    {"target_drinkingbeer_death", 167, A::Stop},
    {"target_drone_escape", 191, A::Stop}, {"target_drone_escape", 191, A::Escaped},
    {"target_eatingcontestant_idle", 1, A::RandomStart, "20"}, {"target_eatingcontestant_idle", 405, A::Loop, "223"},
    {"target_eatingcontestant_alert", 1, A::RandomStart, "5"}, {"target_eatingcontestant_alert", 49, A::Stop},
    {"target_eatingcontestant_alert", 49, A::Escaped},
    {"target_eatingcontestant_death", 1, A::ResultPeriod}, {"target_eatingcontestant_death", 1, A::MaleGrunt},
    {"target_eatingcontestant_death", 2, A::TargetSound, "EatingContest_Death"},
    {"target_eatingcontestant_death", 168, A::Stop},
    {"target_engineerturbine_idle", 1, A::WingShield},
    {"target_engineerturbine_escape", 94, A::Stop}, {"target_engineerturbine_escape", 94, A::Escaped},
    {"target_gamer_escape", 73, A::Stop}, {"target_gamer_escape", 73, A::Escaped},
    {"target_garbageman_idle", 1, A::Stop}, {"target_garbageman_idle", 1, A::DeathLabel, "death1"},
    {"target_garbageman_idle", 75, A::DeathLabel, "death3"}, {"target_garbageman_idle", 188, A::PlayProp, "trashbag 2"},
    {"target_garbageman_idle", 216, A::PlayProp, "trashbag_top 2"}, {"target_garbageman_idle", 216, A::DeathLabel, "death2"},
    {"target_garbageman_idle", 444, A::PlayProp, "truck.s_truck start_grind"},
    {"target_garbageman_idle", 859, A::DeathLabel, "death1"}, {"target_garbageman_idle", 1019, A::Stop},
    {"target_garbageman_idle", 1019, A::TruckDrive},
    {"target_garbageman_alert", 64, A::Stop}, {"target_garbageman_alert", 64, A::Escaped, {}, "T1"},
    {"target_garbageman_environmentkill", 1, A::Dead2, {}, "T1"},
    {"target_garbageman_environmentkill", 51, A::PlayProp, "truck.s_truck start_grind"},
    {"target_garbageman_environmentkill", 78, A::Stop},
    {"target_generic_escape_duck01", 58, A::Stop}, {"target_generic_escape_duck01", 58, A::Escaped},
    {"target_generic_idle_thugspraypaint", 1, A::FollowHead}, {"target_generic_idle_thugspraypaint", 490, A::Loop, "2"},
    {"target_generic_escape_thugspraypaint", 111, A::Stop}, {"target_generic_escape_thugspraypaint", 111, A::Escaped},
    {"target_generic_react_hotdogstand", 111, A::Stop}, {"target_generic_react_hotdogstand", 111, A::Escaped, {}, "T1"},
    {"target_hostageStand_executed", 27, A::HostageSaved}, {"target_hostageStand_executed", 31, A::HostageDies, {}, "T2"},
    {"target_hostageStand_executed", 115, A::Stop},
    {"target_instagram_escape", 53, A::SecondFigureLook, "ponyBlonde thot"}, {"target_instagram_escape", 200, A::Stop},
    {"target_instagram_escape", 200, A::Escaped},
    {"target_jetpack_idle", 2, A::StreamingSound},
    {"target_jetpack_alert", 1, A::ResultPeriod}, {"target_jetpack_alert", 133, A::Stop},
    {"target_jetpack_alert", 133, A::Escaped, {}, "T1"},
    {"target_jetpack_jetpackhit", 1, A::ResultPeriod}, {"target_jetpack_jetpackhit", 1, A::HeadBoxFromHead},
    {"target_jetpack_jetpackhit", 2, A::StreamingSound}, {"target_jetpack_jetpackhit", 423, A::Stop},
    {"target_jetpack_death", 1, A::ResultPeriod}, {"target_jetpack_death", 1, A::MaleGrunt},
    {"target_jetpack_death", 101, A::Stop},
    {"target_junkmechanic_escape", 119, A::Stop}, {"target_junkmechanic_escape", 119, A::Escaped},
    {"target_model_escape", 80, A::Stop}, {"target_model_escape", 80, A::Escaped},
    {"target_officeworker_alert", 157, A::Stop}, {"target_officeworker_alert", 157, A::ToIdle},
    {"target_officeworker_death", 1, A::ResultPeriod}, {"target_officeworker_death", 1, A::MaleGrunt},
    {"target_officeworker_death", 2, A::TargetSound, "Office_Death"}, {"target_officeworker_death", 169, A::Stop},
    {"target_photographer_escape", 159, A::Stop}, {"target_photographer_escape", 159, A::Escaped},
    {"target_spykite_escape", 119, A::Escaped}, {"target_spykite_escape", 119, A::Stop},
    {"target_surveyor_alert", 110, A::Stop}, {"target_surveyor_alert", 110, A::Escaped, {}, "T1"},
    {"target_surveyor_environmentkill", 1, A::StreamingSound}, {"target_surveyor_environmentkill", 544, A::Stop},
    {"target_surveyor_environmentkill", 544, A::Dead2, {}, "T1"},
    {"target_swimdiver_escape", 123, A::Stop}, {"target_swimdiver_escape", 123, A::Escaped},
    {"target_tightrope_escape", 171, A::Stop}, {"target_tightrope_escape", 171, A::Escaped},
    // The props of the chains.
    {"target_garbagetruck_idle", 1, A::Stop}, {"target_garbagetruck_idle", 22, A::Stop},
    {"target_garbagetruck_idle", 23, A::ResultPeriod}, {"target_garbagetruck_idle", 193, A::Stop},
    {"target_garbagetruck_idle", 193, A::TruckDriveIfDead},
    {"target_barbecue_explosion", 1, A::SendTo, "death2", "T2"}, {"target_barbecue_explosion", 1, A::Dead2, {}, "T2"},
    {"target_barbecue_explosion", 1, A::TargetSound, "BBQ_Death"}, {"target_barbecue_explosion", 120, A::Stop},
    {"target_flamepillar_explode", 1, A::Stop}, {"target_flamepillar_explode", 34, A::SendTo, "death2", "T3"},
    {"target_flamepillar_explode", 49, A::SendTo, "death2", "T2"}, {"target_flamepillar_explode", 93, A::Stop},
    // The decorations with a step of their own.
    {"garbageTruck_mission_trashbagTop", 1, A::Stop}, {"garbageTruck_mission_trashbagTop", 26, A::Stop},
    {"garbageTruck_mission_trashbagTop", 26, A::TruckLand},
    {"anim_policeLights", 1, A::RandomFrameStart, "5"}, {"anim_policeLights", 18, A::GotoLabelPlay, "loop"},
};

}  // namespace

// Hands out a view of the whole table without copying. The rows are a constexpr array at namespace
// scope, so the span and its pointers stay valid for the life of the program, and its const
// element type keeps callers from changing the rows.
std::span<const ActRow> actTable() { return kRows; }

// Finds a clip's rows with two linear searches: one for the first row bearing the name, one from
// there for the first row that does not. For "target_artist_death" they stop at indices 2 and 4,
// giving the two rows MaleGrunt and Stop. The name must match whole and in the same case, so
// "target_artist" finds nothing. An unknown name gives an empty span. Each call may scan the full
// table, so a caller that needs a clip's rows often can keep the span, which does not expire.
std::span<const ActRow> actsOf(std::string_view clip) {
    // With no match this is the end of the array, not null, so the next search can start from it
    // without a check.
    const ActRow* first = std::find_if(std::begin(kRows), std::end(kRows), [&](const ActRow& r) { return r.clip == clip; });
    // The search has to begin at first: from the start of the table it would stop at row 0 for
    // every clip but target_artist_alert. It ends at once when first is already the end, and for
    // anim_policeLights, the last clip, it runs to the end of the array.
    const ActRow* last = std::find_if(first, std::end(kRows), [&](const ActRow& r) { return r.clip != clip; });
    // A half-open pair: last is one past the clip's final row, so the size is last - first, and
    // zero for an unknown name.
    return {first, last};
}

// Gives the text for an act through a plain switch. The views point at string literals, so they
// can be kept without copying. The mapping cannot be reversed: Loop and GotoLabelPlay both give
// "loop", RandomStart and RandomFrameStart both give "randomStart". Code that must tell those
// apart has to compare the Act itself.
std::string_view actName(Act act) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // an act added to the enum but not here.
    switch (act) {
        case A::Stop: return "stop";
        case A::Escaped: return "isEscaped";
        // One character longer than the "isDead" of HostageDies, so a comparison by prefix would
        // confuse the two.
        case A::Dead2: return "isDead2";
        case A::ToIdle: return "idle";
        case A::TargetSound: return "playTargetSound";
        case A::Sound: return "playSound";
        case A::MaleGrunt: return "playMaleDeathSound";
        case A::ResultPeriod: return "adjustResultsTime";
        case A::StreamingSound: return "streamingSoundSetup";
        case A::FollowHead: return "hitboxUpdater";
        // In the table this act stands on its clip's last row, with its number written as text:
        // "2" everywhere except target_eatingcontestant_idle, which has "223".
        case A::Loop: return "loop";
        case A::RandomStart: return "randomStart";
        case A::RealReacting: return "realReacting";
        case A::BallShoot: return "ballshooter";
        case A::HeadBoxFromHead: return "headBox";
        case A::SecondFigureLook: return "look";
        // Several of these rows can follow each other in one clip: target_garbageman_idle names
        // death1 at 1, death3 at 75, death2 at 216 and death1 again at 859.
        case A::DeathLabel: return "deathLabel";
        // The rows pack two words into the one fourth value, split by a space, as in "trashbag 2"
        // or "truck.s_truck start_grind".
        case A::PlayProp: return "play";
        case A::TruckDrive: return "truckDriveFinish";
        case A::TruckDriveIfDead: return "truckDriveFinishIfDead";
        // The table's rows for this act fill both optional values: target_flamepillar_explode has
        // "death2" with "T3" at 34, then "death2" with "T2" at 49.
        case A::SendTo: return "sendTo";
        case A::Ignite: return "ignite";
        case A::GrillBlows: return "grill";
        case A::CanCredit: return "canCredit";
        case A::Execute: return "execute";
        case A::StopIfHostageDead: return "stopIfHostageDead";
        // In target_hostageStand_executed this act comes at 27, ahead of HostageDies at 31.
        case A::HostageSaved: return "hostageSaved";
        case A::HostageDies: return "isDead";
        case A::WingShield: return "wingShield";
        case A::TruckLand: return "trashbag_land";
        case A::RandomFrameStart: return "randomStart";
        case A::GotoLabelPlay: return "loop";
    }
    // Reached when act holds a value with no case above, such as an integer cast to Act. Without
    // this return, running off the end of the function would be undefined behaviour.
    return "?";
}

}  // namespace scenes
