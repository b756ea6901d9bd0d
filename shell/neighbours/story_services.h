// What the shell asks of the story: the cutscene frames of the root's timeline and their player, the
// tutorial dispatch at every entry to scene "Game", and the guides. Every operation does nothing here
// (a developer build logs it once); the story fills them in its own class.
#pragma once

#include "shell/neighbours/not_filled.h"

namespace shell {

class GameRoot;

class StoryServices {
public:
    virtual ~StoryServices() = default;

    // "cutscene_intro", "cutscene_2", "cutscene_3"; the root has stopped on each before it calls in.
    virtual void initiateCutscene(GameRoot&) { notFilled("StoryServices::initiateCutscene"); }
    // The cutscene player's skip button.
    virtual void skipCutscene(GameRoot&) { notFilled("StoryServices::skipCutscene"); }

    // The tutorial dispatch of the hub's entry step: the guide that is due, if any.
    virtual void checkTutorialGuides(GameRoot&) { notFilled("StoryServices::checkTutorialGuides"); }
};

}  // namespace shell
