// The title card's frames and its start from the set-up.
#include "mission/title_card.h"

#include <cmath>

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace mission {

// Frame scripts drive the card: frame 1 stops and picks a background, frame 2 copies the root's
// mission title into two text fields, and the last frame stops and hides the card. playTitleScreen
// makes the card visible, picks the background itself because its jump passes frame 1 by, then
// plays from the title label. A flag shared by both routes keeps a card to one draw.
TitleCard::TitleCard() {
    // The card covers the view while the scope is already live: a press goes through to the camera.
    setMouseEnabled(false);
    setMouseChildren(false);
    setFrameScript(1, [this] {
        stop();
        showBackground();
    });
    setFrameScript(2, [this] {
        auto* root = dynamic_cast<shell::GameRoot*>(this->root());
        auto* title = shell::widgets::clipIn(this, "title_mc");
        if (!root || !title) return;
        const std::string text = root->missionTitle.value_or("");
        shell::widgets::setText(*root, title, "title_txt", text);
        shell::widgets::setText(*root, title, "title_txt2", text);
    });
    setFrameScript(kLastFrame, [this] {
        stop();
        setVisible(false);
    });
}

void TitleCard::showBackground() {
    if (backgroundShown_) return;
    // Set before the holder is looked up, so a card without one still uses up its single draw.
    backgroundShown_ = true;
    randomFrameNr = rt::Runtime::current().random().next();
    auto* backgrounds = shell::widgets::clipIn(this, "preloader_bg_holder");
    if (!backgrounds) return;
    // With 5 backgrounds, a draw of 0.41 gives 2.05 and so frame 3.
    const int frame = static_cast<int>(std::ceil(randomFrameNr * backgrounds->totalFrames()));
    backgrounds->gotoAndStop(std::max(frame, 1));
}

void playTitleScreen(shell::GameRoot& root) {
    auto* card = dynamic_cast<TitleCard*>(root.getChildByName(TitleCard::kInstance));
    if (!card) {
        rt::DiagLog::write("playTitleScreen: no title card on the root");
        return;
    }
    card->setVisible(true);
    card->showBackground();
    card->gotoAndPlay(TitleCard::kTitleLabel);
}

}  // namespace mission
