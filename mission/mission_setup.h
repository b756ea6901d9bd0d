// The set-up of a contract, the entry step of "loadMission": the resets, the scene's own step run in
// the middle (so what the scene writes survives the resets and is read by what follows), the rifle's
// values, the controls, the target records and the roles; and the short entry of "SpecMissions".
// Steps that later parts of the mission flow fill stand as virtual calls in their places.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "mission/firing.h"
#include "mission/guards.h"
#include "mission/hit_test.h"
#include "mission/markers.h"
#include "mission/mission_end.h"
#include "mission/powerups.h"
#include "mission/reload.h"
#include "mission/sway.h"
#include "runtime/stage/owner.h"
#include "shell/root_state/root_state.h"

namespace shell {
class GameRoot;
}

namespace mission {

class SceneSide;

// The first table: the mission-state fields every set-up starts from.
void resetMissionState(shell::RootState& root);
// The second table: the scope's constants and the firing state (before the rifle's stats).
void setFiringState(shell::RootState& root);
// The per-mission counters and flags; both entry steps call it.
void missionDataAdjustments(shell::RootState& root);
// The event the mission's controls answer: touch-begin on the phones, mouse-down elsewhere.
const char* controlEventType(const shell::GameRoot& root);
// Takes the set-up's handler off a control (the player's death unbinds fire and reload).
void unbindControl(shell::GameRoot& root, rt::Owner& scope, const char* name);

class MissionSetup {
public:
    virtual ~MissionSetup() = default;

    // The entry step of "loadMission" (the root has stopped on it).
    void loadMission(shell::GameRoot& root);
    // The entry step of "SpecMissions", and its timer's jump to the special mission's label.
    void titleCard(shell::GameRoot& root);
    void gotoMission(shell::GameRoot& root);
    // Called once by the scene's ignition: the tutorial trigger 2400 ms on, then the sequence.
    void missionStarter(shell::GameRoot& root, SceneSide& scene);
    // Ends everything the mission made (timers, tweens, listeners), as the mission clean-up does.
    void clearScope();

    // The running mission's scope, renewed by each set-up; never null.
    const std::shared_ptr<rt::Owner>& scope() const { return scope_; }

    MissionEnd& end() { return *end_; }
    HitTest& hits() { return *hits_; }
    // Later parts put their own in place.
    void setMissionEnd(std::shared_ptr<MissionEnd> end) { end_ = std::move(end); }
    void setHitTest(std::shared_ptr<HitTest> hits) { hits_ = std::move(hits); }

    // The running mission's shots, marks, reload, sway, guards and power-ups, renewed with the scope.
    Firing& firing() { return *firing_; }
    Markers& markers() { return *markers_; }
    Reload& reloads() { return *reload_; }
    Sway& sway() { return *sway_; }
    Guards& guards() { return *guards_; }
    PowerUps& powerUps() { return *powerUps_; }

    // ---- The rifle's values and the zoom (12-14, 19) and the fire button.
    virtual void calcWindDistanceZoom(shell::GameRoot& root);  // 12
    virtual void scopeBehaviorCalculation(shell::GameRoot& root);
    virtual void setZoom(shell::GameRoot& root);
    virtual void zoomBGExecutor(shell::GameRoot& root);  // 19
    virtual void fire(shell::GameRoot& root);

    // ---- The marks, the HUD and the sway (15-18, 20).
    virtual void setAimIndicators(shell::GameRoot& root);
    virtual void setBullseyeAssist(shell::GameRoot& root);
    virtual void setMarkers(shell::GameRoot& root);
    virtual void setUI(shell::GameRoot& root);  // 18; the power power-up calls it again
    virtual void swayDown(shell::GameRoot& root);  // 20
    // The reload's own work, for the button and the power power-up.
    void reloadFunc(shell::GameRoot& root) { reload_->reload_func(root); }
    // The other four controls, wired by platform in step 10.
    virtual void reload(shell::GameRoot& root) { reloadFunc(root); }
    virtual void powerupSpotter(shell::GameRoot& root) { powerUps_->powerup_spotterFunc(root); }
    virtual void powerupBreath(shell::GameRoot& root) { powerUps_->powerup_breathFunc(root); }
    virtual void powerupPower(shell::GameRoot& root) { powerUps_->powerup_powerFunc(root); }

    // Step 7 and the special missions' entry: the root's title card from its title.
    virtual void playTitleScreen(shell::GameRoot& root);

    // ---- Steps and handlers that later parts fill; each does nothing here.
    virtual void step(shell::GameRoot&, int /*number*/) {}  // at the start of steps 1 to 25
    // The scene's guide triggers (the holder's, reached through SceneSide).
    virtual void tutorialTrigger(shell::GameRoot& root);

private:
    // Step 8; false when the scene cannot start (then the mission is abandoned).
    bool runScene(shell::GameRoot& root);
    void wireControls(shell::GameRoot& root);
    void newScope();

    std::shared_ptr<rt::Owner> scope_ = std::make_shared<rt::Owner>();
    std::shared_ptr<MissionEnd> end_ = std::make_shared<MissionEnd>();
    std::shared_ptr<HitTest> hits_ = std::make_shared<HitTest>();
    std::shared_ptr<Sway> sway_ = std::make_shared<Sway>(scope_);
    std::shared_ptr<Firing> firing_ = std::make_shared<Firing>(scope_, *hits_, *sway_);
    std::shared_ptr<Markers> markers_ = std::make_shared<Markers>(scope_);
    std::shared_ptr<Reload> reload_ = std::make_shared<Reload>(scope_);
    std::shared_ptr<Guards> guards_ = std::make_shared<Guards>(scope_);
    std::shared_ptr<PowerUps> powerUps_ = std::make_shared<PowerUps>(scope_, *this);
};

// The set-up of the running mission (the sniping neighbour's); null when another fills the slot.
MissionSetup* runningSetup(shell::GameRoot& root);

}  // namespace mission
