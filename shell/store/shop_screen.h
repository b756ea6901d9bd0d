// The shop screen as it stands until the shop itself is built: closed on its frame 1; on frame 2,
// its gold tab, a panel with a back button that closes it again.
#pragma once

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {

class ShopScreen : public rt::Clip {
public:
    static constexpr const char* kClass = "screen_iAP";
    ShopScreen();

private:
    rt::Owner own_;
};

void registerShopScreen();
void unregisterShopScreen();

}  // namespace shell
