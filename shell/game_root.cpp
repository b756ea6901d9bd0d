// The root's construction, its neighbours and the registration of the game's clip classes.
#include "shell/game_root.h"

#include "runtime/stage/class_registry.h"
#include "shell/settings/credits_screen.h"
#include "shell/stand_ins/cutscene_stand_in.h"
#include "shell/stand_ins/hub_stand_in.h"
#include "shell/settings/language_popups.h"
#include "shell/popup_holder.h"
#include "shell/store/purchases.h"
#include "shell/popups/rating_prompt.h"
#include "shell/settings/settings_popup.h"
#include "shell/classes/shell_screens.h"
#include "shell/store/special_offers.h"
#include "shell/store/store_popups.h"
#include "shell/popups/notice_popups.h"
#include "shell/popups/refill_popups.h"
#include "shell/popups/terms_prompt.h"
#include "shell/ui/widgets.h"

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
    registerTermsKind();
    registerNoticeKinds();
    registerRefillKinds();
    registerLanguageKinds();
    registerSettingsKind();
    registerRatingKind();
    registerShellScreens();
    registerSpecialOfferClasses();
    registerCreditsScreen();
    registerWidgetClasses();
    Neighbours n = neighbours;
    if (!n.store) n.store = std::make_shared<InAppStore>();  // the products and purchases
    if (!n.hub) n.hub = std::make_shared<HubStandIn>();      // until the hub's own screens exist
    if (!n.sniping) n.sniping = std::make_shared<CutsceneStandIn>();  // until the cutscene player exists
    n = n.withDefaults();
    rt::ClassRegistry::add(GameRoot::kSymbol, [n] {
        auto root = std::make_shared<GameRoot>();
        root->setNeighbours(n);
        return root;
    });
}

}  // namespace shell
