// A shot: the fire button's handlers, the bullet's flight to the aim point shifted by the wind and
// drop offsets, its arrival (hit test, reactions), the recoil's kick and recovery, the fire delay,
// and the clean-up of the controls' timers and tweens. Everything belongs to the mission's scope.
#pragma once

#include <memory>
#include <string>

namespace rt {
class Owner;
struct Event;
}  // namespace rt
namespace shell {
class GameRoot;
}

namespace mission {

class HitTest;
class Sway;

class Firing {
public:
    Firing(std::shared_ptr<rt::Owner> scope, HitTest& hits, Sway& sway)
        : scope_(std::move(scope)), hits_(&hits), sway_(&sway) {}

    // The fire button on the phones (touch begin) and on the desktop (mouse down).
    void fire_funcMobile(shell::GameRoot& root, rt::Event&) { fire_func(root); }
    void fire_funcDesktop(shell::GameRoot& root, rt::Event&) { fire_func(root); }
    // One shot when the fire delay is over and a round is left; otherwise nothing at all.
    void fire_func(shell::GameRoot& root);
    void shootBullet(shell::GameRoot& root);
    void rifleRecoil(shell::GameRoot& root);
    // The arrival of the bullet of that name, for its timer; nothing once the bullet is gone.
    void destroyBullet(shell::GameRoot& root, const std::string& bulletID);
    // The end of the fire delay.
    static void isFiringReset(shell::GameRoot& root);
    // The mission clean-up's part: the sway, the recoil tween and the controls' timers.
    void cleanUpControls(shell::GameRoot& root);

private:
    std::shared_ptr<rt::Owner> scope_;
    HitTest* hits_;
    Sway* sway_;
};

}  // namespace mission
