// The story neighbour: the cutscene frames' entry, played by each root's own cutscene player (so a
// story shared by the runs of a restart never reaches another run's buttons), and the hub's
// tutorial dispatch.
#pragma once

#include "shell/neighbours/story_services.h"

namespace story {

class CutscenePlayer;

class Story : public shell::StoryServices {
public:
    // The entry of "cutscene_intro", "cutscene_2" and "cutscene_3": the player's start, then for the
    // first two the tall layout (no letterbox, the skip button at the right edge).
    void initiateCutscene(shell::GameRoot& root) override;
    void skipCutscene(shell::GameRoot& root) override;
    // The hub's tutorial dispatch (hub_tutorials.h).
    void checkTutorialGuides(shell::GameRoot& root) override;

    // The root's own player.
    static CutscenePlayer& player(shell::GameRoot& root);
};

void registerStoryClasses();
void unregisterStoryClasses();

}  // namespace story
