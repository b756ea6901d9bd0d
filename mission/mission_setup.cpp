// The contract's set-up in its fixed order, and the special mission's entry.
#include "mission/mission_setup.h"

#include "mission/hud.h"
#include "mission/mission_services.h"
#include "mission/rifle_mechanics.h"
#include "mission/scene_side.h"
#include "mission/scope.h"
#include "mission/target_records.h"
#include "mission/title_card.h"
#include "runtime/core/errors.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/services/performance_hub.h"
#include "shell/records/root_weapons.h"
#include "shell/sound/sound.h"

namespace mission {

namespace {

// Builds a contract in one numbered sequence and hands values from step to step through fields of
// the root, so the order of calls carries meaning. The resets come first, the scene then writes
// its own values in runScene, and the rifle, zoom, markers and HUD are worked out after that.
// Timers and listeners hang on scope_, which newScope clears and replaces together with the parts
// built on it. The special mission takes a shorter path: titleCard shows the title and a timer
// leads to gotoMission.
rt::List numbers(std::initializer_list<int32_t> values) {
    rt::List l;
    for (int32_t v : values) l.emplace_back(v);
    return l;
}

void stopSounds(shell::RootState& root) {
    if (rt::Audio* audio = rt::Runtime::current().services().audio) shell::stopAllSounds(root, *audio);
}

// A child of the scope's scene holder; nothing (and one line) when the art lacks it.
rt::DisplayObject* sceneHolderChild(shell::GameRoot& root, std::string_view name) {
    auto* holder = root.child<rt::Container>("scene_holder");
    rt::DisplayObject* found = holder ? holder->getChildByName(name) : nullptr;
    if (!found) rt::DiagLog::write("loadMission: no scene_holder." + std::string(name));
    return found;
}

}  // namespace

void resetMissionState(shell::RootState& root) {
    root.target_looksIDObject = rt::Record{{"hat", "none"}, {"face", "default"}};
    root.walkSpeed = 150;
    root.runSpeed = 650;
    root.runSpeedY = 250;
    root.targetArray = rt::List{};
    root.deathLabel = "death";
    root.reactLabel = "react";
    root.checkResultsTime = 5000;
    // The contract's missionDistance and missionWind must be set before the set-up starts.
    // missionDataAdjustments later reads these two working fields, not the originals.
    root.distance = root.missionDistance;
    root.windValue = root.missionWind;
    // Both marker sets start on; missionDataAdjustments then turns off the one whose value is 0,
    // so it has to run after this reset.
    root.windMarkersOn = true;
    root.distanceMarkersOn = true;
    root.health = 0;
    root.guardAccuracy = 20;
    root.missionResult = std::nullopt;
    root.aimIndicators = false;
    root.aimBullseyeAssist = false;
    root.breath_powerup_active = false;
    root.power_powerup_active = false;
    root.container1WindPlacementXArray = numbers({-120, -80, -40, 40, 80, 120});
    root.container2WindPlacementXArray = numbers({-100, -60, -20, 20, 60, 100});
    root.container3WindPlacementXArray = numbers({-50, -30, -10, 10, 30, 50});
    root.container1DistPlacementXArray = numbers({20, 60, 100, 140});
    root.container2DistPlacementXArray = numbers({40, 80, 120});
    root.container3DistPlacementXArray = numbers({10, 30});
    root.container1Array = rt::List{};
    root.container2Array = rt::List{};
    root.container3Array = rt::List{};
    root.ObjectTargets = rt::Record{};
    // A new vector rather than a clear, so anyone still holding the old pointer keeps the old list
    // and cannot reach into the new mission's queue.
    root.hitpopupQueue = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
}

// Runs after the scene's own step, so a scene cannot preset these fields: whatever it wrote to
// them is overwritten here.
void setFiringState(shell::RootState& root) {
    root.maxWindMech = 200;
    root.maxDistanceMech = 150;
    // Min and Max name the two ends of a mechanism, not the smaller and the larger number: zoom
    // runs from 0.85 to 0.1 and recoilMechanics from 1.5 to 1.05. Code that sorts or clamps them
    // as ordinary bounds would turn these ranges round.
    root.minZoomMech = 0.85;
    root.maxZoomMech = 0.1;
    root.minZoomIn = 0.1;
    root.recoilMechanicsMin = 1.5;
    root.recoilMechanicsMax = 1.05;
    root.recoilYPushMin = 5;
    root.recoilYPushMax = 100;
    root.fireRateMechanismMin = 0.2;
    root.fireRateMechanismMax = 2;
    root.bulletTravelTimeRangeValue = 3;
    root.bulletTravelTimeMin = 0.1;
    root.bulletTravelTimeMax = 2.8;
    root.stabilitySwayTime = 2;
    root.stabilityMechMin = 0;
    root.stabilityMechMax = 16;
    root.isFiring = root.isReloading = root.hitShakeActive = root.swayActive = false;
    root.swayUsingMissionsHolder = true;
    root.bID = 0;
    root.containerNumber = 1;
    root.containerTweenTime = 0.4;
}

void missionDataAdjustments(shell::RootState& root) {
    root.targetsKilled = root.witnessesKilled = root.accidentsCaused = 0;
    root.shotsFired = root.shotsHit = 0;
    root.accuracy = 0;
    root.runningKillBonus = root.movingKillBonus = 0;
    root.hardMissionBonus = root.hardMission ? 1 : 0;
    // The board's draw runs 1 to 100; below 50 the wind blows the other way.
    root.negativeWind = !(root.randomNrForWindDirection >= 50);
    if (root.windValue == 0) root.windMarkersOn = false;
    if (root.distance == 0) root.distanceMarkersOn = false;
    // Nothing in a mission turns the power-ups off again: once on, they stay on until a restart.
    const bool distanceDone = root.tutorialGuides && root.tutorialGuides->firstDistance.value_or(false);
    // A missing guide record or an unset firstDistance counts as not done. At distance 0 the flag
    // is left as it was, not switched off.
    if (distanceDone && root.distance > 0) root.powerUpsON = true;
}

// Each step call marks the start of its step, so an override sees the state the earlier steps
// left. Steps 1 to 8 are always announced; from 9 on, an override can rely on an ignited scene
// with a winning condition.
void MissionSetup::loadMission(shell::GameRoot& root) {
    step(root, 1);
    if (root.performanceHub) root.performanceHub->startLatencyCheck(root.currentLabel());
    step(root, 2);
    resetMissionState(root);
    newScope();
    end_->begin(*this);
    // The hit test outlives the mission, unlike the parts newScope rebuilds, so popups left from
    // the last contract have to be dropped by hand.
    hits_->popups.clear();
    step(root, 3);
    root.stop();
    step(root, 4);
    root.GATracking_screen("mission");
    step(root, 5);
    stopSounds(root);
    step(root, 6);
    missionDataAdjustments(root);
    step(root, 7);
    playTitleScreen(root);
    step(root, 8);
    // On false, runScene has already cleared the scope and sent the root to the Game scene; going
    // on would set up a mission that has been left.
    if (!runScene(root)) return;
    step(root, 9);
    setFiringState(root);
    // The first set is the one on show, in line with containerNumber = 1 from setFiringState. The
    // other two are hidden through alpha, not through visibility.
    if (auto* set1 = sceneHolderChild(root, "container1_markers")) set1->setVisible(true);
    for (const char* name : {"container2_markers", "container3_markers"})
        if (auto* set = sceneHolderChild(root, name)) set->setAlpha(0);
    step(root, 10);
    wireControls(root);
    step(root, 11);
    shell::calcWeaponStats(root);
    // The magazine starts full, and its size is read only after calcWeaponStats has run.
    root.currentAmmo = rt::toInt32(root.wpn_magSize);
    step(root, 12);
    // The power power-up repeats steps 12 and 13 in this order after it doubles wpn_power, so a
    // change to the pair here concerns powerup_powerFunc too.
    calcWindDistanceZoom(root);
    step(root, 13);
    scopeBehaviorCalculation(root);
    step(root, 14);
    setZoom(root);
    step(root, 15);
    setAimIndicators(root);
    step(root, 16);
    setBullseyeAssist(root);
    step(root, 17);
    setMarkers(root);
    step(root, 18);
    setUI(root);
    step(root, 19);
    zoomBGExecutor(root);
    step(root, 20);
    swayDown(root);
    step(root, 21);
    loadTargets(root);
    step(root, 22);
    if (SceneSide* scene = findSceneSide(root)) scene->setGenericTargetStates();
    step(root, 23);
    if (root.tallScreen()) {
        for (const char* name : {"blackSquare_left", "blackSquare_right"})
            if (auto* bar = root.getChildByName(name)) bar->setVisible(false);
    }
    step(root, 24);
    // Set only near the end, so an abandoned set-up leaves the earlier tag in place.
    root.errorTag = root.missionLabel;
    step(root, 25);
    if (root.performanceHub) root.performanceHub->finishLatencyCheck("loadMission");
}

// The checks run from the outside in and the first fault is the one logged: holder, scene for the
// label, ignition, winning condition. The last two are judged after enterMission, since they
// depend on what the scene did there.
bool MissionSetup::runScene(shell::GameRoot& root) {
    const std::string label = root.missionLabel.value_or("");
    SceneSide* scene = findSceneSide(root);
    std::string fault;
    if (!scene) fault = "no mission_holder on the mission frame";
    else if (!scene->hasScene(label)) fault = "no scene for mission label \"" + label + "\"";
    else {
        // The scene gets the scope newScope has just made, so clearScope below can take back what
        // it registered there.
        scene->enterMission(root, *this, scope_);
        if (!scene->ignited()) fault = "scene \"" + label + "\" did not ignite";
        else if (!scene->hasWinningCondition()) fault = "scene \"" + label + "\" set no winning condition";
    }
    if (fault.empty()) return true;
    // A contract never runs half-built: everything the scene made goes, and play returns to the hub.
    rt::DiagLog::write("loadMission: " + fault + "; back to scene Game");
    // Cleared before the jump, so that no timer or listener of the failed scene fires once play is
    // back in the hub.
    clearScope();
    root.gotoAndPlay(1, "Game");
    return false;
}

// Listening and unlistening both take their type from here, so the two match. The comparison is
// exact: any other platform string gets the mouse event.
const char* controlEventType(const shell::GameRoot& root) {
    const bool phone = root.platform == "iOS" || root.platform == "Android";
    return phone ? rt::events::kTouchBegin : rt::events::kMouseDown;
}

// The name serves twice, to find the button and as the listener's key, so it must be the same
// string wireControls used. An absent button is skipped.
void unbindControl(shell::GameRoot& root, rt::Owner& scope, const char* name) {
    if (rt::DisplayObject* button = root.getChildByName(name)) scope.unlisten(*button, controlEventType(root), name);
}

void MissionSetup::wireControls(shell::GameRoot& root) {
    const char* type = controlEventType(root);
    using Handler = void (MissionSetup::*)(shell::GameRoot&);
    // Pointers to virtual members still dispatch at run time, so a subclass that overrides fire or
    // reload receives the press without new wiring.
    const std::pair<const char*, Handler> controls[] = {
        {"fire_btn", &MissionSetup::fire},
        {"reload_btn", &MissionSetup::reload},
        {"btn_powerup_spotter", &MissionSetup::powerupSpotter},
        {"btn_powerup_breath", &MissionSetup::powerupBreath},
        {"btn_powerup_power", &MissionSetup::powerupPower},
    };
    // The scope keeps the handlers, so they hold the root weakly: they do not prolong its life,
    // and a press after it has gone does nothing.
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    for (auto& [name, handler] : controls) {
        rt::DisplayObject* button = root.getChildByName(name);
        if (!button) {
            rt::DiagLog::write(std::string("loadMission: no control ") + name);
            continue;
        }
        scope_->listen(*button, type, name, [this, weakRoot, handler = handler](rt::Event&) {
            if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) (this->*handler)(*r);
        });
    }
}

