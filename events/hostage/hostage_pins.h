// The city map's two hostage pins: the open event's pin shows and plays its flashing loop, and with
// no event open both rest hidden. A pin the map does not show is left alone.
#pragma once

#include <cstdint>
#include <string>

namespace shell {
class GameRoot;
}

namespace events::hostage {

// "btn_opMission1" or "btn_opMission2", the pin of the event's scene.
std::string pinName(int32_t hostageMissionID);

void updateHostageUI(shell::GameRoot& root);

}  // namespace events::hostage
