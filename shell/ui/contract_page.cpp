// Every text goes through the language's font fitting as it is set; the button and warning captions
// shrink to their boxes in a long language.
#include "shell/ui/contract_page.h"

#include <string>

#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace shell::widgets {

void writeContractPage(GameRoot& root, rt::Clip& board, std::string_view rewardsCaption) {
    rt::Clip* b = &board;
    setKey(root, b, rewardsCaption, "l163");  // REWARDS:
    if (rt::Clip* start = clipIn(b, "startMission_btn")) setKey(root, start, "start_txt", "l162", true);
    setKey(root, b, "ind1", "l169", true);  // STABILITY
    setKey(root, b, "ind2", "l168", true);  // POWER
    setKey(root, b, "ind3", "l390", true);  // ZOOM
    setText(root, b, "mshort_txt", root.missionTitle.value_or(""));
    setText(root, b, "mdescription_txt", root.missionDescription.value_or(""));
    setText(root, b, "xp_txt", std::to_string(root.XPReward) + " " + root.getString("l160"));
    setText(root, b, "coins_txt", std::to_string(root.coinsReward));
    setText(root, b, "mEnergyCost_txt", std::to_string(root.missionEnergy));
    rt::DisplayObject* title = b->getChildByName("mshort_txt");
    rt::DisplayObject* description = b->getChildByName("mdescription_txt");
    if (title && description) description->setY(title->y() + title->height());
}

}  // namespace shell::widgets
