// The shop as the hub offers it to the shell: the packages page's refresh after a grant, handed to
// the shop screen the root shows; with no shop, or another page showing, it does nothing.
#pragma once

namespace shell {
class GameRoot;
}

namespace hub {

class Shop {
public:
    void viewiAPPackages(shell::GameRoot& root);
};

// The shop's clip classes: the screen, its buttons, the board, the blocks and the banner.
void registerShopClasses();
void unregisterShopClasses();

}  // namespace hub
