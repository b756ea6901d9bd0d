// The cutscene player's three ways: the start on a cutscene frame, the film's own end and the skip.
// Each showing leaves for "Game" once: the finish and the skip both end the showing first.
#include "story/cutscene_player.h"

#include <string>

#include "runtime/stage/clip.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/sound/sound.h"
#include "shell/ui/popup_widgets.h"

namespace story {

namespace {
constexpr const char* kCutscenesScene = "Cutscenes";
constexpr const char* kGameScene = "Game";
}  // namespace

void CutscenePlayer::initiateCutscene(shell::GameRoot& root) {
    root.setCrashTags("initiateCutscene");
    cleanUpCutscenes();
    playing_ = true;
    if (rt::Audio* audio = rt::Runtime::current().services().audio) shell::stopAllSounds(root, *audio);
    if (rt::Clip* skip = shell::widgets::clipIn(&root, "btn_skip")) {
        cutscene_.listen(*skip, rt::events::kClick, "skipCutscene", [this, &root](rt::Event&) { skipCutscene(root); });
        shell::widgets::setKey(root, skip, "txt", "l497", true);  // "SKIP"
    }
    if (rt::Clip* film = shell::widgets::clipIn(&root, "cutscene"))
        film->setFrameScript(film->totalFrames(), onCutsceneFinish(*film, root));
    root.GATracking_event("cinematic", "start", root.currentLabel());
    root.GATracking_screen("cinematic");
}

std::function<void()> CutscenePlayer::onCutsceneFinish(rt::Clip& target, shell::GameRoot& root) {
    // The action lives on the film itself, so it holds neither the film nor the root.
    std::weak_ptr<rt::DisplayObject> film = target.weak_from_this(), weakRoot = root.weak_from_this();
    return [this, film, weakRoot] {
        auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock());
        auto f = film.lock();
        if (!r || !f || !playing_) return;
        if (rt::Clip* c = f->asClip()) c->stop();
        cleanUpCutscenes();
        // Jumped from the film's script, not the root's, so "Game"'s entry runs before this returns.
        r->gotoAndPlay(1, kGameScene);
    };
}

void CutscenePlayer::skipCutscene(shell::GameRoot& root) {
    if (!playing_) return;
    root.setCrashTags("skipCutscene");
    root.GATracking_event("cinematic", "skip", root.currentLabel());
    cleanUpCutscenes();
    if (rt::Clip* film = shell::widgets::clipIn(&root, "cutscene")) film->gotoAndStop(1);
    root.gotoAndStop(1, kCutscenesScene);
    root.gotoAndPlay(1, kGameScene);
}

void CutscenePlayer::cleanUpCutscenes() {
    cutscene_.clear();
    playing_ = false;
}

}  // namespace story
