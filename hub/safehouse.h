// The safehouse (frame "safehouse" of scene "Game"), the first screen of the game: its arrival
// plays the hub's sounds, computes the rifle's stats, repeats the version check, raises the
// arrival's popups in order, wires and bobs its buttons and lays them out for the device.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/stage/owner.h"

namespace shell {
class GameRoot;
}

namespace hub {

// Hears the name of each arrival step as it starts.
using StepTrace = std::function<void(std::string_view)>;

class Safehouse {
public:
    // The arrival, at every arrival (from the entry step, the city map and the rifle shop).
    void arrive(shell::GameRoot& root, const StepTrace& trace = {});
    // Before the safehouse is left for the map or the shop: the buttons' listeners and the bobs.
    void cleanUp(shell::GameRoot& root);
    size_t ownedCount() const { return bobs_.ownedCount(); }

private:
    rt::Owner bobs_;
};

}  // namespace hub
