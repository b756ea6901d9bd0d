// The rows of dealer 0's first twelve contracts, from the man drinking beer to the film set; the last
// eleven come from dealer0_later_scenes. Every target is marked "target", everyone else keeps
// "witness"; the scenes that want an accident lose on a plain death.
#include "scenes/dealer0/dealer0_scenes.h"

#include "scenes/dealer0/dealer0_later_scenes.h"
#include "scenes/mission_holder.h"

namespace scenes::dealer0 {

namespace {

// Won when the target dies, lost when he gets away first.
std::vector<WinningTest> killOrLose(const std::string& target, std::string flag = {}) {
    return {success({dead(target)}, std::move(flag)), failIfAny({escaped(target)})};
}

SceneRow bar() {
    SceneRow row;
    row.label = "bar_mission";
    row.ambience = "Ambience_MainStreetsSound";
    row.people = {container("T1", "target_drinkingbeer_all", -171, 119, 0.85).as("target")};
    row.winning = killOrLose("T1", "firstMission");
    // The arrow over the drinker waits for the first-mission guide to show it.
    row.ready = [](MissionHolder& h) {
        if (auto* arrow = h.getChildByName("anim_targetIndicator1")) arrow->setVisible(false);
    };
    return row;
}

SceneRow artstudio() {
    SceneRow row;
    row.label = "artstudio_mission";
    row.ambience = "Amb_Alleyway";
    row.people = {container("T1", "target_artist_all", -40, 68, 0.43).as("target")};
    row.winning = killOrLose("T1", "secondMissionCompleted");
    return row;
}

std::vector<SceneRow> firstScenes() {
    return {bar(), artstudio()};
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
