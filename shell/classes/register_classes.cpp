// The registration of the game's clip classes and popup kinds, and the neighbours the shell's own
// folders fill until the other subsystems exist.
#include "shell/classes/register_classes.h"

#include "runtime/stage/class_registry.h"
#include "shell/game_root.h"
#include "shell/settings/credits_screen.h"
#include "shell/settings/language_popups.h"
#include "shell/popup_holder.h"
#include "shell/store/purchases.h"
#include "shell/popups/rating_prompt.h"
#include "shell/settings/settings_popup.h"
#include "shell/classes/shell_screens.h"
#include "story/story.h"
#include "shell/store/holiday_offer.h"
#include "shell/store/special_offers.h"
#include "shell/store/store_popups.h"
#include "shell/popups/notice_popups.h"
#include "shell/popups/refill_popups.h"
#include "shell/popups/terms_prompt.h"
#include "shell/ui/widgets.h"

namespace shell {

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
    registerHolidayOfferClasses();
    registerCreditsScreen();
    registerWidgetClasses();
    story::registerStoryClasses();
    Neighbours n = neighbours;
    if (!n.store) n.store = std::make_shared<InAppStore>();  // the products and purchases
    if (!n.story) n.story = std::make_shared<story::Story>();  // the cutscene player
    n = n.withDefaults();
    rt::ClassRegistry::add(GameRoot::kSymbol, [n] {
        auto root = std::make_shared<GameRoot>();
        root->setNeighbours(n);
        return root;
    });
}

}  // namespace shell
