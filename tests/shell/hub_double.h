// The hub as the shell's tests need it, since they cannot link the hub's own screens: the entry of
// scene "Game" (the tutorial check and the cutscene trigger, then on into the safehouse), the
// safehouse arrival's shell calls in their order, and a back button from the city map and the shop.
#pragma once

#include <memory>
#include <vector>

#include "runtime/stage/event.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "shell/cutscene_trigger.h"
#include "shell/game_root.h"
#include "shell/hud/safehouse_buttons.h"
#include "shell/neighbours/hub_services.h"
#include "shell/popups/rating_prompt.h"
#include "shell/records/root_weapons.h"
#include "shell/sound/sound.h"
#include "shell/store/holiday_check.h"
#include "shell/store/special_offers.h"

namespace shell::testing {

class HubDouble : public HubServices {
public:
    void gameEntry(GameRoot& root) override {
        root.play();
        if (root.skipTutorialsAndCutscenes) return;
        root.story().checkTutorialGuides(root);
        checkAndPlayCutscenes(root);
    }
    void safehouse(GameRoot& root) override {
        screen_.clear();
        root.noticeAsk1 = 5;
        root.noticeAsk2 = 20;
        root.buckContainer = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
        root.goldContainer = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
        root.startupScreen = false;
        if (rt::Audio* audio = rt::Runtime::current().services().audio) playCitySounds(root, *audio);
        calcWeaponStats(root);
        root.updateCheck();
        check4thJulyAndPopup(root);
        if (root._giveDailyBonus) root.genericPopup("dailyBonus", 0);
        startSpecialOffers(root);
        checkRatingPrompt(root);
        setSafehouseButtons(root);
        setSafehouseTallLayout(root);
        hideRankingsOnAndroid(root);
        setSafehouseDebugButton(root);
    }
    void worldMap(GameRoot& root) override {
        screen_.clear();
        if (rt::DisplayObject* settings = root.getChildByName("settings_btn"))
            screen_.listen(*settings, rt::events::kClick, "enterSettings", [&root](rt::Event&) { root.enterSettings(); });
        backButton(root);
    }
    void weapons(GameRoot& root) override {
        screen_.clear();
        backButton(root);
    }
    void goSafehouse(GameRoot& root) override {
        screen_.clear();
        root.playSound("generalBackButton");
        root.gotoAndStop("safehouse");
    }
    void cleanUpSafehouse(GameRoot& root) override { shell::cleanUpSafehouse(root); }

private:
    void backButton(GameRoot& root) {
        if (rt::DisplayObject* back = root.getChildByName("btn_safehouse"))
            screen_.listen(*back, rt::events::kClick, "goSafehouse", [&root](rt::Event&) { root.goSafehouse(); });
    }
    rt::Owner screen_;
};

}  // namespace shell::testing
