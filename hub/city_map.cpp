// The city map's entry, unlocks, animations and clean-up. Everything the map starts belongs to its
// owners and ends with `cleanUpCityView`, so nothing of a visit reaches the next one or a mission.
#include "hub/city_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hub/button_bob.h"
#include "runtime/core/errors.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/services/performance_hub.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

namespace {

using shell::GameRoot;
using shell::widgets::clipIn;

struct DealerButton {
    const char* name;
    int32_t dealer;
};
// Dealer numbers are not positions in this table: they run 0, 1, 2, 4, so the fourth entry is
// dealer 4 and number 3 has no button.
const DealerButton kDealerButtons[] = {{"dealer1_btn", 0}, {"dealer2_btn", 1}, {"dealer3_btn", 2}, {"specDealer_btn", 4}};

// The buttons that appear with progress start hidden at every entry.
const char* const kUnlockedButtons[] = {"wanted_btn", "dealer2_btn", "dealer3_btn", "specDealer_btn"};

int32_t drawBelow(int32_t n) { return rt::Runtime::current().random().below(n); }

}  // namespace

// Gives -1 for a name outside the table, which is no dealer's number.
int32_t dealerOfButton(std::string_view name) {
    for (const DealerButton& b : kDealerButtons)
        if (name == b.name) return b.dealer;
    return -1;
}

// The reverse lookup, null for a number outside the table; `goDealer` relies on that to refuse
// such a number before using it as an index.
const char* buttonOfDealer(int32_t dealerID) {
    for (const DealerButton& b : kDealerButtons)
        if (dealerID == b.dealer) return b.name;
    return nullptr;
}

// The board is handed the whole map's clean-up, so leaving through it ends the timers, bobs and
// helicopter too. The callback holds `this`, so the map must stay at one address while the board
// can call it.
CityMap::CityMap() : board_([this](GameRoot& root) { cleanUpCityView(root); }) {}

// Order matters: the progress buttons are hidden first, then labelled, and only then shown again
// by `unlock` if earned. With a progress of 13 the wanted, second and special dealer buttons come
// back, while the third dealer, due at 15, stays hidden.
void CityMap::enter(GameRoot& root) {
    root.setCrashTags("worldMap");
    if (root.performanceHub) root.performanceHub->startLatencyCheck("CITYMAP");
    root.GATracking_screen("cityview");
    for (const char* name : kUnlockedButtons)
        if (rt::DisplayObject* b = root.getChildByName(name)) b->setVisible(false);
    setBtn(root, "dealer1_btn", "1", "l146");
    setBtn(root, "dealer2_btn", "shane", "l147");
    setBtn(root, "wanted_btn", "wanted", "l148");
    setBtn(root, "dealer3_btn", "multi", "l149");
    setBtn(root, "zombieMode_btn", "wanted", "l151");
    setBtn(root, "specDealer_btn", "special", "l152");
    stadiumFlashes(root);
    goHeli(root);
    cityMapButtonTrigger(root);
    MissionBoard::updateDealerLevelUI(root);
    wireHandlers(root);
    if (root.totalProgress >= 15) unlock(root, "dealer3_btn", root.dealer3presentation, "dealer_multikill");
    if (root.tallScreen()) {
        if (rt::Clip* bg = clipIn(&root, "holder_bg_citymap"); bg && bg->hasLabel("iPhoneX")) bg->gotoAndStop("iPhoneX");
        root.hideLetterbox();
    }
    if (root.platform && *root.platform == "Android")
        if (rt::DisplayObject* rankings = root.getChildByName("btn_leaderboard")) rankings->setVisible(false);
    // One tick at a time, also when the entry runs again before a clean-up.
    if (root.map_ticker_interval) screen_.clearTimer(static_cast<int32_t>(root.map_ticker_interval));
    // The id is kept on the root so that a repeated entry can find the running timer; 0 means
    // there is none. The timer itself belongs to `screen_`.
    root.map_ticker_interval = static_cast<uint32_t>(screen_.setInterval([&root] { root.hub().map_ticker(root); }, city::kTickMs));
    root.events().updateHostageUI(root);
    // Ticks once at once, so the hostage display is right before the first interval has passed.
    root.hub().map_ticker(root);
    if (rt::DisplayObject* range = root.getChildByName("shootingRange_btn"))
        screen_.listen(*range, rt::events::kClick, "goRange", [&root](rt::Event&) { root.events().goRange(root); });
    setBtn(root, "shootingRange_btn", "range", "l161");
    if (root.performanceHub) root.performanceHub->finishLatencyCheck("CITYMAP");
}

