// The story's three cutscenes and the tutorial guides already shown.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_STORY_FIELDS(X)    \
    X(cutsceneObject1, Record)   \
    X(cutsceneObject2, Record)   \
    X(cutsceneObject3, Record)   \
    X(cutscenes_mainStory, List) \
    X(tutorialGuides, TutorialGuides)

namespace shell {

struct StoryState {
    SHELL_STORY_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
