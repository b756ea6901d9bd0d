// A bullet's arrival: the hit test over the mission's people (head boxes kill by a shot, object
// boxes by an accident, a generic person's head kills it), the reactions of everyone still alive,
// and the floating score popups of killed witnesses and moving kills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class Owner;
}  // namespace rt
namespace shell {
class GameRoot;
}

namespace mission {

class MissionEnd;
class SceneSide;

class HitTest {
public:
    virtual ~HitTest() = default;

    // What the arrival needs: the mission's scope (timers, tweens) and its result check.
    void bind(std::shared_ptr<rt::Owner> scope, MissionEnd* end) {
        scope_ = std::move(scope);
        end_ = end;
    }

    // Tests the bullet against every person not dead by a shot, in registration order, then
    // restarts the result check, hit or miss.
    void hitTestBullet(shell::GameRoot& root, rt::DisplayObject& bullet);
    // Every person alive and not yet startled reacts, once a mission.
    void reactionsOnShot(shell::GameRoot& root);

    // A score popup over the scope: "WITNESS KILLED" 500, "RUNNING KILL" 1000, "MOVING KILL" 500.
    virtual void hitPopup(shell::GameRoot& root, const std::string& title, int32_t score);
    // The popup's fade-out.
    void hitPopupAnim2(rt::DisplayObject& mc);
    // Every popup of the mission off the root.
    static void removehitpopups(shell::GameRoot& root);

    struct Popup {
        std::string title;
        int32_t score = 0;
    };
    std::vector<Popup> popups;  // shown in this mission, in order; a new mission empties it

private:
    void witnessPopup(shell::GameRoot& root, const std::string& name);
    std::shared_ptr<rt::Owner> scope_;
    MissionEnd* end_ = nullptr;
};

}  // namespace mission