// Each listener belongs to `screen_` under its own key, and a button absent from the stage is
// skipped. `onWanted_` is tested at the click, not here, so it may be set after the handlers are
// wired.
void CityMap::wireHandlers(GameRoot& root) {
    auto click = [this](rt::DisplayObject* target, const char* type, const char* key, std::function<void()> fn) {
        if (target) screen_.listen(*target, type, key, [fn = std::move(fn)](rt::Event&) { fn(); });
    };
    click(root.getChildByName("btn_safehouse"), rt::events::kClick, "goSafehouse", [this, &root] { goSafehouse(root); });
    for (const DealerButton& b : kDealerButtons) {
        // The special dealer answers a full click; the others answer as soon as they are pressed.
        const char* type = b.dealer == board::kSpecOpsDealer ? rt::events::kClick : rt::events::kMouseDown;
        click(root.getChildByName(b.name), type, "goDealer", [this, &root, id = b.dealer] { goDealer(root, id); });
    }
    click(root.getChildByName("wanted_btn"), rt::events::kClick, "goWantedMission", [this, &root] {
        if (onWanted_) onWanted_(root);
    });
    board_.wire(root);
    click(root.getChildByName("settings_btn"), rt::events::kClick, "enterSettings", [&root] { root.enterSettings(); });
    for (const char* name : {"btn_opMission1", "btn_opMission2"})
        click(root.getChildByName(name), rt::events::kClick, "goHostageMission", [&root] { root.events().goHostageMission(root); });
}

// `id` picks the icon's frame and `txt` the text key; an icon without that label keeps its frame.
// Every call also starts a bob from where the button stands, so an entry calls this once per
// button.
void CityMap::setBtn(GameRoot& root, std::string_view btnName, std::string_view id, std::string_view txt) {
    rt::Clip* button = clipIn(&root, btnName);
    if (!button) return;
    if (rt::Clip* icon = clipIn(button, "ic_holder"); icon && icon->hasLabel(id)) icon->gotoAndStop(id);
    shell::widgets::setKey(root, button, "txt", txt, true);
    animateBtn(screen_, *button);
}

void CityMap::stadiumFlashes(GameRoot& root) {
    // Drawn before the flag is looked at, so each entry uses up one random number even when the
    // flashes already run. Moving it behind the test would shift the draws that follow.
    const bool draw = drawBelow(100) <= city::kLightsChance;
    if (!draw || root.stadiumFlashesActive) return;
    if (rt::Clip* lights = clipIn(&root, "stadium_flashes")) lights->gotoAndPlay(2);
    root.stadiumFlashesActive = true;
}

// Here the flag is tested first, so no number is drawn during a flight. The flag is set only once
// the clip is found; otherwise a missing clip would block later flights.
void CityMap::goHeli(GameRoot& root) {
    if (root.heliActive || drawBelow(100) > city::kHeliChance) return;
    rt::Clip* heli = clipIn(&root, "heli_mc");
    if (!heli) return;
    root.heliActive = true;
    heli->setX(city::kHeliStartX);
    heli->setY(city::kHeliTopY + drawBelow(city::kHeliHeights));
    rt::TweenOptions options;
    options.ease = rt::EaseCurve{rt::Ease::Linear};
    options.onComplete = [this, &root] { heliDone(root); };
    // The flight has its own owner, `heli_`, so that ending it leaves the screen's timers and
    // listeners alone.
    root.myHeliTween = std::make_shared<rt::TweenRef>(
        heli_.track(rt::Runtime::current().tweens().to(heli->shared_from_this(), city::kHeliSeconds, {{"x", city::kHeliEndX}}, options)));
    // The clip may leave the stage before the tween completes; this listener then ends the flight
    // in the same way.
    heli_.listen(*heli, rt::events::kRemovedFromStage, "heliRemoved", [this, &root](rt::Event&) { heliDone(root); });
}

// Both ends of a flight and the clean-up come here. Clearing `heli_` drops the tween and the
// removal listener together, so whichever end comes first, the other does not follow.
void CityMap::heliDone(GameRoot& root) {
    root.heliActive = false;
    root.myHeliTween = nullptr;
    heli_.clear();
}

// Shows the button on every visit but presents it once: `flag` refers to the root's own field, and
// true is returned only by the call that sets it. When the button is missing the flag stays unset,
// so the presentation waits for a visit that has it.
bool CityMap::unlock(GameRoot& root, const char* name, bool& flag, const char* label) {
    rt::Clip* button = clipIn(&root, name);
    if (!button) return false;
    button->setVisible(true);
    if (flag) return false;
    root.GATracking_event("progress", "new_dealer_unlocked", label);
    rt::PropertyTweens& engine = rt::Runtime::current().propertyTweens();
    // A property tween drives one property, so the bounce needs two with the same range and length
    // to keep the button's proportions.
    for (const char* prop : {"scaleX", "scaleY"})
        screen_.track(std::make_shared<rt::PropertyTween>(engine, button->shared_from_this(), prop, rt::Ease::BounceOut,
                                                          city::kBounceFrom, 1.0, city::kBounceSeconds));
    if (rt::Clip* mark = clipIn(button, "utrop_mc")) {
        mark->setVisible(true);
        mark->gotoAndPlay(2);
    }
    flag = true;
    return true;
}

