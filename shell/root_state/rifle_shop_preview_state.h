// What the rifle shop previews against the equipped rifle (a part's next level or another rifle),
// and the action that completes the purchase on show.
#pragma once

#include <cstdint>
#include <functional>

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_RIFLE_SHOP_PREVIEW_FIELDS(X)       \
    X(purchaseSuccess, Function<PurchaseAction>) \
    X(val_power_sim, Int)                        \
    X(val_power_Max, Int)                        \
    X(val_power_MaxText, Int)                    \
    X(val_firerate_sim, Int)                     \
    X(val_firerate_Max, Int)                     \
    X(val_firerate_MaxText, Int)                 \
    X(val_recoil_sim, Int)                       \
    X(val_recoil_Max, Int)                       \
    X(val_recoil_MaxText, Int)                   \
    X(val_stability_sim, Int)                    \
    X(val_stability_Max, Int)                    \
    X(val_stability_MaxText, Int)                \
    X(val_maxZoom_sim, Int)                      \
    X(val_maxZoom_Max, Int)                      \
    X(val_maxZoom_MaxText, Int)                  \
    X(val_magSize_sim, Int)                      \
    X(val_magSize_Max, Int)                      \
    X(val_magSize_MaxText, Int)

namespace shell {

// Grants what the confirmation box is selling, paid in bucks or in gold for the given amount.
using PurchaseAction = std::function<void(bool buyWithBucks, int32_t value)>;

struct RifleShopPreviewState {
    SHELL_RIFLE_SHOP_PREVIEW_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
