// The rifle shop's small clips that caption their own looks when shown: the buy button's three
// looks, the equip button, the locked button, the owned badge and the box's panel; and the
// unique-item bubble that opens on a press.
#pragma once

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace hub {

// "info_uniqueItems": rests on frame 1; a press on its `info_btn` plays the opening from frame 2,
// and on frame 30 it halts with the text about chests.
class UniqueItemsBubble : public rt::Clip {
public:
    static constexpr const char* kClass = "info_uniqueItems";
    UniqueItemsBubble();

private:
    rt::Owner own_;
};

void registerShopLooks();
void unregisterShopLooks();

}  // namespace hub