void MissionSetup::missionStarter(shell::GameRoot& root, SceneSide& scene) {
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    // The timer is the scope's, so a mission that ends sooner takes it along.
    scope_->setTimeout(
        [this, weakRoot] {
            if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) tutorialTrigger(*r);
        },
        2400);
    // Starts at once, as the call above only schedules; the trigger therefore comes about 2.4 s
    // into the sequence.
    scene.startSequence();
}

void MissionSetup::tutorialTrigger(shell::GameRoot& root) {
    // The scene is looked up when the timer fires instead of being kept from missionStarter, so a
    // scene gone by then means no call.
    if (SceneSide* scene = findSceneSide(root)) scene->tutorialTrigger(root);
}

// Empties the owner but keeps the object, so scope_ stays non-null and the parts sharing it remain
// bound to the same one.
void MissionSetup::clearScope() { scope_->clear(); }

void MissionSetup::newScope() {
    // Clearing must come before the replacement: others may still share the old owner, so dropping
    // this pointer alone need not end its timers.
    clearScope();
    scope_ = std::make_shared<rt::Owner>();
    hits_->bind(scope_, end_.get());
    sway_ = std::make_shared<Sway>(scope_);
    // Firing is handed the sway object itself, so the new sway_ has to exist first; in the other
    // order it would be given the one about to be replaced.
    firing_ = std::make_shared<Firing>(scope_, *hits_, *sway_);
    markers_ = std::make_shared<Markers>(scope_);
    reload_ = std::make_shared<Reload>(scope_);
    guards_ = std::make_shared<Guards>(scope_);
    powerUps_ = std::make_shared<PowerUps>(scope_, *this);
}

