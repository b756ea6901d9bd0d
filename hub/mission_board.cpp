// The mission board's pages and operations. The board reads the dealers' lists through the root's
// dealer handler and fills the selected mission the mission flow is set up from; every bucks and
// energy change goes through the economy.
#include "hub/mission_board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/errors.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/economy/economy.h"
#include "shell/game_root.h"
#include "shell/hud/currency_animations.h"
#include "shell/records/dealer_handler.h"
#include "shell/records/root_dealers.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

namespace {

using shell::GameRoot;
using shell::widgets::clipIn;

// Shows a dealer's contracts on a sliding board and starts the chosen one. A dealer's press sets
// viewID (the contract shown) and selectedProgress (the first one not yet done), then viewMission
// picks the level-up page or copies a contract into the root's mission fields, from which the
// page, the warnings and startMission read. The arrows move viewID and go through viewMission
// again. Page changes wire the new buttons through handlers_, and slide_ holds the board's one
// movement; cleanUp ends both.
const char* const kMapButtons[] = {"dealer1_btn", "dealer2_btn", "dealer3_btn", "wanted_btn",
                                   "zombieMode_btn", "specDealer_btn", "shootingRange_btn"};
// The order is the dealer id, 0 to 2: updateDealerLevelUI counts along with it.
const char* const kDealerButtons[] = {"dealer1_btn", "dealer2_btn", "dealer3_btn"};

// A missing list or an index outside it gives the fallback: 0 where progress is read, 1 where a
// level is.
int32_t listInt(const std::optional<rt::List>& list, int32_t i, int32_t otherwise = 0) {
    if (!list || i < 0 || static_cast<size_t>(i) >= list->size()) return otherwise;
    return rt::toInt32((*list)[static_cast<size_t>(i)].toNumber());
}

// Writes only to an existing slot; the list is not created or grown.
void setListInt(std::optional<rt::List>& list, int32_t i, int32_t value) {
    if (!list || i < 0 || static_cast<size_t>(i) >= list->size()) return;
    (*list)[static_cast<size_t>(i)] = rt::Value(value);
}

// The result doubles as a frame number of the level clips, so it stays within 1 to 3: a stored 0
// gives 1 and a 5 gives 3. A dealer with no entry counts as level 1.
int32_t dealerLevel(const GameRoot& root, int32_t dealerID) {
    return std::clamp(listInt(root.dealer_levels, dealerID, 1), 1, 3);
}

// The wind's turn for the mission set-up: a whole number from 1 to 100.
double windDraw() { return std::max(1.0, std::ceil(rt::Runtime::current().random().next() * 100)); }

rt::Clip* boardOf(GameRoot& root) { return clipIn(&root, board::kName); }

void log(const std::string& line) { rt::DiagLog::write("mission board: " + line); }

}  // namespace

// The higher bound is tested first, and a value exactly on a bound takes the harder state.
std::string_view warningState(double percent) {
    if (percent >= board::kHardFrom) return "hard";
    if (percent >= board::kMediumFrom) return "medium";
    return "easy";
}

bool hasContractList(int32_t dealerID) { return (dealerID >= 0 && dealerID <= 2) || dealerID == board::kSpecOpsDealer; }

// Only the buttons on the current page are wired. The handlers hold the root by reference, so they
// must be cleared before the root goes.
void MissionBoard::wire(GameRoot& root) {
    rt::Clip* b = boardOf(root);
    if (!b) return;
    if (rt::DisplayObject* left = b->getChildByName("switchLeft_btn"))
        handlers_.listen(*left, rt::events::kMouseDown, "switchMissionLeft", [this, &root](rt::Event&) { switchMissionLeft(root); });
    if (rt::DisplayObject* right = b->getChildByName("switchRight_btn"))
        handlers_.listen(*right, rt::events::kMouseDown, "switchMissionRight", [this, &root](rt::Event&) { switchMissionRight(root); });
    if (rt::DisplayObject* start = b->getChildByName("startMission_btn"))
        handlers_.listen(*start, rt::events::kClick, "startMission", [this, &root](rt::Event&) { startMission(root); });
}

void MissionBoard::cleanUp(GameRoot&) {
    handlers_.clear();
    slide_.clear();
}

void MissionBoard::showPage(GameRoot& root, std::string_view page) {
    rt::Clip* b = boardOf(root);
    if (!b) return;
    // An empty name stands for the contract page, the board's first frame.
    if (page.empty()) b->gotoAndStop(1);
    else b->gotoAndStop(page);
    // A page's own instances are new each time it shows; the keys keep every handler single.
    wire(root);
}

