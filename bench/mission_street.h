// What the mission benchmarks share: the test street's nine walkers, a scene step for the holder's
// spare frame, and the walk that sends a person back along the street whenever he stands.
#pragma once

#include <string>

#include "scenes/mission_holder.h"
#include "scenes/people_moves.h"

namespace halvane_bench {

inline constexpr const char* kStreetLabel = "test_setup";  // the holder's spare frame, with the street

inline void nineWalkers(scenes::MissionHolder& h) {
    for (int i = 0; i < 9; ++i)
        h.placeTarget("T" + std::to_string(i + 1), -600 + 40 * i, 10 * i, 0.5, -1, "idle1", std::to_string(2 + i),
                      std::to_string(2 + i), "default", "reactDefault", "walkDefault", 0, 0, "right", false);
    h.checkWinningConditionFn = [] {};
    h.missionIgniteHandler();
}

// Person i to the street's other end.
inline void walkBack(scenes::MissionHolder& holder, int i) {
    const std::string name = "T" + std::to_string(i + 1);
    auto* p = holder.getChildByName(name);
    scenes::moveTarget(holder, name, p->x() < 0 ? 600 : -600, 10 * i, "walk", "idle1");
}

// A new walk for every walker standing idle.
inline void walkTheIdle(scenes::MissionHolder& holder) {
    for (int i = 0; i < 9; ++i)
        if (auto* p = dynamic_cast<rt::Clip*>(holder.getChildByName("T" + std::to_string(i + 1)));
            p && p->currentFrameLabel() == "idle")
            walkBack(holder, i);
}

}  // namespace halvane_bench
