// The cutscene frames as far as the shell plays them, until the story's own cutscene player takes
// their place: a cutscene starts with every sound stopped and its skip button armed, and the
// skip returns to scene "Game".
#pragma once

#include "runtime/stage/owner.h"
#include "shell/neighbours/story_services.h"

namespace shell {

class CutsceneStandIn : public StoryServices {
public:
    void initiateCutscene(GameRoot& root) override;
    void skipCutscene(GameRoot& root) override;

private:
    // The skip button's click, which the skip itself ends.
    void cleanUpCutscenes();
    rt::Owner cutscene_;
};

}  // namespace shell
