// The rows of dealer 0's first twelve contracts, from the man drinking beer to the film set; the last
// eleven come from dealer0_later_scenes. Every target is marked "target", everyone else keeps
// "witness"; the scenes that want an accident lose on a plain death.
#include "scenes/dealer0/dealer0_scenes.h"

#include "scenes/dealer0/dealer0_later_scenes.h"
#include "scenes/mission_holder.h"
#include "scenes/routines.h"

namespace scenes::dealer0 {

namespace {

// Won only by an accident: a plain death loses as an escape does.
std::vector<WinningTest> accidentOrLose(const std::string& target) {
    return {success({deadByAccident(target)}), failIfAny({dead(target)}), failIfAny({escaped(target)})};
}

// A scene of one person to kill, named T1, and nobody else.
SceneRow oneTarget(std::string label, std::string ambience, ScenePerson target, std::vector<WinningTest> winning) {
    SceneRow row;
    row.label = std::move(label);
    row.ambience = std::move(ambience);
    target.as("target");
    row.people = {std::move(target)};
    row.winning = std::move(winning);
    return row;
}

SceneRow bar() {
    SceneRow row = oneTarget("bar_mission", "Ambience_MainStreetsSound",
                             container("T1", "target_drinkingbeer_all", -171, 119, 0.85),
                             killOrLose("T1", "firstMission"));
    // The arrow over the drinker waits for the first-mission guide to show it.
    row.ready = [](MissionHolder& h) {
        if (auto* arrow = h.getChildByName("anim_targetIndicator1")) arrow->setVisible(false);
    };
    return row;
}

SceneRow eatingContest() {
    SceneRow row;
    row.label = "eatingContest_mission";
    row.ambience = "Amb_Birds";
    row.people = {container("T1", "target_eatingcontestant_all", -91, 105, 0.48),
                  container("T2", "target_eatingcontestant_all", 2, 105, 0.48).as("target"),
                  container("T3", "target_eatingcontestant_all", 96, 105, 0.48),
                  container("T4", "target_host_all", -203, 123, 0.42)};
    row.winning = killOrLose("T2");
    return row;
}

SceneRow garbageTruck() {
    SceneRow row = oneTarget("garbageTruck_mission", "Amb_Alleyway", editorPlaced("T1", "target_garbageman_all"),
                             accidentOrLose("T1"));
    // The truck's drives take five seconds each and start at the ignition; the holder's leaving stops
    // them (its own leave listener runs CleanUpGarbageTruckMission before the scope is cleared).
    row.ready = [](MissionHolder& h) {
        h.travelTime = 5;
        h.startSequenceFn = [&h] {
            if (h.scope()) startTweens(h);
        };
    };
    return row;
}

SceneRow hotdog() {
    SceneRow row;
    row.label = "hotdog_mission";
    row.objective = "generic";
    row.hat = "hotdog";
    row.ambience = "Amb_WaterFront";
    row.people = {editorPlaced("T1", "target_hotdog_all").as("target"),
                  generic("T2", 85, 150, 0.25, "idle1", "tophat", "default"),
                  generic("T3", 600, 150, 0.25, "idle2", "none", "default"),
                  generic("T4", -600, 158, 0.25, "idle1", "ninjaTrucker", "default")};
    row.winning = killOrLose("T1");
    row.sequence = {walkAt(10, "T2", 80, 150, "idle1"), walkAt(1000, "T3", 100, 150, "waiting"),
                    walkAt(1000, "T4", 600, 156, "idle2")};
    return row;
}

SceneRow juggler() {
    SceneRow row;
    row.label = "juggler_mission";
    row.objective = "generic";
    row.hat = "dreads";
    row.face = "concerned";
    row.ambience = "Amb_Alleyway";
    row.people = {generic("T1", -403, 142, 0.35, "onPhone", "spikey", "default"),
                  generic("T2", -300, 137, 0.35, "juggling", "dreads", "concerned").dies("jugglingDeath").as("target"),
                  generic("T3", -194, 133, 0.35, "idle2", "none", "default"),
                  generic("T4", -141, 138, 0.35, "idle1", "blueCapBack", "default"),
                  generic("T5", 441, 138, 0.35, "waiting", "none", "bigStash")};
    row.winning = killOrLose("T2");
    row.sequence = {walkAt(10, "T3", -195, 133, "idle2"), walkAt(4000, "T4", 600, 138, "idle2")};
    return row;
}

SceneRow bbq() {
    SceneRow row;
    row.label = "bbq_mission";
    row.ambience = "Amb_Birds";
    row.people = {container("T1", "target_bbqchef_all", 42, 159, 0.387).as("target"),
                  container("T2", "target_bbqfriend_all", 131, 164, 0.335).as("target")};
    row.winning = {success({deadByAccident("T1"), deadByAccident("T2")}), failIfAny({dead("T1")}),
                   failIfAny({escaped("T1")}), failIfAny({dead("T2")}), failIfAny({escaped("T2")})};
    return row;
}

SceneRow movieset() {
    SceneRow row;
    row.label = "movieset_mission";
    row.ambience = "Amb_Alleyway";
    row.people = {container("T1", "target_boomguy_all", -209, 65, 1),
                  container("T2", "target_cowboy_all", -55, 110, 1).as("target")};
    row.winning = killOrLose("T2");
    return row;
}

std::vector<SceneRow> firstScenes() {
    return {bar(),
            oneTarget("artstudio_mission", "Amb_Alleyway", container("T1", "target_artist_all", -40, 68, 0.43),
                      killOrLose("T1", "secondMissionCompleted")),
            oneTarget("jetpack_mission", "Amb_WaterFront", container("T1", "target_jetpack_all", 173, 86, 0.16),
                      accidentOrLose("T1")),
            // As at the bar, the startled worker goes back to his idle pose: only his death ends it.
            oneTarget("office_mission", "Ambience_MainStreetsSound",
                      container("T1", "target_officeworker_all", 203, 173, 0.61), killOrLose("T1")),
            oneTarget("battingCage_mission", "Amb_Birds", container("T1", "target_baseballguy_all", 77, 90, 0.37),
                      accidentOrLose("T1")),
            eatingContest(),
            garbageTruck(),
            hotdog(),
            juggler(),
            bbq(),
            oneTarget("wreckingBall_mission", "Amb_Construction", editorPlaced("T1", "target_surveyor_all"),
                      accidentOrLose("T1")),
            movieset()};
}

}  // namespace

const std::vector<SceneRow>& dealer0Scenes() {
    static const std::vector<SceneRow> rows = [] {
        std::vector<SceneRow> all = firstScenes();
        for (SceneRow& row : dealer0LaterScenes()) all.push_back(std::move(row));
        return all;
    }();
    return rows;
}

}  // namespace scenes::dealer0
