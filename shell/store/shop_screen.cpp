// The stand-in shop: its back button is its only control.
#include "shell/store/shop_screen.h"

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"

namespace shell {

ShopScreen::ShopScreen() {
    setFrameScript(1, [this] { own_.clear(); });
    setFrameScript(2, [this] {
        rt::DisplayObject* back = getChildByName("btn_back");
        if (!back) return;
        own_.listen(*back, rt::events::kClick, "closeShop", [this](rt::Event&) {
            if (auto* root = dynamic_cast<GameRoot*>(parent())) root->playSound("generalBackButton");
            gotoAndStop(1);
        });
    });
}

void registerShopScreen() {
    rt::ClassRegistry::add<ShopScreen>(ShopScreen::kClass);
}
void unregisterShopScreen() {
    rt::ClassRegistry::remove(ShopScreen::kClass);
}

}  // namespace shell
