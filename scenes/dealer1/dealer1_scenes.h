// Dealer 1's 18 contracts as scene rows.
#pragma once

#include <vector>

#include "scenes/scene_table.h"

namespace scenes::dealer1 {

// Every row of the dealer, in the dealer's mission order.
const std::vector<SceneRow>& dealer1Scenes();

}  // namespace scenes::dealer1
