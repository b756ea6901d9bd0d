// The story's entries, each on the root's own cutscene player, and the story's clip classes.
#include "story/story.h"

#include <string>

#include "runtime/stage/clip.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"
#include "story/cutscene_player.h"
#include "story/cutscene_props.h"
#include "story/cutscenes.h"
#include "story/hub_guides.h"
#include "story/hub_tutorials.h"
#include "story/mission_guides.h"
#include "story/subtitle_holder.h"

namespace story {

namespace {
// Connects the shell's story calls to the cutscene player kept in the given root, and gathers the
// registration of the story's clip classes. Story holds no state of its own: each call looks the
// player up from the root it receives.
constexpr double kTallSkipX = 1180;
}

CutscenePlayer& Story::player(shell::GameRoot& root) { return root.concernState<CutscenePlayer>(); }

void Story::initiateCutscene(shell::GameRoot& root) {
    player(root).initiateCutscene(root);
    // "cutscene_3" matches neither label, so it keeps its letterbox and skip button position even
    // on a tall screen.
    const std::string label = root.currentLabel();
    if ((label == "cutscene_intro" || label == "cutscene_2") && root.tallScreen()) {
        root.hideLetterbox();
        if (rt::Clip* skip = shell::widgets::clipIn(&root, "btn_skip")) skip->setX(kTallSkipX);
    }
}

void Story::skipCutscene(shell::GameRoot& root) { player(root).skipCutscene(root); }

// The namespace must be spelled out: unqualified, the name would find this member and call itself
// without end.
void Story::checkTutorialGuides(shell::GameRoot& root) { story::checkTutorialGuides(root); }

void registerStoryClasses() {
    registerMissionGuides();
    registerSubtitleHolder();
    registerCutsceneFilms();
    registerCutsceneProps();
    registerHubGuides();
}

// Mirrors registerStoryClasses group by group; a group added to one must be added to the other.
void unregisterStoryClasses() {
    unregisterMissionGuides();
    unregisterSubtitleHolder();
    unregisterCutsceneFilms();
    unregisterCutsceneProps();
    unregisterHubGuides();
}

}  // namespace story
