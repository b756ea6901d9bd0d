// Every use follows one pattern: with stock and not yet on, spend one and switch it on; with stock
// and on, nothing; without stock, the refill popup of that power-up with the value 0.
#include "mission/powerups.h"

#include "mission/mission_setup.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"

namespace mission {

namespace {

// Switches the three power-ups on through flags and counts on the root, and passes their effects
// on through the MissionSetup that owns this object. Each use redraws all three buttons and then
// marks its own as active, in that order, because the redraw picks the frame from the flags and
// stock. resetMissionState clears the flags, so a power-up can be switched on again in the next
// contract.
void showActive(shell::GameRoot& root, const char* button) {
    if (auto* b = root.child<rt::Clip>(button)) b->hasLabel("active") ? b->gotoAndStop("active") : b->gotoAndStop(2);
}

// False when the use stops here: already on, or no stock (then the refill is offered).
bool mayUse(shell::GameRoot& root, int32_t stock, bool on, const char* refillKind) {
    // Stock is tested before the flag: after the last one is spent, 1 to 0, another press offers
    // the refill although the power-up is on.
    if (stock <= 0) {
        root.genericPopup(refillKind, 0);
        return false;
    }
    return !on;
}

}  // namespace

void PowerUps::powerup_spotterFunc(shell::GameRoot& root) {
    if (!mayUse(root, root.spotter_ammo, root.aimBullseyeAssist, "refillPowerUp_spotter")) return;
    root.spotter_ammo = root.spotter_ammo - 1;
    powerup_ui_update(root);
    // The redraw above still saw the flag off and, with stock left, chose frame 1, so this has to
    // follow it.
    showActive(root, "btn_powerup_spotter");
    if (auto* calc = root.child<rt::Clip>("anim_spotter_calc")) calc->gotoAndPlay(2);
    // Set at once, not with the delayed call, so a second press within the two seconds is already
    // refused.
    root.aimBullseyeAssist = true;
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    // Copied to a local so the callback does not reach through this object, which newScope
    // replaces.
    MissionSetup* setup = setup_;
    root.setBullseyeAssistTimeout = rt::toUint32(scope_->setTimeout(
        [weakRoot, setup] {
            if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) setup->setBullseyeAssist(*r);
        },
        2000));
}

void PowerUps::powerup_breathFunc(shell::GameRoot& root) {
    if (!mayUse(root, root.breath_ammo, root.breath_powerup_active, "refillPowerUp_breath")) return;
    root.breath_powerup_active = true;
    setup_->sway().terminateStabilityTween(root);
    root.breath_ammo = root.breath_ammo - 1;
    powerup_ui_update(root);
    showActive(root, "btn_powerup_breath");
}

void PowerUps::powerup_powerFunc(shell::GameRoot& root) {
    if (!mayUse(root, root.power_ammo, root.power_powerup_active, "refillPowerUp_power")) return;
    root.power_powerup_active = true;
    root.power_ammo = root.power_ammo - 1;
    // Must precede the recalculations below, which would otherwise work from the old power. The
    // flag set above keeps it to one doubling per contract: 40 becomes 80, not 160.
    root.wpn_power = root.wpn_power * 2;
    setup_->calcWindDistanceZoom(root);
    setup_->scopeBehaviorCalculation(root);
    setup_->setBullseyeAssist(root);
    setup_->setUI(root);
    setup_->reloadFunc(root);
    powerup_ui_update(root);
    showActive(root, "btn_powerup_power");
}

void PowerUps::powerup_ui_update(shell::GameRoot& root) {
    struct Button {
        const char* name;
        bool on;
        int32_t stock, max;
    };
    const Button buttons[] = {
        {"btn_powerup_spotter", root.aimBullseyeAssist, root.spotter_ammo, root.spotter_ammo_max},
        {"btn_powerup_breath", root.breath_powerup_active, root.breath_ammo, root.breath_ammo_max},
        {"btn_powerup_power", root.power_powerup_active, root.power_ammo, root.power_ammo_max},
    };
    for (const Button& b : buttons) {
        auto* clip = root.child<rt::Clip>(b.name);
        if (!clip) continue;
        // Off with 2 of 5 left gives frame 1 and the text 2/5; at 0 of 5 the block below moves the
        // button on to frame 2.
        clip->gotoAndStop(b.on ? 2 : 1);
        if (auto* txt = clip->child<rt::TextField>("txt")) txt->setText(std::to_string(b.stock) + "/" + std::to_string(b.max));
        auto* plus = clip->getChildByName("ic_circle_plus");
        // An empty stock shows the refill's plus on the second frame.
        if (b.stock <= 0) {
            if (plus) plus->setVisible(true);
            clip->gotoAndStop(2);
        } else if (plus) {
            plus->setVisible(false);
        }
    }
}

}  // namespace mission
