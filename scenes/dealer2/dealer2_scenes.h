// Dealer 2's five contracts against armed men, and the first hostage scene, as scene rows.
#pragma once

#include <vector>

#include "scenes/scene_table.h"

namespace scenes::dealer2 {

// Every row of the dealer, in the dealer's mission order, then "hostage_mission1".
const std::vector<SceneRow>& dealer2Scenes();

}  // namespace scenes::dealer2
