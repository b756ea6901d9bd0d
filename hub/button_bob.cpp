// The bob of the hub's buttons: one draw for the delay, then a yoyo timeline that never ends on
// its own; both are the screen's, through its owner.
#include "hub/button_bob.h"

#include <memory>

#include "runtime/stage/runtime.h"
#include "shell/game_root.h"

namespace hub {

void animateBtn(rt::Owner& owner, rt::DisplayObject& mc) {
    rt::Runtime& runtime = rt::Runtime::current();
    const double delayMs = runtime.random().next() * kBobSeconds * 1000;
    const double top = mc.y() - kBobHeight;
    std::weak_ptr<rt::DisplayObject> weak = mc.shared_from_this();
    owner.after(delayMs, [&owner, weak, top] {
        auto target = weak.lock();
        if (!target) return;
        rt::TimelineOptions loop;
        loop.repeat = -1;
        loop.yoyo = true;
        rt::TimelineRef bob = rt::Runtime::current().tweens().timeline(loop);
        rt::TweenOptions ease;
        ease.ease = rt::EaseCurve{rt::Ease::SineInOut};
        bob.append(target, kBobSeconds, {{"y", top}}, ease);
        owner.track(bob);
    });
}

void animateBtn_apartment(shell::GameRoot& root, rt::Owner& owner, std::string_view btnName) {
    if (rt::DisplayObject* button = root.getChildByName(btnName)) animateBtn(owner, *button);
}

}  // namespace hub
