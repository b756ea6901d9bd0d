// A scene's callback bound to its holder: it runs only while the holder and its mission live, so a
// timer or test that outlasts the mission does nothing.
#pragma once

#include <functional>
#include <memory>

#include "scenes/mission_holder.h"

namespace scenes {

template <class Fn>
std::function<void()> onHolder(MissionHolder& holder, Fn fn) {
    std::weak_ptr<rt::DisplayObject> weak = holder.weak_from_this();
    return [weak, fn] {
        auto h = std::static_pointer_cast<MissionHolder>(weak.lock());
        if (h && h->root() && h->scope()) fn(*h);
    };
}

}  // namespace scenes