// The three fields are set before viewMission because the set-up compares viewID with
// selectedProgress, and the page reads root.dealerID for its level icon and its level-up click.
void MissionBoard::goDealer_func(GameRoot& root, int32_t dealerID, int32_t progress) {
    root.playSound("generalButtonTap");
    animateInfoBoard(root);
    root.viewID = progress;
    root.selectedProgress = progress;
    root.dealerID = dealerID;
    viewMission(root, dealerID, progress);
}

void MissionBoard::viewMission(GameRoot& root, int32_t dealerID, int32_t viewID) {
    if (!hasContractList(dealerID) || !root.dealersObject) {
        log("no contract list for dealer " + std::to_string(dealerID));
        return;
    }
    const shell::DealerHandler& dealers = *root.dealersObject;
    root.viewID = std::max(viewID, 0);
    root.totalMissions = dealers.getTotalMissions(dealerID);
    // Contracts count from 0, so with 10 of them a viewID of 10 means all are done: below the
    // level cap this shows the level-up page, at the cap the last contract. The special-operations
    // dealer has no levels to gain and skips this page.
    if (root.viewID >= root.totalMissions && dealerID != board::kSpecOpsDealer &&
        dealerLevel(root, dealerID) < root.dealer_levels_cap) {
        showPage(root, "levelUp");
        rt::Clip* b = boardOf(root);
        shell::widgets::setKey(root, b, "mNumber_txt", "l153");       // COMPLETED
        shell::widgets::setKey(root, b, "mshort_txt", "l154");        // NEXT LEVEL!
        shell::widgets::setKey(root, b, "mdescription_txt", "l155");
        rt::Clip* go = clipIn(b, "go_btn");
        if (go) {
            shell::widgets::setKey(root, go, "letsgo_txt", "l164", true);  // LET'S GO!
            handlers_.listen(*go, rt::events::kClick, "nextDealerLevel", [this, &root](rt::Event&) {
                nextDealerLevel(root, root.dealerID);
            });
        }
        // Leaves before the selected mission is touched, so missionObject keeps the contract
        // chosen earlier.
        return;
    }
    // Past the end of the list (every contract done at the top level, or a progress beyond the
    // list) the board shows the last contract.
    if (root.viewID >= root.totalMissions) root.viewID = root.totalMissions - 1;
    std::shared_ptr<shell::Mission> mission = dealers.getMission(dealerID, root.viewID);
    if (!mission) {
        log("dealer " + std::to_string(dealerID) + " has no contract " + std::to_string(root.viewID) +
            "; the selected mission stays");
        // An empty list has made viewID -1 by now; it goes back to 0 so the arrows do not start
        // from a negative index.
        root.viewID = std::max(root.viewID, 0);
        return;
    }
    root.missionID = root.viewID;
    root.missionObject = mission;
    setupMissionData(root);
    updateMissionUI(root, root.viewID, root.totalMissions);
}

void MissionBoard::setupMissionData(GameRoot& root) {
    const std::shared_ptr<shell::Mission> m = root.missionObject;
    if (!m) {
        log("no contract to set up");
        return;
    }
    root.missionLabel = m->missionLabel;
    root.missionTitle = m->missionTitle;
    root.missionDescription = m->missionDescription;
    root.coinsReward = m->coinsReward;
    root.XPReward = m->XPReward;
    root.missionEnergy = m->missionEnergy;
    root.missionDistance = m->missionDistance;
    root.missionWind = m->missionWind;
    root.hardMission = m->hardMission;
    root.randomNrForWindDirection = windDraw();
    // A contract before the progress has been done already, and once the progress reaches the
    // total the last one has too. With progress 5, contract 2 is a replay and contract 5 pays in
    // full.
    if (root.viewID < root.selectedProgress || root.selectedProgress >= root.totalMissions) {
        // Taken from the contract and not from root.coinsReward, so viewing it again does not
        // shrink it further: 500 coins give 100 each time.
        root.coinsReward = rt::toInt32(m->coinsReward * 0.2);
        root.XPReward = rt::toInt32(m->XPReward * 0.2);
        root.missionCompletedBefore = true;
    }
    root.missionNumberForGA = shell::numberXXX(root.viewID).value_or("");
}

