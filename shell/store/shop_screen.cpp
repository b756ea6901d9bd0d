// The stand-in shop: a title in the player's language, and its back button (below the player bar)
// is its only control.
#include "shell/store/shop_screen.h"

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

ShopScreen::ShopScreen() {
    setFrameScript(1, [this] { own_.clear(); });
    setFrameScript(2, [this] {
        if (auto* root = dynamic_cast<GameRoot*>(parent())) widgets::setKey(*root, this, "title_txt", "l113");  // GOLD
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
