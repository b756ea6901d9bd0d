// The set-up of a contract, the entry step of "loadMission": the resets, the scene's own step run in
// the middle (so what the scene writes survives the resets and is read by what follows), the rifle's
// values, the controls, the target records and the roles; and the short entry of "SpecMissions".
// Steps that later parts of the mission flow fill stand as virtual calls in their places.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "mission/firing.h"
#include "mission/hit_test.h"
#include "mission/mission_end.h"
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

    // The running mission's shots, renewed with the scope.
    Firing& firing() { return *firing_; }

    // ---- The rifle's values and the zoom (12-14, 19) and the fire button.
    virtual void calcWindDistanceZoom(shell::GameRoot& root);  // 12
    virtual void scopeBehaviorCalculation(shell::GameRoot& root);
    virtual void setZoom(shell::GameRoot& root);
    virtual void zoomBGExecutor(shell::GameRoot& root);  // 19
    virtual void fire(shell::GameRoot& root);

    // ---- Steps and handlers that later parts fill; each does nothing here.
    virtual void step(shell::GameRoot&, int /*number*/) {}  // at the start of steps 1 to 25
    virtual void playTitleScreen(shell::GameRoot&) {}       // 7
    virtual void setAimIndicators(shell::GameRoot&) {}
    virtual void setBullseyeAssist(shell::GameRoot&) {}
    virtual void setMarkers(shell::GameRoot&) {}
    virtual void setUI(shell::GameRoot&) {}  // 18
    virtual void swayDown(shell::GameRoot&) {}  // 20
    virtual void tutorialTrigger(shell::GameRoot&) {}
    // The other four controls, wired by platform in step 10.
    virtual void reload(shell::GameRoot&) {}
    virtual void powerupSpotter(shell::GameRoot&) {}
    virtual void powerupBreath(shell::GameRoot&) {}
    virtual void powerupPower(shell::GameRoot&) {}

private:
    // Step 8; false when the scene cannot start (then the mission is abandoned).
    bool runScene(shell::GameRoot& root);
    void wireControls(shell::GameRoot& root);
    void newScope();

    std::shared_ptr<rt::Owner> scope_ = std::make_shared<rt::Owner>();
    std::shared_ptr<MissionEnd> end_ = std::make_shared<MissionEnd>();
    std::shared_ptr<HitTest> hits_ = std::make_shared<HitTest>();
    std::shared_ptr<Firing> firing_ = std::make_shared<Firing>(scope_, *hits_);
};

}  // namespace mission