// The limits are not all written alike: `> 12` first holds at 13, while `>= 3` and `>= 5` hold at
// 3 and 5. The third dealer's limit is tested in `enter`.
void CityMap::cityMapButtonTrigger(GameRoot& root) {
    if (root.totalProgress >= 3) unlock(root, "wanted_btn", root.wantedPresentation, "dealer_wanted");
    if (root.totalProgress > 12) {
        if (rt::Clip* icon = clipIn(clipIn(&root, "dealer2_btn"), "ic_holder"); icon && icon->hasLabel("shane"))
            icon->gotoAndStop("shane");
        // Only in the visit that unlocks the dealer does its first tap also present it.
        if (unlock(root, "dealer2_btn", root.dealer2presentation, "dealer_shane"))
            if (rt::DisplayObject* dealer2 = root.getChildByName("dealer2_btn"))
                screen_.listen(*dealer2, rt::events::kClick, "presentDealer2", [this, &root](rt::Event&) { presentDealer2(root); });
    }
    if (root.totalProgress >= 5) unlock(root, "specDealer_btn", root.dealer4presentation, "dealer_specOps");
}

// Removes its own listener, so later taps in the same visit only select the dealer. The dealer's
// own handler listens for the press, so it runs before this click.
void CityMap::presentDealer2(GameRoot& root) {
    if (rt::Clip* tutorial = clipIn(&root, "screen_tutorial"); tutorial && tutorial->hasLabel("dealer2Presentation"))
        tutorial->gotoAndStop("dealer2Presentation");
    if (rt::DisplayObject* dealer2 = root.getChildByName("dealer2_btn"))
        screen_.unlisten(*dealer2, rt::events::kClick, "presentDealer2");
}

// Only 0, 1, 2 and 4 get past the name lookup, so the index below is never negative. The buttons
// are reset before this one plays its selection, or the reset would come after it.
void CityMap::goDealer(GameRoot& root, int32_t dealerID) {
    const char* name = buttonOfDealer(dealerID);
    if (!name) {
        rt::DiagLog::write("city map: no dealer button for dealer " + std::to_string(dealerID));
        return;
    }
    MissionBoard::resetAllBtns(root);
    if (rt::Clip* button = clipIn(&root, name); button && button->hasLabel("select")) button->gotoAndPlay("select");
    int32_t progress = 0;
    // A missing or short array counts as no progress: with four entries, dealer 4 goes to the
    // board with 0.
    if (root.dprogressArray && static_cast<size_t>(dealerID) < root.dprogressArray->size())
        progress = rt::toInt32((*root.dprogressArray)[static_cast<size_t>(dealerID)].toNumber());
    board_.goDealer_func(root, dealerID, progress);
}

// Clearing `screen_` already stops the ticker, so only its id is zeroed here. A flight under way
// must go through `heliDone`, because a flag left set would keep the helicopter from flying on the
// next visit.
void CityMap::cleanUpCityView(GameRoot& root) {
    root.setCrashTags("cleanUpCityView");
    board_.cleanUp(root);
    screen_.clear();
    root.map_ticker_interval = 0;
    if (root.heliActive) heliDone(root);
    heli_.clear();
}

// Cleans up before changing frame, while the map's clips are still there and before their removal
// could fire the map's own listeners.
void CityMap::goSafehouse(GameRoot& root) {
    cleanUpCityView(root);
    root.playSound("generalButtonTap");
    root.gotoAndStop("safehouse");
}

// Without an active mission the whole hostage display is refreshed; during one only the remaining
// time is rewritten, on the button whose number is the mission's, so mission 2 writes to
// `btn_opMission2`.
void CityMap::map_ticker(GameRoot& root) {
    if (!root.hostageMissionActive) {
        root.events().updateHostageUI(root);
        return;
    }
    const std::string name = "btn_opMission" + std::to_string(root.hostageMissionID);
    shell::widgets::setText(root, clipIn(&root, name), "time_txt", root.getTimeString(root.hostageCurrentTime));
}

AntennaBlink::AntennaBlink() {
    setFrameScript(1, [this] {
        // A draw of 0 is raised to 1, and 1 means no jump: the clip plays on from its start. A
        // frame beyond the clip's end is ignored in the same way, so a shorter clip still works.
        const int32_t frame = std::max(1, drawBelow(kFrames));
        if (frame > 1 && frame <= totalFrames()) gotoAndPlay(frame);
    });
}

}  // namespace hub
