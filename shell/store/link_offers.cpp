// Whether a link may open one of the store's offers: the same conditions the safehouse offers them
// under, asked by the root's deep links through the store neighbour.
#include <string_view>

#include "shell/game_root.h"
#include "shell/store/holiday_check.h"
#include "shell/store/purchases.h"
#include "shell/store/special_offers.h"

namespace shell {

bool InAppStore::offerMayOpen(GameRoot& root, std::string_view kind) {
    if (kind == "specialOffer") return specialOffersOnThisPlatform(root) && root.specialOfferCurrentTime > 0;
    if (kind == "specialOffer2")
        return specialOffersOnThisPlatform(root) && root.specialOffer2Active && !root.specialOffer2Ended &&
               root.specialOffer2CurrentTime > 0;
    // As the safehouse offers it: on the holiday, the rifle not owned, not declined in this run.
    if (kind == holiday::kPopupKind) return holiday::offerDue(root);
    return false;
}

}  // namespace shell
