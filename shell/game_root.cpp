// The root's construction, its neighbours and the registration of the game's clip classes.
#include "shell/game_root.h"

#include "runtime/stage/class_registry.h"
#include "shell/popup_holder.h"
#include "shell/purchases.h"
#include "shell/store_popups.h"

namespace shell {

GameRoot::GameRoot() : neighbours_(Neighbours{}.withDefaults()) { attachFrameScripts(); }

GameRoot::~GameRoot() = default;

void GameRoot::setNeighbours(const Neighbours& neighbours) {
    Neighbours n = neighbours;
    if (!n.sniping) n.sniping = neighbours_.sniping;
    if (!n.hub) n.hub = neighbours_.hub;
    if (!n.store) n.store = neighbours_.store;
    if (!n.modes) n.modes = neighbours_.modes;
    neighbours_ = std::move(n);
}

void GameRoot::hideLetterbox() {
    for (const char* bar : {"blackSquare_left", "blackSquare_right", "blackSquare_top", "blackSquare_bottom"})
        if (rt::DisplayObject* o = getChildByName(bar)) o->setVisible(false);
}

void registerClasses(const Neighbours& neighbours) {
    registerPopupClasses();
    registerStoreClasses();
    Neighbours n = neighbours;
    if (!n.store) n.store = std::make_shared<InAppStore>();  // the products and purchases
    n = n.withDefaults();
    rt::ClassRegistry::add(GameRoot::kSymbol, [n] {
        auto root = std::make_shared<GameRoot>();
        root->setNeighbours(n);
        return root;
    });
}

}  // namespace shell