// Without the qualifier the bare name would mean this method, which would then call itself without
// end. The same holds for the other forwarders of equal name and arguments.
void MissionSetup::calcWindDistanceZoom(shell::GameRoot& root) { mission::calcWindDistanceZoom(root); }

void MissionSetup::scopeBehaviorCalculation(shell::GameRoot& root) { mission::scopeBehaviorCalculation(root); }

void MissionSetup::setZoom(shell::GameRoot& root) { mission::setZoom(root); }

void MissionSetup::zoomBGExecutor(shell::GameRoot& root) {
    mission::zoomBGExecutor(root);
    // One marker set in use is enough to need the scaling; the fade below runs in either case.
    if (root.windMarkersOn || root.distanceMarkersOn) syncIndicatorsScale(root);
    markers_->fadeMarkers(root);
}

void MissionSetup::setAimIndicators(shell::GameRoot& root) { markers_->setAimIndicators(root); }

void MissionSetup::setBullseyeAssist(shell::GameRoot& root) { markers_->setBullseyeAssist(root); }

void MissionSetup::setMarkers(shell::GameRoot& root) { markers_->setMarkers(root); }

void MissionSetup::setUI(shell::GameRoot& root) { mission::setUI(root, *powerUps_); }

void MissionSetup::swayDown(shell::GameRoot& root) { sway_->swayDown(root); }

