// The six small clips that screens, popups and buttons place in the editor and that run by
// themselves once placed: a button's shine, the standard button's face, the bullets icon, a
// switch's ON and OFF captions, the player's level caption and the four-bar loading animation.
#pragma once

#include <cstdint>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {

class GameRoot;

// "anim_btnshine": starts at a random frame, so that the shines of neighbouring buttons sweep at
// different moments, then loops over frames 2 to 627 for as long as it stays on screen.
class ButtonShine : public rt::Clip {
public:
    static constexpr const char* kSymbol = "anim_btnshine";
    static constexpr int kLoopStart = 2;
    static constexpr int kLoopEnd = 627;
    static constexpr int32_t kStartDraws = 100;  // the start frame is a whole number in [0, 100)

    ButtonShine();

    int32_t randomNumber = 0;  // the frame it started from (0 and 1 stay on frame 1)
};

// "btn_standard": a press on its face "in_btn" plays the face's press animation (from frame 2);
// sliding off the face or letting go plays its release animation (from "up"). The button's action
// is the holding screen's own click listener.
class StandardButton : public rt::Clip {
public:
    static constexpr const char* kSymbol = "btn_standard";
    static constexpr const char* kFace = "in_btn";
    static constexpr int kPressFrame = 2;
    static constexpr const char* kReleaseLabel = "up";

    StandardButton();

    bool pressed() const { return pressed_; }
    // The press listener, and while pressed the slide-off and release listeners; cleared when the
    // button leaves the stage.
    const rt::Owner& owner() const { return own_; }

private:
    void listenForPress();
    void press();
    void release();
    void leaveStage();

    rt::Owner own_;
    bool pressed_ = false;
    bool wired_ = false;  // its frame script has run: a return to the stage wires it again
};

// "bullets_animated": frame 1 rests; each frame the icon enters shows the bullets picture of the
// same number, so whoever plays or sets the icon's frames picks the picture.
class BulletsIcon : public rt::Clip {
public:
    static constexpr const char* kSymbol = "bullets_animated";
    static constexpr const char* kPicture = "bullets_holder";
    static constexpr int kLooks = 5;

    BulletsIcon();

    void adjustBulletIcon();
};

// "ic_toggleColors": the OFF ("l400") and ON ("l399") captions a switch shows over its own frames.
class ToggleCaptions : public rt::Clip {
public:
    static constexpr const char* kSymbol = "ic_toggleColors";

    ToggleCaptions();
};

// "level_txt_anim": "Level 7", the player's level when the caption comes on stage.
class LevelCaption : public rt::Clip {
public:
    static constexpr const char* kSymbol = "level_txt_anim";

    LevelCaption();

private:
    void showLevel();
    bool shown_ = false;  // the first frame has run: a return to the stage reads the level again
};

// "loading_anim": four bars running one animation, each a few frames behind the one before.
class LoadingAnimation : public rt::Clip {
public:
    static constexpr const char* kSymbol = "loading_anim";
    static constexpr int kBars = 4;
    static constexpr int kStartFrames[kBars] = {1, 5, 10, 15};

    LoadingAnimation();
};

void registerWidgetClasses();
// Takes the classes away again (tests that bind them for a while).
void unregisterWidgetClasses();

}  // namespace shell
