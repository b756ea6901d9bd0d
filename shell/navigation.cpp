// The root's navigation: each way out of the safehouse runs the hub's clean-up of the safehouse
// before the jump, so its buttons' listeners never outlive it; the shop, settings and debug menu
// open over whatever shows; the build's pages open in the browser.
#include "shell/navigation.h"

#include <string>

#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/services/build_settings.h"
#include "shell/services/device_hooks.h"

namespace shell {

void openLinkSetting(GameRoot& root, std::string_view url) {
    if (url.empty()) return;
    if (rt::Links* links = rt::Runtime::current().services().links) {
        if (!links->open(std::string(url))) root.log("link refused: " + std::string(url));
    }
}

void GameRoot::goWeapons() {
    setCrashTags("goWeapons");
    hub().cleanUpSafehouse(*this);
    playSound("generalButtonTap");
    gotoAndStop("weapons");
}

void GameRoot::goCity() {
    setCrashTags("goCity");
    hub().cleanUpSafehouse(*this);
    playSound("generalButtonTap");
    gotoAndStop("worldMap");
}

void GameRoot::goSafehouse() {
    setCrashTags("goSafehouse");
    hub().goSafehouse(*this);
}

void GameRoot::enteriAPShop() {
    setCrashTags("enteriAPShop");
    enteriAPShopFunc();
}

void GameRoot::enteriAPShopFunc() {
    setCrashTags("enteriAPShopFunc");
    playSound("generalButtonTap");
    rt::DisplayObject* shop = getChildByName("screen_iAP");
    if (rt::Clip* clip = shop ? shop->asClip() : nullptr) clip->gotoAndStop(2);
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

void GameRoot::askForNotificationPermission() { hooks::askForNotificationPermission(); }

}  // namespace shell
