// The hub neighbour: each entry of the root's hub frames goes to its screen, and the screens'
// operations the shell and the story call go to the map and its board.
#include "hub/hub.h"

#include "hub/game_entry.h"
#include "hub/profile_screen.h"
#include "runtime/core/errors.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/records/root_weapons.h"

namespace hub {

using shell::GameRoot;

// What the hub keeps per root, in the root's concern state.
struct Hub::Screens {
    // Passes the root's calls on to the screen that handles them. The safehouse and the map live
    // in the root's concern state and are looked up through screens() on each call, while the
    // rifle shop is a member of the hub and is handed the root. Operations that are static on the
    // board or the map skip the lookup and work on the root alone. The wanted contract is the one
    // mission put together here, from the events' data and the board's slide and handlers.
    Safehouse safehouse;
    CityMap map;
};

Hub::Hub() = default;

Hub::Screens& Hub::screens(GameRoot& root) {
    Screens& s = root.concernState<Screens>();
    // Set once per root, at the first lookup. The handler captures this hub, so the hub must
    // outlive the root's map.
    if (!s.map.hasWantedHandler()) s.map.setWantedHandler([this](GameRoot& r) { goWantedMission(r); });
    return s;
}

CityMap& Hub::cityMap(GameRoot& root) { return screens(root).map; }
Safehouse& Hub::safehouseScreen(GameRoot& root) { return screens(root).safehouse; }

void Hub::gameEntry(GameRoot& root) { hub::gameEntry(root); }

void Hub::safehouse(GameRoot& root) { screens(root).safehouse.arrive(root, arrivalTrace); }

// Play stops first, so the playhead holds on the map while enter sets it up.
void Hub::worldMap(GameRoot& root) {
    root.stop();
    cityMap(root).enter(root);
}

void Hub::weapons(GameRoot& root) { rifleShop_.weapons(root); }

void Hub::goSafehouse(GameRoot& root) {
    // The label decides whose clean-up runs: "worldMap" goes to the map, which also makes the
    // jump; any other label is taken as the shop.
    const std::string here = root.currentLabel();
    if (here == "worldMap") {
        cityMap(root).goSafehouse(root);
        return;
    }
    // Cleaned up before the jump, while the root still shows the shop that the clean-up has to
    // find.
    rifleShop_.cleanUp(root);
    root.playSound("generalBackButton");
    root.gotoAndStop("safehouse");
}

void Hub::cleanUpSafehouse(GameRoot& root) { safehouseScreen(root).cleanUp(root); }

void Hub::calcWeaponStatsCity(GameRoot& root) { shell::calcWeaponStats(root); }

void Hub::map_ticker(GameRoot& root) { CityMap::map_ticker(root); }

void Hub::goDealer(GameRoot& root, int32_t dealerID) { cityMap(root).goDealer(root, dealerID); }
void Hub::viewMission(GameRoot& root, int32_t dealerID, int32_t viewID) { cityMap(root).board().viewMission(root, dealerID, viewID); }
void Hub::switchMissionLeft(GameRoot& root) { cityMap(root).board().switchMissionLeft(root); }
void Hub::setupMissionData(GameRoot& root) { MissionBoard::setupMissionData(root); }
void Hub::nextDealerLevel(GameRoot& root, int32_t dealerID) { cityMap(root).board().nextDealerLevel(root, dealerID); }
void Hub::cityMapButtonTrigger(GameRoot& root) { cityMap(root).cityMapButtonTrigger(root); }
void Hub::animateInfoBoard(GameRoot& root) { cityMap(root).board().animateInfoBoard(root); }
void Hub::closeInfoBoard_func(GameRoot& root) { cityMap(root).board().closeInfoBoard_func(root); }
void Hub::startMission(GameRoot& root) { cityMap(root).board().startMission(root); }

void Hub::resetAllBtns(GameRoot& root) { MissionBoard::resetAllBtns(root); }
void Hub::calcAndShowWarnings(GameRoot& root) { MissionBoard::calcAndShowWarnings(root); }

void Hub::goWantedMission(GameRoot& root) {
    if (!root.posArray || root.posArray->empty()) {
        rt::DiagLog::write("goWantedMission: no wanted contract drawn; the board stays closed");
        return;
    }
    MissionBoard& board = cityMap(root).board();
    // Comes before the "select" step at the end, which it would otherwise undo by sending the
    // button back to frame 1.
    MissionBoard::resetAllBtns(root);
    root.playSound("generalButtonTap");
    root.events().setupWantedMissionData(root);
    root.events().updateWantedMissionUI(root);
    // The wanted page's start button is a new instance.
    board.wire(root);
    board.animateInfoBoard(root);
    // The wanted page does not go through updateMissionUI, so the warnings need their own call,
    // after the set-up because they read root.missionDistance.
    MissionBoard::calcAndShowWarnings(root);
    if (rt::DisplayObject* o = root.getChildByName("wanted_btn"))
        if (rt::Clip* button = o->asClip(); button && button->hasLabel("select")) button->gotoAndPlay("select");
}

void registerHubClasses() {
    rt::ClassRegistry::add<AntennaBlink>(AntennaBlink::kSymbol);
    registerProfileClass();
}

// Mirrors registerHubClasses: a class added there needs its removal here.
void unregisterHubClasses() {
    rt::ClassRegistry::remove(AntennaBlink::kSymbol);
    unregisterProfileClass();
}

}  // namespace hub
