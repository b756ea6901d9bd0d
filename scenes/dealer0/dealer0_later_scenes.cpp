// The rows of dealer 0's last eleven contracts.
#include "scenes/dealer0/dealer0_later_scenes.h"

namespace scenes::dealer0 {

std::vector<SceneRow> dealer0LaterScenes() { return {}; }

}  // namespace scenes::dealer0
