// The hub's tutorial dispatch. The first contract goes through the hub's own set-up of the selected
// mission, so it pays and reads as it would from the board; the guides are frames of the holder
// `screen_tutorial`, shown by label, whatever the holder draws on them.
#include "story/hub_tutorials.h"

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/errors.h"
#include "runtime/core/value.h"
#include "runtime/stage/clip.h"
#include "shell/game_root.h"
#include "shell/records/dealer_handler.h"
#include "shell/ui/popup_widgets.h"

namespace story {

namespace {

constexpr const char* kHolder = "screen_tutorial";

bool unset(const std::optional<bool>& flag) { return !flag.has_value(); }
bool done(const std::optional<bool>& flag) { return flag.value_or(false); }

void log(const std::string& line) { rt::DiagLog::write("tutorial dispatch: " + line); }

void showGuide(shell::GameRoot& root, const char* label) {
    rt::Clip* holder = shell::widgets::clipIn(&root, kHolder);
    if (!holder) {
        log(std::string("no ") + kHolder + " to show \"" + label + "\" on");
        return;
    }
    holder->gotoAndStop(label);
}

// The selected dealer's contract at the board's place, straight into the mission: neither the board
// nor the energy is involved. A contract the dealers do not hold starts nothing.
void startFirstMission(shell::GameRoot& root) {
    if (!root.dealersObject) {
        log("no dealers yet; the first contract waits");
        return;
    }
    const shell::DealerHandler& dealers = *root.dealersObject;
    root.totalMissions = dealers.getTotalMissions(root.dealerID);
    if (root.selectedProgress >= root.totalMissions) root.viewID = rt::toInt32(static_cast<double>(root.viewID) - 1);
    std::shared_ptr<shell::Mission> mission = dealers.getMission(root.dealerID, root.viewID);
    if (!mission) {
        log("dealer " + std::to_string(root.dealerID) + " has no contract " + std::to_string(root.viewID) +
            "; the first contract waits");
        return;
    }
    // A contract with no scene would fail its set-up and come straight back into this entry, again
    // and again, so it is not started, as the board starts none.
    if (!root.sniping().hasMissionScene(root, mission->missionLabel)) {
        log("no scene for the first contract \"" + mission->missionLabel + "\"; the player stays in the hub");
        return;
    }
    root.missionID = root.viewID;
    root.missionObject = mission;
    root.hub().setupMissionData(root);
    root.gotoAndStop("loadMission", "Missions");
}

}  // namespace

void checkTutorialGuides(shell::GameRoot& root) {
    // No record yet reads as every flag unset.
    const shell::TutorialGuidesRecord guides = root.tutorialGuides.value_or(shell::TutorialGuidesRecord{});
    if (unset(guides.firstMission)) {
        startFirstMission(root);
    } else if (done(guides.firstMission) && unset(guides.firstCityMapVisit)) {
        // The guide sets its own flag once the player has followed it, so it shows until then.
        showGuide(root, "firstCityMapVisit");
    } else if (done(guides.firstMission) && done(guides.firstCityMapVisit) && done(guides.secondMissionCompleted) &&
               unset(guides.secondCityMapVisit)) {
        // Marked before it shows: the rifle-shop guide opens once, however it ends.
        root.tutorialGuides->secondCityMapVisit = true;
        showGuide(root, "secondCityMapVisit");
    }
}

}  // namespace story
