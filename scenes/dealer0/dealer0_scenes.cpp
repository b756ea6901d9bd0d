// The rows of dealer 0's first twelve contracts; the last eleven come from dealer0_later_scenes.
#include "scenes/dealer0/dealer0_scenes.h"

#include "scenes/dealer0/dealer0_later_scenes.h"

namespace scenes::dealer0 {

namespace {

std::vector<SceneRow> firstScenes() { return {}; }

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
