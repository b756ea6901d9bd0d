// The board's wanted page is written after the page is shown, so its captions are in the language
// of the moment; the description stays in the language it was drawn in.
#include "events/wanted/wanted_board.h"

#include <string>

#include "events/wanted/wanted_mission_data.h"
#include "mission/look_frames.h"
#include "shell/game_root.h"
#include "shell/root_state/wanted_records.h"
#include "shell/ui/contract_page.h"
#include "shell/ui/popup_widgets.h"

namespace events::wanted {

namespace {

constexpr const char* kBoard = "missionInfo";

std::string idText(const std::optional<int32_t>& id) { return id ? std::to_string(*id) : ""; }

}  // namespace

void updateWantedMissionUI(shell::GameRoot& root) {
    root.setCrashTags("updateWantedMissionUI");
    using shell::widgets::clipIn;
    using shell::widgets::setText;
    using shell::widgets::writeContractPage;
    rt::Clip* b = clipIn(&root, kBoard);
    if (!b) return;
    b->gotoAndStop("wanted_board");
    setText(root, b, "mNumber_txt", root.getString("l156") + " #" + std::to_string(wantedCount(root)));
    if (root.posArray && !root.posArray->empty()) {
        const shell::WantedPlacement& target = *root.posArray->front();
        mission::dressPicture(clipIn(b, "hat"), idText(target.hatID), "hat");
        mission::dressPicture(clipIn(b, "face"), idText(target.faceID), "face");
    }
    writeContractPage(root, *b, "rewards_txt");
}

void goRange(shell::GameRoot& root) {
    root.setCrashTags("goRange");
    root.playSound("generalButtonTap");
    root.hub().resetAllBtns(root);
    if (rt::Clip* button = shell::widgets::clipIn(&root, "shootingRange_btn"); button && button->hasLabel("select"))
        button->gotoAndPlay("select");
    root.hub().animateInfoBoard(root);
    if (rt::Clip* b = shell::widgets::clipIn(&root, kBoard); b && b->hasLabel("shootingRange")) b->gotoAndStop("shootingRange");
}

}  // namespace events::wanted
