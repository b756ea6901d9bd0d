// The safehouse's buttons as each arrival wires them and their clean-up before the rifle shop or the
// city map is entered; the entries they lead to are the root's navigation. The listeners belong to
// the safehouse and end with its clean-up.
#include "shell/hud/safehouse_buttons.h"

#include <algorithm>
#include <memory>
#include <string>

#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/services/build_settings.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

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

namespace {
// What the buttons' listeners belong to until the safehouse's clean-up, kept by the root for this
// concern.
struct SafehouseButtons {
    rt::Owner own;
};
}  // namespace

void setSafehouseButtons(GameRoot& root) {
    root.setCrashTags("setSafehouseButtons");
    rt::Owner& own = root.concernState<SafehouseButtons>().own;
    for (const SafehouseButton& b : kButtons) {
        rt::Clip* button = clipIn(&root, b.name);
        if (!button) continue;
        own.listen(*button, rt::events::kClick, b.name, [&root, handler = b.handler](rt::Event&) {
            (root.*handler)();
        });
        if (b.caption) widgets::setKey(root, button, "txt", b.caption, true);
    }
}

void setSafehouseTallLayout(GameRoot& root) {
    if (!root.tallScreen()) return;
    for (const SafehouseButton& b : kButtons)
        if (rt::Clip* button = clipIn(&root, b.name)) button->setX(button->x() + safehouse::kTallShiftX);
    if (rt::Clip* bg = clipIn(&root, "holder_bg_safehouse"); bg && bg->hasLabel("iPhoneX")) bg->gotoAndStop("iPhoneX");
    root.hideLetterbox();
}

void hideRankingsOnAndroid(GameRoot& root) {
    if (root.platform && *root.platform == "Android")
        if (rt::DisplayObject* rankings = root.getChildByName("btn_leaderboard")) rankings->setVisible(false);
}

void setSafehouseDebugButton([[maybe_unused]] GameRoot& root) {
    // The debug menu exists only in a developer build, whose own clips hold its button.
    if constexpr (build::kDevMode) {
        if (root.devMode) placeDebugButton(root, root.concernState<SafehouseButtons>().own);
    }
}

void cleanUpSafehouse(GameRoot& root) {
    root.setCrashTags("cleanUpSafehouse");
    root.concernState<SafehouseButtons>().own.clear();
    if constexpr (build::kDevMode) {
        if (rt::DisplayObject* debug = root.getChildByName("debug_btn")) root.removeChild(*debug);
    }
}

}  // namespace shell
