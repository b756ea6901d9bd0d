// The in-mission guide holder `tutorial_guide_mission` as far as the mission needs it until the
// guides are built: a readable panel per guide ("mission1", "distance1", "wind1", "powerUps") that
// marks nothing, so a guide shown here stays due.
#pragma once

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace story {

class MissionGuideStandIn : public rt::Clip {
public:
    static constexpr const char* kClass = "tutorial_missionGuide";
    MissionGuideStandIn();

private:
    rt::Owner own_;  // its leaving the stage
};

void registerMissionGuideStandIn();
void unregisterMissionGuideStandIn();

}  // namespace story
