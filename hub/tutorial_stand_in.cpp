// The tutorial holder's stand-in: each panel's close button, owned by the panel shown.
#include "hub/tutorial_stand_in.h"

#include "runtime/stage/event.h"
#include "shell/game_root.h"

namespace hub {

TutorialStandIn::TutorialStandIn() {
    setFrameScript(1, [this] { own_.clear(); });
    for (int frame = 2; frame <= kPanels; ++frame) {
        setFrameScript(frame, [this] {
            own_.clear();
            rt::DisplayObject* close = getChildByName("close_btn");
            if (!close) return;
            own_.listen(*close, rt::events::kClick, "close", [this](rt::Event&) {
                if (auto* root = dynamic_cast<shell::GameRoot*>(this->root())) root->playSound("generalBackButton");
                gotoAndStop(1);
            });
        });
    }
}

}  // namespace hub
