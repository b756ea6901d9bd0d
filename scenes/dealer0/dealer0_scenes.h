// Dealer 0's 23 contracts as scene rows: the street jobs of the first dealer, from the man drinking
// beer to the two vandals.
#pragma once

#include <vector>

#include "scenes/scene_table.h"

namespace scenes::dealer0 {

// Every row of the dealer, in the dealer's mission order.
const std::vector<SceneRow>& dealer0Scenes();

}  // namespace scenes::dealer0
