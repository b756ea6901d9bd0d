// Dealer 2's five contracts against armed men, and the first hostage scene, as scene rows.
#pragma once

#include <string>
#include <vector>

#include "scenes/scene_table.h"

namespace scenes::dealer2 {

// Every row of the dealer, in the dealer's mission order, then "hostage_mission1".
const std::vector<SceneRow>& dealer2Scenes();

// An armed guard: idle "guardIdle", walk "guardWalk", death "guardDeathStanding", with his own
// reaction (which of the four fire poses a shot starts) and weapon ("ak47", "ar15").
ScenePerson guard(std::string name, double x, double y, double scale, std::string hat, std::string face,
                  std::string reaction, std::string weapon);

}  // namespace scenes::dealer2
