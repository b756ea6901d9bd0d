// The hub neighbour: each entry of the root's hub frames goes to its screen, and the screens'
// operations the shell and the story call go to the map and its board.
#include "hub/hub.h"

#include "hub/game_entry.h"
#include "hub/tutorial_stand_in.h"
#include "runtime/core/errors.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/records/root_weapons.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

using shell::GameRoot;

Hub::Hub() : map_([this](GameRoot& root) { goWantedMission(root); }) {}

void Hub::gameEntry(GameRoot& root) { hub::gameEntry(root); }

void Hub::safehouse(GameRoot& root) { safehouse_.arrive(root, arrivalTrace); }

void Hub::worldMap(GameRoot& root) {
    root.stop();
    map_.enter(root);
}

void Hub::weapons(GameRoot& root) {
    shop_.clear();
    shell::widgets::setKey(root, &root, "standInTitle_txt", "l144");  // RIFLE SHOP
    if (rt::DisplayObject* back = root.getChildByName("btn_safehouse"))
        shop_.listen(*back, rt::events::kClick, "goSafehouse", [&root](rt::Event&) { root.goSafehouse(); });
}

void Hub::goSafehouse(GameRoot& root) {
    const std::string here = root.currentLabel();
    if (here == "worldMap") {
        map_.goSafehouse(root);
        return;
    }
    shop_.clear();
    root.playSound("generalBackButton");
    root.gotoAndStop("safehouse");
}

void Hub::cleanUpSafehouse(GameRoot& root) { safehouse_.cleanUp(root); }

void Hub::calcWeaponStatsCity(GameRoot& root) { shell::calcWeaponStats(root); }

void Hub::map_ticker(GameRoot& root) { CityMap::map_ticker(root); }

void Hub::goDealer(GameRoot& root, int32_t dealerID) { map_.goDealer(root, dealerID); }
void Hub::viewMission(GameRoot& root, int32_t dealerID, int32_t viewID) { map_.board().viewMission(root, dealerID, viewID); }
void Hub::switchMissionLeft(GameRoot& root) { map_.board().switchMissionLeft(root); }
void Hub::setupMissionData(GameRoot& root) { MissionBoard::setupMissionData(root); }
void Hub::nextDealerLevel(GameRoot& root, int32_t dealerID) { map_.board().nextDealerLevel(root, dealerID); }
void Hub::cityMapButtonTrigger(GameRoot& root) { map_.cityMapButtonTrigger(root); }
void Hub::animateInfoBoard(GameRoot& root) { map_.board().animateInfoBoard(root); }
void Hub::closeInfoBoard_func(GameRoot& root) { map_.board().closeInfoBoard_func(root); }
void Hub::startMission(GameRoot& root) { map_.board().startMission(root); }

void Hub::goWantedMission(GameRoot&) { rt::DiagLog::write("goWantedMission: the wanted board is not built yet"); }

void registerHubClasses() {
    rt::ClassRegistry::add<AntennaBlink>(AntennaBlink::kSymbol);
    rt::ClassRegistry::add<TutorialStandIn>(TutorialStandIn::kSymbol);
}

void unregisterHubClasses() {
    rt::ClassRegistry::remove(AntennaBlink::kSymbol);
    rt::ClassRegistry::remove(TutorialStandIn::kSymbol);
}

}  // namespace hub
