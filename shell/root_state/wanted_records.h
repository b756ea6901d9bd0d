// The three records a wanted contract is drawn from and laid out with: a scene table, one place a
// person can stand in it, and one piece of its scenery. Plain data beside the root fields that
// hold them, shared by the draw (events/) and the wanted scene (scenes/).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/root_state/forward.h"

namespace shell {

// One place where a person can stand; the draw writes the look and the target mark into it.
class WantedPlacement {
public:
    std::string type = "target";
    int32_t x = 0, y = 0;
    double scale = 0;
    double layer = 0;
    std::string direction = "right";  // "left" mirrors the person
    std::string idleID;
    std::optional<int32_t> hatID, faceID;  // empty until a draw keeps the place
    std::optional<std::string> gender;
    std::string walkID = "walkDefault";
    std::string deathID = "default";
    std::string reactID = "reactDefault";
    int32_t reactX = 0, reactY = 0;  // 0 leaves that coordinate to the shot reactions
    int32_t moveX = 0, moveY = 0;
    std::string endMoveIdleID;
    bool mustMove = false;
    bool isTarget = false;

    // A place whose walk point is its own spot walks only when it must.
    bool walks() const { return moveX != x || moveY != y; }
};

// One scenery piece: a frame of `generic_objects_holder` at a position.
class WantedSceneObject {
public:
    std::string type = "object";
    double x = 0, y = 0;
    double layer = 0;
    std::string objectID;
    std::string name;
};

// One scene table. `bgBD` is the backdrop clip made once and moved into each wanted scene.
class WantedScene {
public:
    std::string map_name;
    std::string bgName;
    std::string ambience;
    bool loadBGfromLib = true;
    std::shared_ptr<rt::Clip> bgBD;
    std::vector<std::shared_ptr<WantedPlacement>> posArray;
    std::vector<std::shared_ptr<WantedSceneObject>> objectArray;
};

}  // namespace shell
