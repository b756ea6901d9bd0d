// Kept calls of the result check until it is built.
#include "mission/mission_end.h"

#include "runtime/core/value.h"

namespace mission {

void MissionEnd::startResultCheck(shell::GameRoot&) { calls.push_back("startResultCheck"); }

void MissionEnd::adjustResultsTime(shell::GameRoot&, double frames) {
    calls.push_back("adjustResultsTime " + rt::toText(frames));
}

}  // namespace mission
