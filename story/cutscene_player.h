// The story cutscenes of scene "Cutscenes": each film plays with a skip button, and its end or the
// skip returns to scene "Game", whose entry decides what comes next.
#pragma once

#include <functional>
#include <memory>

#include "runtime/stage/owner.h"

namespace rt {
class Clip;
}
namespace shell {
class GameRoot;
}

namespace story {

class CutscenePlayer {
public:
    // On a cutscene frame: every sound stopped, the skip armed, the finish on the film's last frame.
    void initiateCutscene(shell::GameRoot& root);
    // The film's last-frame action: stop the film, unbind the skip, play "Game" from its start.
    std::function<void()> onCutsceneFinish(rt::Clip& target, shell::GameRoot& root);
    // The skip button: back through the empty first frame of "Cutscenes"; nothing once finished.
    void skipCutscene(shell::GameRoot& root);
    // Unbinds the skip button.
    void cleanUpCutscenes();

    bool playing() const { return playing_; }
    // What ends with the showing: the skip button's click and the subtitle's pending end.
    rt::Owner& owner() { return cutscene_; }

private:
    rt::Owner cutscene_;
    bool playing_ = false;
};

}  // namespace story
