// The mission's title card: it covers the screen while the mission is set up, shows one of its
// backgrounds and the contract's title, then hides itself on its last frame.
#pragma once

#include "runtime/stage/clip.h"

namespace shell {
class GameRoot;
}

namespace mission {

class TitleCard : public rt::Clip {
public:
    static constexpr const char* kClass = "holder_preloaderScreen";
    static constexpr const char* kInstance = "screen_preloader";
    static constexpr const char* kTitleLabel = "title";
    static constexpr int kLastFrame = 118;
    TitleCard();

    // Draws r in [0, 1) once per card and shows background ceiling(r x count) (a draw of 0 shows the
    // first). The set-up's jump skips frame 1, so it calls this before jumping.
    void showBackground();
    double randomFrameNr = 0;

private:
    bool backgroundShown_ = false;
};

// Plays the root's card from its title: the set-up's step 7 and the special missions' entry.
void playTitleScreen(shell::GameRoot& root);

}  // namespace mission
