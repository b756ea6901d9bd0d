// The hit test's score popups, as far as the people's deaths call them. Until the hit test is built,
// each popup is only kept, in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shell {
class GameRoot;
}

namespace mission {

class HitTest {
public:
    virtual ~HitTest() = default;
    // A score popup over the scope: "RUNNING KILL" 1000, "MOVING KILL" 500, ...
    virtual void hitPopup(shell::GameRoot& root, const std::string& title, int32_t score);

    struct Popup {
        std::string title;
        int32_t score = 0;
    };
    std::vector<Popup> popups;  // a new mission empties it
};

}  // namespace mission
