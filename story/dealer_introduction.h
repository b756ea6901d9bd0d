// The second dealer's introduction `anim_dealer2Presentation`, shown over his board on the first tap
// of his button in the visit that unlocks it: two lines in his speech box, then it stops on its
// last, empty frame. It waits on nothing.
#pragma once

#include "story/hub_guides.h"

namespace story {

class DealerIntroduction : public HubGuide {
public:
    static constexpr const char* kClass = "anim_dealer2Presentation";
    static constexpr int kFirstLine = 30, kSecondLine = 259, kLast = 369;
    DealerIntroduction();

private:
    void endAllWaits() override {}
};

}  // namespace story
