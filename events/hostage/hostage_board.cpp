// The page is written after it is shown, so its captions are in the language of the moment; every
// text goes through the language's font fitting as it is set.
#include "events/hostage/hostage_board.h"

#include <string>

#include "events/hostage/hostage_mission_data.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace events::hostage {

namespace {
constexpr const char* kBoard = "missionInfo";
constexpr const char* kPage = "opportunity_board";
}  // namespace

void updateHostageMissionUI(shell::GameRoot& root) {
    root.setCrashTags("updateHostageMissionUI");
    using shell::widgets::clipIn;
    using shell::widgets::setKey;
    using shell::widgets::setText;
    rt::Clip* b = clipIn(&root, kBoard);
    if (!b) return;
    if (b->hasLabel(kPage)) b->gotoAndStop(kPage);
    setKey(root, b, "txt", "l163");  // REWARDS:
    if (rt::Clip* start = clipIn(b, "startMission_btn")) setKey(root, start, "start_txt", "l162", true);
    setKey(root, b, "ind1", "l169", true);
    setKey(root, b, "ind2", "l168", true);
    setKey(root, b, "ind3", "l390", true);
    setKey(root, b, "mNumber_txt", "l159");  // URGENT
    setText(root, b, "mshort_txt", root.missionTitle.value_or(""));
    setText(root, b, "mdescription_txt", root.missionDescription.value_or(""));
    setText(root, b, "xp_txt", std::to_string(root.XPReward) + " " + root.getString("l160"));
    setText(root, b, "coins_txt", std::to_string(root.coinsReward));
    setText(root, b, "mEnergyCost_txt", std::to_string(root.missionEnergy));
    // The description sits right under a title of one line or more.
    rt::DisplayObject* title = b->getChildByName("mshort_txt");
    rt::DisplayObject* description = b->getChildByName("mdescription_txt");
    if (title && description) description->setY(title->y() + title->height());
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