void MissionBoard::updateMissionUI(GameRoot& root, int32_t viewID, int32_t totalMissions) {
    // The page is changed before the texts are filled, since they belong to the page shown.
    showPage(root, "");
    rt::Clip* b = boardOf(root);
    if (!b) return;
    using shell::widgets::setKey;
    using shell::widgets::setText;
    if (rt::Clip* start = clipIn(b, "startMission_btn")) setKey(root, start, "start_txt", "l162", true);
    setKey(root, b, "txt", "l163");   // REWARDS:
    // The captions shrink to their boxes in a long language.
    setKey(root, b, "ind1", "l169", true);  // STABILITY
    setKey(root, b, "ind2", "l168", true);  // POWER
    setKey(root, b, "ind3", "l390", true);  // ZOOM
    // viewID counts from 0, the caption from 1: the first of 12 reads "1/12".
    setText(root, b, "mNumber_txt", std::to_string(viewID + 1) + "/" + std::to_string(totalMissions));
    setText(root, b, "mshort_txt", root.missionTitle.value_or("null"));
    setText(root, b, "mdescription_txt", root.missionDescription.value_or("null"));
    setText(root, b, "xp_txt", std::to_string(root.XPReward) + " XP");
    setText(root, b, "coins_txt", std::to_string(root.coinsReward));
    setText(root, b, "mEnergyCost_txt", std::to_string(root.missionEnergy));
    // The clip's frames carry the words "true" and "false" as labels.
    if (rt::Clip* hard = clipIn(b, "hardMission_mc")) hard->gotoAndStop(root.hardMission ? "true" : "false");
    // The description sits right under a title of one line or more.
    rt::DisplayObject* title = b->getChildByName("mshort_txt");
    rt::DisplayObject* description = b->getChildByName("mdescription_txt");
    // Measured after the title's text is set, so a second line pushes the description down: a
    // title at y 40 and 30 high puts it at 70.
    if (title && description) description->setY(title->y() + title->height());
    if (rt::Clip* level = clipIn(b, "ic_dealer_level")) level->gotoAndStop(dealerLevel(root, root.dealerID));
    calcAndShowWarnings(root);
}

void MissionBoard::calcAndShowWarnings(GameRoot& root) {
    // The distance as a share of twice the stat: 600 against a power of 400 gives 75. The cast
    // comes first so the division keeps its fraction. A stat of 0 with some distance gives
    // infinity, which reads as "hard".
    auto percent = [&root](int32_t stat) { return static_cast<double>(root.missionDistance) / stat / 2 * 100; };
    root.powerDifficultyPercent = percent(root.wpn_power);
    root.zoomDifficultyPercent = percent(root.wpn_maxZoom);
    root.stabilityDifficultyPercent = percent(root.wpn_stability);
    rt::Clip* b = boardOf(root);
    // The distance icon shows the power figure: power is the stat measured against distance there.
    const std::pair<const char*, double> icons[] = {{"ic_warning_distance", root.powerDifficultyPercent},
                                                    {"ic_warning_zoom", root.zoomDifficultyPercent},
                                                    {"ic_warning_stability", root.stabilityDifficultyPercent}};
    for (const auto& [name, value] : icons) {
        rt::Clip* icon = clipIn(b, name);
        if (!icon) continue;
        const std::string_view state = warningState(value);
        icon->gotoAndStop(state);
        // Looked up after the icon has changed frame, so the triangle is the one in the state now
        // shown.
        if (rt::Clip* triangle = clipIn(icon, "anim_triangle")) triangle->gotoAndStop(state == "hard" ? 2 : 1);
    }
}

void MissionBoard::switchMissionLeft(GameRoot& root) {
    if (!hasContractList(root.dealerID)) {
        log("the arrows browse no list for dealer " + std::to_string(root.dealerID));
        return;
    }
    root.playSound("generalButtonTap");
    root.totalMissions = root.dealersObject ? root.dealersObject->getTotalMissions(root.dealerID) : 0;
    // A viewID past the list is pulled back to the total, so one step left from the level-up page
    // lands on the last contract: 12 of 10 becomes 10, then 9.
    if (root.viewID >= root.totalMissions) root.viewID = root.totalMissions;
    if (root.viewID <= 0) return;
    viewMission(root, root.dealerID, root.viewID - 1);
}

void MissionBoard::switchMissionRight(GameRoot& root) {
    if (!hasContractList(root.dealerID)) {
        log("the arrows browse no list for dealer " + std::to_string(root.dealerID));
        return;
    }
    root.playSound("generalButtonTap");
    // The progress is the limit, so contracts not yet reached cannot be browsed. With 10 contracts
    // all done, a step right from 9 gives 10, which viewMission turns into the level-up page or,
    // at the top level, the last contract again.
    if (root.viewID >= root.selectedProgress) return;
    viewMission(root, root.dealerID, root.viewID + 1);
}

