// The result check's start and its period, as far as the scenes call them. Until the result check
// and the mission end are built, each call is only kept, in order, so tests and a later check can
// see what the scenes asked for.
#pragma once

#include <string>
#include <vector>

namespace shell {
class GameRoot;
}

namespace mission {

class MissionEnd {
public:
    virtual ~MissionEnd() = default;
    // The periodic check of the scene's winning condition.
    virtual void startResultCheck(shell::GameRoot& root);
    // A character's animation sets the check's period to its own length in frames.
    virtual void adjustResultsTime(shell::GameRoot& root, double frames);

    // "startResultCheck", "adjustResultsTime 150", ... in call order; a new mission empties it.
    std::vector<std::string> calls;
};

}  // namespace mission
