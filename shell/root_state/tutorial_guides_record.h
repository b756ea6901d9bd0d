// Which tutorial guides the player has been through. Each flag stays unset (not yet shown) until
// its guide marks it; the save keeps the record whole, unset flags included.
#pragma once

#include <optional>

#define SHELL_TUTORIAL_GUIDE_FLAGS(X) \
    X(firstMission)                   \
    X(firstCityMapVisit)              \
    X(secondMissionCompleted)         \
    X(secondCityMapVisit)             \
    X(firstWind)                      \
    X(firstDistance)                  \
    X(powerUps)

namespace shell {

struct TutorialGuidesRecord {
#define SHELL_DECLARE_GUIDE_FLAG(name) std::optional<bool> name;
    SHELL_TUTORIAL_GUIDE_FLAGS(SHELL_DECLARE_GUIDE_FLAG)
#undef SHELL_DECLARE_GUIDE_FLAG

    bool operator==(const TutorialGuidesRecord&) const = default;
};

}  // namespace shell
