// The hub's tutorial holder `screen_tutorial` as far as the hub needs it until the guides are
// built: a panel per guide frame (the second dealer's presentation and the two city-map visits)
// that its close button puts away, back on the empty first frame.
#pragma once

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace hub {

class TutorialStandIn : public rt::Clip {
public:
    static constexpr const char* kSymbol = "screen_tutorial";
    static constexpr int kPanels = 4;  // frames 2 to 4 each hold a panel
    TutorialStandIn();

private:
    rt::Owner own_;
};

}  // namespace hub
