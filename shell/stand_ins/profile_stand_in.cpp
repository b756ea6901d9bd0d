// The shell's stand-in for the profile screen: the four career figures and a back button.
#include "shell/stand_ins/profile_stand_in.h"

#include <string>
#include <utility>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

// Fills the profile's texts and arms its back button when frame 2 runs, and drops the listener
// when frame 1 runs. The back click jumps to frame 1, so closing the screen also ends its own
// listener.
ProfileStandIn::ProfileStandIn() {
    setFrameScript(1, [this] { own_.clear(); });
    setFrameScript(2, [this] {
        own_.clear();
        // Under another kind of root the texts stay as they are, but the back button still works.
        if (auto* root = dynamic_cast<GameRoot*>(this->root())) {
            widgets::setKey(*root, this, "title_txt", "l104");
            const std::pair<const char*, int32_t> lines[] = {{"l105", root->totalShotsFired},
                                                             {"l106", root->totalShotsHit},
                                                             {"l107", root->totalMissionsCompleted},
                                                             {"l109", root->totalScore}};
            // Numbers the fields in list order: shots fired go to "txt1", the total score to
            // "txt4". With 12 shots fired, "txt1" reads the "l105" text, a space and 12.
            int n = 1;
            for (const auto& [key, value] : lines)
                widgets::setText(*root, this, "txt" + std::to_string(n++), root->getString(key) + " " + std::to_string(value));
        }
        if (rt::DisplayObject* back = getChildByName("back_btn"))
            own_.listen(*back, rt::events::kClick, "back", [this](rt::Event&) {
                if (auto* r = dynamic_cast<GameRoot*>(this->root())) r->playSound("generalBackButton");
                gotoAndStop(1);
            });
    });
}

void registerProfileStandInClass() { rt::ClassRegistry::add<ProfileStandIn>(ProfileStandIn::kClass); }

}  // namespace shell