MissionSetup* runningSetup(shell::GameRoot& root) {
    auto* services = dynamic_cast<MissionServices*>(&root.sniping());
    return services ? &services->setup() : nullptr;
}

void MissionSetup::playTitleScreen(shell::GameRoot& root) { mission::playTitleScreen(root); }

void MissionSetup::fire(shell::GameRoot& root) { firing_->fire_func(root); }

void MissionSetup::titleCard(shell::GameRoot& root) {
    // Comes before the timer is set, because it clears the old scope and the timer has to belong
    // to the new one.
    newScope();
    root.stop();
    std::weak_ptr<rt::DisplayObject> weakRoot = root.weak_from_this();
    root.goSpecMissTimeout = static_cast<uint32_t>(scope_->setTimeout(
        [this, weakRoot] {
            if (auto r = std::static_pointer_cast<shell::GameRoot>(weakRoot.lock())) gotoMission(*r);
        },
        1000));
    root.GATracking_screen("specMission");
    stopSounds(root);
    // The special mission has no guards, so its results show no health.
    root.health = 0;
    missionDataAdjustments(root);
    playTitleScreen(root);
}

void MissionSetup::gotoMission(shell::GameRoot& root) {
    // When the jump is made ahead of the timer, this cancels the pending one, so the label is not
    // entered a second time.
    scope_->clearTimer(static_cast<int32_t>(root.goSpecMissTimeout));
    const std::string label = root.missionLabel.value_or("");
    if (!root.hasLabel(label)) {
        rt::DiagLog::write("gotoMission: no frame labelled \"" + label + "\"");
        return;
    }
    root.gotoAndStop(label);
}

}  // namespace mission
