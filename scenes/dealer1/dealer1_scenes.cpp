// The rows of dealer 1's contracts.
#include "scenes/dealer1/dealer1_scenes.h"

namespace scenes::dealer1 {

const std::vector<SceneRow>& dealer1Scenes() {
    static const std::vector<SceneRow> rows;
    return rows;
}

}  // namespace scenes::dealer1
