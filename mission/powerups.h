// The three power-ups in play: the spotter shows where the bullet will land, the breath holds the
// scope still until the next shot, the power doubles the rifle's power. Each is used once per
// contract from its saved stock; an empty stock offers its refill.
#pragma once

#include <memory>

namespace rt {
class Owner;
struct Event;
}  // namespace rt
namespace shell {
class GameRoot;
}

namespace mission {

class MissionSetup;

class PowerUps {
public:
    PowerUps(std::shared_ptr<rt::Owner> scope, MissionSetup& setup) : scope_(std::move(scope)), setup_(&setup) {}

    void powerup_spotterMobile(shell::GameRoot& root, rt::Event&) { powerup_spotterFunc(root); }
    void powerup_spotterDesktop(shell::GameRoot& root, rt::Event&) { powerup_spotterFunc(root); }
    void powerup_breathMobile(shell::GameRoot& root, rt::Event&) { powerup_breathFunc(root); }
    void powerup_breathDesktop(shell::GameRoot& root, rt::Event&) { powerup_breathFunc(root); }
    void powerup_powerMobile(shell::GameRoot& root, rt::Event&) { powerup_powerFunc(root); }
    void powerup_powerDesktop(shell::GameRoot& root, rt::Event&) { powerup_powerFunc(root); }

    void powerup_spotterFunc(shell::GameRoot& root);
    void powerup_breathFunc(shell::GameRoot& root);
    void powerup_powerFunc(shell::GameRoot& root);
    // Each button's frame (the power-up on or off), its stock text and, at no stock, the plus.
    void powerup_ui_update(shell::GameRoot& root);

private:
    std::shared_ptr<rt::Owner> scope_;
    MissionSetup* setup_;
};

}  // namespace mission