// The checks come in order of cost: the scene must exist before energy is spent, and the energy
// must be paid before the map is left. A start that fails on either leaves the player on the map
// with the board as it was.
void MissionBoard::startMission(GameRoot& root) {
    root.playSound("generalButtonTap");
    // Replaces the draw made when the contract was viewed, so each start has a wind of its own.
    root.randomNrForWindDirection = windDraw();
    const std::string label = root.missionLabel.value_or("");
    // Dealer 4's contract has a screen of its own; every other one plays in the mission holder.
    if (root.dealerID != board::kSpecOpsDealer && !root.sniping().hasMissionScene(root, label)) {
        log("no scene for mission label \"" + label + "\"; the energy stays");
        return;
    }
    if (!shell::economy::spendEnergy(root, root.missionEnergy, "mission start")) {
        root.genericPopup("refillEnergy", 1);
        return;
    }
    // Runs before the root jumps to another scene, while the map is still the frame shown.
    if (leaveMap_) leaveMap_(root);
    root.GATracking_event("mission", root.missionCompletedBefore ? "start_again" : "start",
                          root.missionNumberForGA.value_or("") + label);
    if (root.dealerID == board::kSpecOpsDealer) root.gotoAndStop(1, "SpecMissions");
    else root.gotoAndStop("loadMission", "Missions");
    // Reached only once the energy is paid, so a refused start keeps the hostage event open.
    if (root.dealerID == board::kHostageDealer) root.clearHostage();
    shell::cleanUpMoneyAnim(root);
    shell::cleanUpGoldAnim(root);
}

void MissionBoard::animateInfoBoard(GameRoot& root) {
    rt::Clip* b = boardOf(root);
    if (!b) return;
    double to = board::kOpenX;
    if (root.tallScreen()) to = root.stageOrientation.value_or("") == "flipped" ? board::kOpenXTallFlipped : board::kOpenXTall;
    // Ends a slide still under way, which would otherwise pull x toward its own end at the same
    // time. The new one starts from where the board stands.
    slide_.clear();
    shell::widgets::tween(slide_, *b, board::kSlideSeconds, {{"x", to}}, rt::Ease::CubicOut);
    if (rt::DisplayObject* area = root.getChildByName("clickArea_mc"))
        handlers_.listen(*area, rt::events::kMouseDown, "closeInfoBoard", [this, &root](rt::Event&) { closeInfoBoard_func(root); });
}

void MissionBoard::closeInfoBoard_func(GameRoot& root) {
    root.playSound("generalBackButton");
    resetAllBtns(root);
    if (rt::Clip* b = boardOf(root)) {
        slide_.clear();
        shell::widgets::tween(slide_, *b, board::kSlideSeconds, {{"x", board::kClosedX}}, rt::Ease::CubicOut);
    }
    // Without this, presses on the area would go on playing the back sound and closing a board
    // already closed.
    if (rt::DisplayObject* area = root.getChildByName("clickArea_mc"))
        handlers_.unlisten(*area, rt::events::kMouseDown, "closeInfoBoard");
}

void MissionBoard::nextDealerLevel(GameRoot& root, int32_t dealerID) {
    const int32_t total = root.dealersObject ? root.dealersObject->getTotalMissions(dealerID) : 0;
    const bool listed = dealerID >= 0 && dealerID <= 2;
    // A missing dealer handler gives a total of 0 and is refused here, so the handler can be used
    // below without another test.
    if (!listed || listInt(root.dprogressArray, dealerID) < total || total == 0 ||
        dealerLevel(root, dealerID) >= root.dealer_levels_cap) {
        log("dealer " + std::to_string(dealerID) + " cannot level up now");
        return;
    }
    // Progress starts over as the level rises: level 1 with 10 of 10 done becomes level 2 with 0
    // done.
    setListInt(root.dprogressArray, dealerID, 0);
    setListInt(root.dealer_levels, dealerID, listInt(root.dealer_levels, dealerID, 1) + 1);
    // Must be 0 before viewMission: with the old 10 left in place, contract 0 would count as a
    // replay and pay a fifth.
    root.selectedProgress = 0;
    // Runs after the new level is stored and before viewMission takes a contract from the list.
    root.dealersObject->updateMissionAttributes(dealerID);
    viewMission(root, dealerID, 0);
    updateDealerLevelUI(root);
}

// Buttons that are not on the stage are skipped, so this can run whatever the map shows.
void MissionBoard::resetAllBtns(GameRoot& root) {
    for (const char* name : kMapButtons)
        if (rt::Clip* button = clipIn(&root, name)) button->gotoAndStop(1);
}

// The count goes up even when a button or its level clip is absent, so the later dealers keep
// their own ids.
void MissionBoard::updateDealerLevelUI(GameRoot& root) {
    int32_t dealer = 0;
    for (const char* name : kDealerButtons) {
        if (rt::Clip* level = clipIn(clipIn(&root, name), "level_mc")) level->gotoAndStop(dealerLevel(root, dealer));
        ++dealer;
    }
}

}  // namespace hub
