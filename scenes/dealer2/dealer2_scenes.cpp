// The rows of dealer 2's contracts.
#include "scenes/dealer2/dealer2_scenes.h"

namespace scenes::dealer2 {

const std::vector<SceneRow>& dealer2Scenes() {
    static const std::vector<SceneRow> rows;
    return rows;
}

}  // namespace scenes::dealer2
