// The pins' visibility follows the event only at these calls (the map's entry, and the tick once the
// event has closed), so an event opening during a visit shows at the next one.
#include "events/hostage/hostage_pins.h"

#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace events::hostage {

std::string pinName(int32_t hostageMissionID) { return "btn_opMission" + std::to_string(hostageMissionID); }

void updateHostageUI(shell::GameRoot& root) {
    root.setCrashTags("updateHostageUI");
    using shell::widgets::clipIn;
    if (root.hostageMissionActive) {
        if (rt::Clip* pin = clipIn(&root, pinName(root.hostageMissionID))) {
            pin->setVisible(true);
            pin->gotoAndPlay(2);
        }
        return;
    }
    for (int32_t id : {1, 2})
        if (rt::Clip* pin = clipIn(&root, pinName(id))) {
            pin->setVisible(false);
            pin->gotoAndStop(1);
        }
}

}  // namespace events::hostage
