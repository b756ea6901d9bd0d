// The debug menu's open step, its hold-to-repeat editors, its two resets and its test buttons. The
// panel comes from the developer clips and is put on the content's "debug" frame by the open step;
// everything the menu starts belongs to the opening's scope, and its clean-up stops the repeats
// and takes the panel off again.
#include "shell/economy/economy.h"
#include "shell/developer/debug_menu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/popup_content.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"
#include "shell/records/dealer_handler.h"
#include "shell/records/root_weapons.h"
#include "shell/records/weapon_handler.h"

namespace shell {

namespace {

using widgets::clipIn;
using widgets::textIn;

constexpr const char* kKind = "debug";
constexpr const char* kReleaseKey = "removeAllEnterFrames";

// What one opening of the menu works on.
struct Menu {
    GameRoot& root;
    PopupScope& scope;
    std::weak_ptr<rt::Clip> panel;
    int32_t totalMissionsCap = 0;   // dealer slot 0's missions
    int32_t totalMissionsCap2 = 0;  // dealer slot 1's missions
};
using MenuRef = std::shared_ptr<Menu>;

// The menu's labels are English in every language, so its fields keep their own font.
void show(Menu& m, const char* field, const std::string& text) {
    if (auto panel = m.panel.lock())
        if (rt::TextField* t = textIn(panel.get(), field)) t->setText(text);
}

// A counter of the progress list, or none when the list is too short to have it.
rt::Value* progressSlot(GameRoot& root, size_t slot) {
    if (!root.dprogressArray || root.dprogressArray->size() <= slot) return nullptr;
    return &(*root.dprogressArray)[slot];
}
int32_t counterOf(const rt::Value& v) { return rt::toInt32(v.toNumber()); }

void showProgress(Menu& m, size_t slot, const char* field) {
    if (const rt::Value* v = progressSlot(m.root, slot)) show(m, field, std::to_string(counterOf(*v)));
}
void showAll(Menu& m) {
    showProgress(m, 0, "mprogress1_txt");
    showProgress(m, 1, "mprogress2_txt");
    show(m, "money_txt", std::to_string(m.root.money));
    show(m, "energy_txt", m.root.energy.toText());
    show(m, "totalProgress_txt", std::to_string(m.root.totalProgress));
}

// ---- The per-frame steps. At a limit a step changes nothing; the repeat runs on until a release.

void raiseProgress(Menu& m, size_t slot, int32_t cap, const char* field) {
    rt::Value* v = progressSlot(m.root, slot);
    if (!v || counterOf(*v) >= cap) return;
    *v = rt::Value(counterOf(*v) + 1);
    showProgress(m, slot, field);
}
void lowerProgress(Menu& m, size_t slot, const char* field) {
    rt::Value* v = progressSlot(m.root, slot);
    if (!v || counterOf(*v) < 1) return;
    *v = rt::Value(counterOf(*v) - 1);
    showProgress(m, slot, field);
}

void increase_mprogress_EnterFrame(Menu& m) { raiseProgress(m, 0, m.totalMissionsCap, "mprogress1_txt"); }
void decrease_mprogress_EnterFrame(Menu& m) { lowerProgress(m, 0, "mprogress1_txt"); }
void increase_mprogress2_EnterFrame(Menu& m) { raiseProgress(m, 1, m.totalMissionsCap2, "mprogress2_txt"); }
void decrease_mprogress2_EnterFrame(Menu& m) { lowerProgress(m, 1, "mprogress2_txt"); }

// No upper limit in the game's terms; the int's own end is the only one.
void increase_totalProgress_EnterFrame(Menu& m) {
    if (m.root.totalProgress == std::numeric_limits<int32_t>::max()) return;
    ++m.root.totalProgress;
    show(m, "totalProgress_txt", std::to_string(m.root.totalProgress));
}
void decrease_totalProgress_EnterFrame(Menu& m) {
    if (m.root.totalProgress < 1) return;
    --m.root.totalProgress;
    show(m, "totalProgress_txt", std::to_string(m.root.totalProgress));
}

// Tested before the step, so 9,999,950 ends at 10,000,050.
void increase_money_EnterFrame(Menu& m) {
    if (m.root.money >= debug_menu::kMoneyCap) return;
    economy::earn(m.root, economy::Currency::Bucks, debug_menu::kMoneyStep, "debug menu");
    show(m, "money_txt", std::to_string(m.root.money));
}
// Never below 0: the last step takes what is left.
void decrease_money_EnterFrame(Menu& m) {
    if (m.root.money <= 0) return;
    economy::spend(m.root, economy::Currency::Bucks, std::min(m.root.money, debug_menu::kMoneyStep), "debug menu");
    show(m, "money_txt", std::to_string(m.root.money));
}

void increase_energy_EnterFrame(Menu& m) {
    const double e = m.root.energy.toNumber(), max = m.root.energyMax.toNumber();
    if (!(e < max)) return;
    economy::setEnergy(m.root, std::min(e + 1, max), "debug menu");
    show(m, "energy_txt", m.root.energy.toText());
}
void decrease_energy_EnterFrame(Menu& m) {
    const double e = m.root.energy.toNumber();
    if (!(e > 0)) return;
    economy::setEnergy(m.root, std::max(e - 1, 0.0), "debug menu");
    show(m, "energy_txt", m.root.energy.toText());
}

// The ten hold buttons: each press adds its step to every frame until the next release.
struct HoldButton {
    const char* button;
    const char* step;  // the listener's key, the step's own name
    void (*run)(Menu&);
};
const HoldButton kHoldButtons[] = {
    {"plus_mprogress_btn", "increase_mprogress_EnterFrame", increase_mprogress_EnterFrame},
    {"minus_mprogress_btn", "decrease_mprogress_EnterFrame", decrease_mprogress_EnterFrame},
    {"plus_mprogress2_btn", "increase_mprogress2_EnterFrame", increase_mprogress2_EnterFrame},
    {"minus_mprogress2_btn", "decrease_mprogress2_EnterFrame", decrease_mprogress2_EnterFrame},
    {"plus_totalProgress_btn", "increase_totalProgress_EnterFrame", increase_totalProgress_EnterFrame},
    {"minus_totalProgress_btn", "decrease_totalProgress_EnterFrame", decrease_totalProgress_EnterFrame},
    {"money_btn_plus", "increase_money_EnterFrame", increase_money_EnterFrame},
    {"money_btn_minus", "decrease_money_EnterFrame", decrease_money_EnterFrame},
    {"energy_btn_plus", "increase_energy_EnterFrame", increase_energy_EnterFrame},
    {"energy_btn_minus", "decrease_energy_EnterFrame", decrease_energy_EnterFrame},
};

// Every running repeat stops, whichever button started it and wherever the pointer is let go: a
// repeat that only a release over a hold button could stop would run on after a slip off it. The
// city map's dealer buttons keep their one keyed listener each, so they need no re-wiring here.
void removeAllEnterFrames(Menu& m) {
    m.root.setCrashTags("popup: debug - removeAllEnterFrames");
    if (auto panel = m.panel.lock())
        for (const HoldButton& h : kHoldButtons) m.scope.owner().unlisten(*panel, rt::events::kEnterFrame, h.step);
    m.scope.owner().unlisten(rt::Runtime::current().stage(), rt::events::kMouseUp, kReleaseKey);
    m.root.updatePlayerBar();
}

void press(const MenuRef& m, const HoldButton& h) {
    auto panel = m->panel.lock();
    if (!panel) return;
    Menu* menu = m.get();
    m->scope.owner().listen(*panel, rt::events::kEnterFrame, h.step, [menu, run = h.run](rt::Event&) { run(*menu); });
    // The stage hears every release, over the button, beside it, or on nothing at all.
    m->scope.owner().listen(rt::Runtime::current().stage(), rt::events::kMouseUp, kReleaseKey,
                            [menu](rt::Event&) { removeAllEnterFrames(*menu); });
}

// ---- The resets and the test buttons.

void resetGame(Menu& m) {
    m.root.setCrashTags("popup: debug - resetGame");
    show(m, "reset_txt", "RESETTING");
    resetGameState(m.root);
    m.root.saveGame();
    m.root.updatePlayerBar();
    show(m, "reset_txt", "GAME RESET!");
    showAll(m);
}

void resetWeapons(Menu& m) {
    m.root.setCrashTags("popup: debug - resetWeapons");
    resetWeaponState(m.root);
    m.root.saveGame();
}

void addGold(Menu& m) {
    economy::earn(m.root, economy::Currency::Gold, debug_menu::kGoldGift, "debug menu");
    m.root.updatePlayerBar();
}

struct TapButton {
    const char* button;
    const char* handler;
    void (*run)(Menu&);
};
const TapButton kTapButtons[] = {
    {"resetGame_btn", "resetGame", resetGame},
    {"resetWeapons_btn", "resetWeapons", resetWeapons},
    {"plus_mprogress3_btn", "increase_mprogress3",
     [](Menu& m) {
         rt::Value* v = progressSlot(m.root, 3);
         if (v && counterOf(*v) < std::numeric_limits<int32_t>::max()) *v = rt::Value(counterOf(*v) + 1);
     }},
    {"minus_mprogress3_btn", "decrease_mprogress3",
     [](Menu& m) {
         rt::Value* v = progressSlot(m.root, 3);
         if (v && counterOf(*v) > 0) *v = rt::Value(counterOf(*v) - 1);
     }},
    {"btn_setEnergyTime", "setEnergyTimeTo30", [](Menu& m) { m.root.energyCurrentTime = 30; }},
    {"btn_spawnHostage", "spawnHostagebyButton", [](Menu& m) { m.root.addHostage(); }},
    {"btn_forceCrash", "forceCrashButton", [](Menu& m) { m.root.forceCrash(); }},
    // Nothing catches it here: the uncaught-error handler gets it, and the menu stays open.
    {"btn_throwException", "throwException_click", [](Menu& m) { m.root.throwException(); }},
    {"btn_addGold", "addGold", addGold},
    // Both lead to a kind that replaces the menu, and the holder cleans the menu up first.
    {"btn_simulateDB", "simulateDailyBonus", [](Menu& m) { m.root.simulateDailyBonus(); }},
    {"btn_updatepopup", "goupdateGamePopup", [](Menu& m) { m.root.genericPopup("update", 0); }},
};

void stopAndTakeOff(Menu& m) {
    m.root.log("exit debug: repeats stopped");
    removeAllEnterFrames(m);
    if (auto panel = m.panel.lock())
        if (rt::Container* parent = panel->parent()) parent->removeChild(*panel);
}

void openDebugMenu(PopupContent& content, PopupScope& scope) {
    GameRoot* root = content.root();
    if (!root) return;
    root->setCrashTags("popup: debug");
    rt::Runtime& runtime = rt::Runtime::current();
    if (rt::DisplayObject* old = content.getChildByName(debug_menu::kPanelName)) content.removeChild(*old);
    if (!runtime.library().find(debug_menu::kPanelSymbol)) {
        root->log("debug menu: no clip data (assets/clips-developer) in this library");
        return;
    }
    if (rt::DisplayObject* caption = content.getChildByName("caption")) caption->setVisible(false);
    std::shared_ptr<rt::Clip> panel = runtime.instantiate(debug_menu::kPanelSymbol);
    panel->setName(debug_menu::kPanelName);
    content.addChild(panel);

    auto menu = std::make_shared<Menu>(Menu{*root, scope, panel});
    // 1. The fields.
    showAll(*menu);
    show(*menu, "reset_txt", "");
    // 2. The buttons, and the two caps.
    for (const HoldButton& h : kHoldButtons)
        if (rt::DisplayObject* b = panel->getChildByName(h.button))
            scope.owner().listen(*b, rt::events::kMouseDown, h.button, [menu, &h](rt::Event&) { press(menu, h); });
    for (const TapButton& t : kTapButtons)
        if (rt::DisplayObject* b = panel->getChildByName(t.button))
            scope.owner().listen(*b, rt::events::kClick, t.handler, [menu, run = t.run](rt::Event&) { run(*menu); });
    if (root->dealersObject) {
        menu->totalMissionsCap = root->dealersObject->getTotalMissions(0);
        menu->totalMissionsCap2 = root->dealersObject->getTotalMissions(1);
    }
    // 3. The clean-up: the repeats stop and the panel leaves with the kind.
    scope.onCleanUp([menu] { stopAndTakeOff(*menu); });
}

}  // namespace

void registerDebugMenu() { PopupKinds::add(kKind, openDebugMenu); }
void unregisterDebugMenu() { PopupKinds::remove(kKind); }

void resetWeaponState(GameRoot& root) {
    if (!root.wpnObjectArray) return;
    // A new handler's records are the starting state; copying them into the records in use keeps
    // every holder of the list (shop, chests, offers) on the same objects.
    const WeaponHandler fresh;
    auto& rifles = *root.wpnObjectArray;
    for (size_t i = 0; i < rifles.size() && i < fresh.wpnsArray->size(); ++i) {
        if (!rifles[i] || !(*fresh.wpnsArray)[i]) continue;
        std::string shownName = std::move(rifles[i]->visualName);
        *rifles[i] = *(*fresh.wpnsArray)[i];
        rifles[i]->visualName = std::move(shownName);
    }
    equipWeapon(root, 0);
    root.scopeID = getCurrentWeaponString(root);
}

void resetGameState(GameRoot& root) {
    // 2. Currencies and energy; xp starts at 1, not 0.
    economy::set(root, economy::Currency::Bucks, 1200, "debug menu: reset");
    economy::set(root, economy::Currency::Gold, 10, "debug menu: reset");
    root.xp = 1;
    economy::setEnergy(root, 10, "debug menu: reset");
    root.level = 0;
    // 3. Progress; the wanted counter starts at 1.
    root.dprogressArray = rt::List{0, 0, 0, 1, 0, 0};
    root.totalProgress = 0;
    // 4. The story's cutscenes, all to be played again.
    auto unplay = [](rt::Value& cutscene) {
        if (cutscene.isRecord()) cutscene.asRecord()["alreadyPlayed"] = rt::Value(false);
    };
    if (root.cutscenes_mainStory)
        for (rt::Value& c : *root.cutscenes_mainStory) unplay(c);
    for (auto* c : {&root.cutsceneObject1, &root.cutsceneObject2, &root.cutsceneObject3})
        if (*c) (**c)["alreadyPlayed"] = rt::Value(false);
    // 5. Every tutorial guide unset.
    root.tutorialGuides = TutorialGuidesRecord{};
    // 6. The last mission's rewards and the wanted earnings.
    root.moneyBeforeMission = 0;
    root.xpBeforeMission = 0;
    root.currentWantedEarnings_bucks = 100;
    root.currentWantedEarnings_xp = 10;
    // 7. The rifles.
    resetWeaponState(root);
    // 8. The prompts: the next start asks for the terms again.
    root.dealer2presentation = false;
    root.friendsTold = 0;
    root.termsAndppAccepted = false;
    root.ratingAskLater = true;
    root.ratingAsked1 = false;
    root.ratingAsked2 = false;
    root.facebookLiked = false;
    root.notificationAsked = false;
    root.notificationsOn = false;
    // 9. The statistics.
    root.totalShotsFired = 0;
    root.totalShotsHit = 0;
    root.totalMissionsCompleted = 0;
    root.totalAccuracy = 0;
    // 10. Spotter and breath full; the power bullets stay as they are.
    root.spotter_ammo = root.spotter_ammo_max;
    root.breath_ammo = root.breath_ammo_max;
}

}  // namespace shell
