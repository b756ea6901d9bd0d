// The safehouse's buttons as each arrival wires them, their clean-up before the rifle shop or the
// city map is entered, and the entries to the shop, the settings and the debug menu. The listeners
// belong to the safehouse and end with its clean-up.
#include "shell/safehouse_buttons.h"

#include <algorithm>
#include <memory>
#include <string>

#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/build_settings.h"
#include "shell/game_root.h"
#include "shell/popup_widgets.h"

namespace shell {

namespace {

using widgets::clipIn;

// The four buttons the arrival wires, with their handlers and captions.
struct SafehouseButton {
    const char* name;
    void (GameRoot::*handler)();
    const char* caption;  // a key, or none
};
const SafehouseButton kButtons[] = {
    {"settings_btn", &GameRoot::enterSettings, nullptr},
    {"btn_weapon", &GameRoot::goWeapons, "l144"},
    {"btn_leaderboard", &GameRoot::openLeaderBoard_topScore_mouse, "l145"},
    {"btn_citymap", &GameRoot::goCity, "l143"},
};

// Where the developer build's debug button stands, beside the settings button.
constexpr double kDebugButtonX = 1010, kDebugButtonY = 598;

// The developer build's debug button, put on the safehouse by each arrival (below the popup
// holders, so a popup covers it) and taken off again by the clean-up or once the root is elsewhere.
[[maybe_unused]] void placeDebugButton(GameRoot& root, rt::Owner& owner) {
    rt::Runtime& runtime = rt::Runtime::current();
    if (!runtime.library().find("debug_btn")) return;
    std::shared_ptr<rt::DisplayObject> button;
    if (rt::DisplayObject* shown = root.getChildByName("debug_btn")) button = root.childPtr(*shown);
    if (!button) {
        button = runtime.instantiate("debug_btn");
        button->setName("debug_btn");
        button->setX(kDebugButtonX);
        button->setY(kDebugButtonY);
        int below = root.numChildren();
        for (const char* holder : {"genericPopup1", "bonusPopup_mc"})
            if (rt::DisplayObject* h = root.getChildByName(holder)) below = std::min(below, root.getChildIndex(*h));
        root.addChildAt(button, below);
    }
    owner.listen(*button, rt::events::kClick, "debug_func", [&root](rt::Event&) { root.debug_func(); });
    std::weak_ptr<rt::DisplayObject> weak = button;
    owner.listen(*button, rt::events::kEnterFrame, "debug_btn_away", [&root, weak](rt::Event&) {
        if (root.currentFrameLabel() == "safehouse") return;
        if (auto b = weak.lock()) root.removeChild(*b);
    });
}

}  // namespace

void openLinkSetting(GameRoot& root, std::string_view url) {
    if (url.empty()) return;
    if (rt::Links* links = rt::Runtime::current().services().links) {
        if (!links->open(std::string(url))) root.log("link refused: " + std::string(url));
    }
}

void GameRoot::setSafehouseButtons() {
    setCrashTags("setSafehouseButtons");
    for (const SafehouseButton& b : kButtons) {
        rt::Clip* button = clipIn(this, b.name);
        if (!button) continue;
        safehouseButtons_.listen(*button, rt::events::kClick, b.name, [this, handler = b.handler](rt::Event&) {
            (this->*handler)();
        });
        if (b.caption) widgets::setKey(*this, button, "txt", b.caption, true);
        if (tallScreen()) button->setX(button->x() + safehouse::kTallShiftX);
    }
    if (tallScreen()) {
        if (rt::Clip* bg = clipIn(this, "holder_bg_safehouse"); bg && bg->hasLabel("iPhoneX")) bg->gotoAndStop("iPhoneX");
        hideLetterbox();
    }
    if (platform && *platform == "Android")
        if (rt::DisplayObject* rankings = getChildByName("btn_leaderboard")) rankings->setVisible(false);
    // The debug menu exists only in a developer build, whose own clips hold its button.
    if constexpr (build::kDevMode) {
        if (devMode) placeDebugButton(*this, safehouseButtons_);
    }
}

void GameRoot::cleanUpSafehouse() {
    setCrashTags("cleanUpSafehouse");
    safehouseButtons_.clear();
    if constexpr (build::kDevMode) {
        if (rt::DisplayObject* debug = getChildByName("debug_btn")) removeChild(*debug);
    }
}

void GameRoot::goWeapons() {
    setCrashTags("goWeapons");
    cleanUpSafehouse();
    playSound("generalButtonTap");
    gotoAndStop("weapons");
}

void GameRoot::goCity() {
    setCrashTags("goCity");
    cleanUpSafehouse();
    playSound("generalButtonTap");
    gotoAndStop("worldMap");
}

void GameRoot::enteriAPShop() {
    setCrashTags("enteriAPShop");
    enteriAPShopFunc();
}

void GameRoot::enteriAPShopFunc() {
    setCrashTags("enteriAPShopFunc");
    playSound("generalButtonTap");
    if (rt::Clip* shop = clipIn(this, "screen_iAP")) shop->gotoAndStop(2);
}

void GameRoot::enterSettings() {
    setCrashTags("enterSettings");
    playSound("generalButtonTap");
    genericPopup("settings", 0);
}

void GameRoot::debug_func() {
    setCrashTags("debug_func");
    if (build::kDevMode) genericPopup("debug", 0);
}

void GameRoot::goContact() {
    setCrashTags("goContact");
    playSound("generalButtonTap");
    openLinkSetting(*this, safehouse::kContactLink);
}

}  // namespace shell
