// The safehouse arrival's steps in their order. Its popup requests come in one step, so the first
// of them is the one shown; the buttons' listeners are the shell's safehouse buttons'.
#include "hub/safehouse.h"

#include <memory>
#include <utility>
#include <vector>

#include "hub/button_bob.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/services/performance_hub.h"
#include "shell/hud/safehouse_buttons.h"
#include "shell/popups/rating_prompt.h"
#include "shell/sound/sound.h"
#include "shell/store/holiday_check.h"
#include "shell/store/special_offers.h"

namespace hub {

namespace {

using shell::GameRoot;

constexpr const char* kWatch = "safehouse";

}  // namespace

void Safehouse::arrive(GameRoot& root, const StepTrace& trace) {
    bobs_.clear();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"latency start", [&] {
             if (root.performanceHub) root.performanceHub->startLatencyCheck(kWatch);
             root.stop();
         }},
        {"missionCompletedBefore", [&] { root.missionCompletedBefore = false; }},
        {"counters", [&] {
             root.noticeAsk1 = 5;
             root.noticeAsk2 = 20;
             root.buckContainer = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
             root.goldContainer = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
             root.startupScreen = false;
         }},
        {"playCitySounds", [&] {
             if (rt::Audio* audio = rt::Runtime::current().services().audio) shell::playCitySounds(root, *audio);
         }},
        {"calcWeaponStatsCity", [&] { root.hub().calcWeaponStatsCity(root); }},
        {"updateCheck", [&] { root.updateCheck(); }},
        {"check4thJulyAndPopup", [&] { shell::check4thJulyAndPopup(root); }},
        // Cleared only by the popup's opening: an earlier request of this arrival that shows
        // instead leaves the bonus due for the next one.
        {"dailyBonus", [&] {
             if (root._giveDailyBonus) root.genericPopup("dailyBonus", 0);
         }},
        {"specialOffers", [&] { shell::startSpecialOffers(root); }},
        {"checkRatingPrompt", [&] { shell::checkRatingPrompt(root); }},
        {"setSafehouseButtons", [&] { shell::setSafehouseButtons(root); }},
        {"animateBtn_apartment", [&] {
             for (const char* name : {"btn_citymap", "btn_weapon", "btn_leaderboard"}) animateBtn_apartment(root, bobs_, name);
         }},
        {"tallLayout", [&] { shell::setSafehouseTallLayout(root); }},
        {"androidLayout", [&] { shell::hideRankingsOnAndroid(root); }},
        {"debugButton", [&] { shell::setSafehouseDebugButton(root); }},
        {"latency finish", [&] {
             if (root.performanceHub) root.performanceHub->finishLatencyCheck(kWatch);
         }},
    };
    for (const auto& [name, step] : steps) {
        if (trace) trace(name);
        step();
    }
}

void Safehouse::cleanUp(GameRoot& root) {
    bobs_.clear();
    shell::cleanUpSafehouse(root);
}

}  // namespace hub
