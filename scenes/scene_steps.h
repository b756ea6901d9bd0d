// The scene steps of the mission holder, by mission label: what each contract's scene does on its
// frame. A label has a scene when the holder's clip data has the frame and a step is registered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "mission/scene_side.h"

namespace scenes {

class MissionHolder;

using SceneStep = std::function<void(MissionHolder&)>;

// A second step for a label replaces the first.
void addSceneStep(std::string label, SceneStep step);
void removeSceneStep(std::string_view label);
const SceneStep* findSceneStep(std::string_view label);

// Which labels have a scene: a step, and the holder's frame in the running game's clip data.
std::shared_ptr<const mission::SceneCatalogue> sceneCatalogue();

}  // namespace scenes
