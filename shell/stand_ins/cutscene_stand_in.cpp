// The cutscene stand-in: the placeholder films are a single picture, so the skip button is the way
// back into the game.
#include "shell/stand_ins/cutscene_stand_in.h"

#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"
#include "shell/sound/sound.h"

namespace shell {

namespace {
// Silences the game when a cutscene frame starts, arms the skip button, and on its click sends the
// root back into play. The click listener lives in one owner, which is emptied both on entry and
// on skip, so repeated cutscene frames never stack listeners.
constexpr const char* kCutscenesScene = "Cutscenes";
constexpr const char* kGameScene = "Game";
}  // namespace

void CutsceneStandIn::initiateCutscene(GameRoot& root) {
    root.setCrashTags("initiateCutscene");
    cleanUpCutscenes();
    // This also clears the hub flags, so the city ambience can start again at the next safehouse
    // visit.
    if (rt::Audio* audio = rt::Runtime::current().services().audio) stopAllSounds(root, *audio);
    if (rt::Clip* skip = widgets::clipIn(&root, "btn_skip")) {
        cutscene_.listen(*skip, rt::events::kClick, "skipCutscene", [this, &root](rt::Event&) { skipCutscene(root); });
        widgets::setKey(root, skip, "txt", "l497", true);  // "SKIP"
    }
    root.GATracking_event("cinematic", "start", root.currentLabel());
}

void CutsceneStandIn::skipCutscene(GameRoot& root) {
    root.setCrashTags("skipCutscene");
    // Reported before the jumps below, while the current label is still the cutscene's.
    root.GATracking_event("cinematic", "skip", root.currentLabel());
    cleanUpCutscenes();
    if (rt::Clip* film = widgets::clipIn(&root, "cutscene")) film->gotoAndStop(1);
    root.gotoAndStop(1, kCutscenesScene);
    root.gotoAndPlay(1, kGameScene);
}

void CutsceneStandIn::cleanUpCutscenes() { cutscene_.clear(); }

}  // namespace shell
