// The page is written after it is shown, so its captions are in the language of the moment.
#include "events/hostage/hostage_board.h"

#include <string>

#include "events/hostage/hostage_mission_data.h"
#include "shell/game_root.h"
#include "shell/ui/contract_page.h"
#include "shell/ui/popup_widgets.h"

namespace events::hostage {

namespace {
constexpr const char* kBoard = "missionInfo";
constexpr const char* kPage = "opportunity_board";
}  // namespace

void updateHostageMissionUI(shell::GameRoot& root) {
    root.setCrashTags("updateHostageMissionUI");
    rt::Clip* b = shell::widgets::clipIn(&root, kBoard);
    if (!b) return;
    if (b->hasLabel(kPage)) b->gotoAndStop(kPage);
    shell::widgets::setKey(root, b, "mNumber_txt", "l159");  // URGENT
    shell::widgets::writeContractPage(root, *b, "txt");
}

void goHostageMission(shell::GameRoot& root) {
    root.setCrashTags("goHostageMission");
    root.hub().resetAllBtns(root);
    root.playSound("generalButtonTap");
    setupHostageMissionData(root);
    updateHostageMissionUI(root);
    root.hub().animateInfoBoard(root);
    root.hub().calcAndShowWarnings(root);
}

}  // namespace events::hostage
