// The rows of dealer 0's last eleven contracts, from the metal concert to the graffiti.
#pragma once

#include <vector>

#include "scenes/scene_table.h"

namespace scenes::dealer0 {

std::vector<SceneRow> dealer0LaterScenes();

}  // namespace scenes::dealer0
