// The shell's stand-in for the hub screens: enough of the safehouse, the city map, the rifle shop
// and the profile to move between them, see the player bar and get the daily bonus.
#include "shell/stand_ins/hub_stand_in.h"

#include <memory>
#include <string>
#include <utility>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/cutscene_trigger.h"
#include "shell/game_root.h"
#include "shell/hud/safehouse_buttons.h"
#include "shell/store/holiday_check.h"
#include "shell/ui/popup_widgets.h"
#include "shell/popups/rating_prompt.h"
#include "shell/sound/sound.h"
#include "shell/store/special_offers.h"

namespace shell {

void safehouseArrival(GameRoot& root) {
    root.noticeAsk1 = 5;
    root.noticeAsk2 = 20;
    root.buckContainer = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
    root.goldContainer = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
    root.startupScreen = false;
    check4thJulyAndPopup(root);
    // Cleared only by the popup's opening: an earlier request of this arrival that shows instead
    // leaves the bonus due for the next one.
    if (root._giveDailyBonus) root.genericPopup("dailyBonus", 0);
    startSpecialOffers(root);
    checkRatingPrompt(root);
    setSafehouseButtons(root);
}

void HubStandIn::gameEntry(GameRoot& root) {
    screen_.clear();
    // The entry plays on into the safehouse, however the game came back into the scene; a jump of
    // the checks below stops it elsewhere, and of their jumps only the last one's frame runs.
    root.play();
    if (root.skipTutorialsAndCutscenes) return;
    root.story().checkTutorialGuides(root);
    checkAndPlayCutscenes(root);
}

void HubStandIn::safehouse(GameRoot& root) {
    screen_.clear();
    if (rt::Audio* audio = rt::Runtime::current().services().audio) playCitySounds(root, *audio);
    root.hub().calcWeaponStatsCity(root);
    root.updateCheck();
    safehouseArrival(root);
}

void HubStandIn::worldMap(GameRoot& root) {
    screen_.clear();
    if (rt::DisplayObject* settings = root.getChildByName("settings_btn"))
        screen_.listen(*settings, rt::events::kClick, "enterSettings", [&root](rt::Event&) { root.enterSettings(); });
    widgets::setKey(root, &root, "standInTitle_txt", "l143");  // CITY VIEW
    backToSafehouse(root);
}

void HubStandIn::weapons(GameRoot& root) {
    screen_.clear();
    rifleShop_.weapons(root);
}

void HubStandIn::backToSafehouse(GameRoot& root) {
    rt::DisplayObject* back = root.getChildByName("btn_safehouse");
    if (!back) return;
    screen_.listen(*back, rt::events::kClick, "goSafehouse", [&root](rt::Event&) { root.goSafehouse(); });
}

void HubStandIn::goSafehouse(GameRoot& root) {
    screen_.clear();
    rifleShop_.cleanUp(root);
    root.playSound("generalBackButton");
    root.gotoAndStop("safehouse");
}

void HubStandIn::cleanUpSafehouse(GameRoot& root) { shell::cleanUpSafehouse(root); }

ProfileStandIn::ProfileStandIn() {
    setFrameScript(1, [this] { own_.clear(); });
    setFrameScript(2, [this] {
        own_.clear();
        if (auto* root = dynamic_cast<GameRoot*>(this->root())) {
            widgets::setKey(*root, this, "title_txt", "l104");
            const std::pair<const char*, int32_t> lines[] = {{"l105", root->totalShotsFired},
                                                             {"l106", root->totalShotsHit},
                                                             {"l107", root->totalMissionsCompleted},
                                                             {"l109", root->totalScore}};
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

void registerHubStandInClasses() { rt::ClassRegistry::add<ProfileStandIn>(ProfileStandIn::kClass); }

}  // namespace shell
