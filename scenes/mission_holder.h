// The mission holder: the clip in the scope's scene holder that shows the running contract's scene.
// Its entry jumps to the scene of the mission label, whose step places the people, hands the root
// the winning condition, the roles and the sequence, and ignites the mission. Every timer, tween and
// listener of the scene and its people belongs to the mission's scope, cleared when the holder
// leaves the stage.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mission/scene_side.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "runtime/tween/property_tween.h"
#include "runtime/tween/tweens.h"
#include "scenes/characters/character_host.h"
#include "shell/sound/looks.h"
#include "shell/root_state/forward.h"

namespace shell {
class GameRoot;
}
namespace mission {
class MissionSetup;
}

namespace scenes {

class MissionHolder : public rt::Clip, public mission::SceneSide, public CharacterHost {
public:
    static constexpr const char* kClass = "mission_holder";

    MissionHolder();

    // ---- SceneSide
    void enterMission(shell::GameRoot& root, mission::MissionSetup& setup, std::shared_ptr<rt::Owner> scope) override;
    bool hasScene(std::string_view label) const override;
    bool ignited() const override { return ignited_; }
    bool hasWinningCondition() const override { return static_cast<bool>(checkWinningConditionFn); }
    void setGenericTargetStates() override;
    void startSequence() override;
    void checkWinningCondition() override;
    void tutorialTrigger(shell::GameRoot& root) override;  // scenes/tutorial_trigger.cpp
    std::optional<Reaction> genericReaction(std::string_view name) const override;
    void killTarget(const std::string& name) override;
    void moveTarget(const std::string& name, double x, double y, const std::string& mode,
                    const std::string& finishIdle) override;
    std::function<void()> stopMovement(const std::string& name) override;

    // ---- CharacterHost
    shell::GameRoot* characterRoot() const override { return root(); }
    mission::MissionEnd* characterEnd() const override;
    rt::Owner* characterScope() const override { return scope(); }
    rt::Container& characterStage() override { return *this; }
    void registerCharacter(const std::string& targetID) override { pushToTargetArray(targetID); }
    void truckDriveFinish() override;

    // ---- The scene protocol
    // The three functions a scene sets (the holder's entry gives the last two their defaults).
    std::function<void()> checkWinningConditionFn;
    std::function<void()> setGenericTargetStatesFn;
    std::function<void()> startSequenceFn;
    // Last, and once: the root's missionStarter (tutorial trigger scheduled, sequence started).
    void missionIgniteHandler();

    // One generic person, named, placed and scaled before it is added (its first frame then sets its
    // defaults, which the placement's ids override), then moved to child index `depth` (-1: front).
    void placeTarget(const std::string& Name, double X, double Y, double Scale, int depth,
                     const std::string& idle_ID, const std::string& hat_ID, const std::string& face_ID,
                     const std::string& deathID, const std::string& reactID, const std::string& walkID,
                     int reactX = 0, int reactY = 0, const std::string& direction = "right",
                     bool escapeOnReactComplete = true, const std::string& objectID = "none",
                     const std::string& wpnID = "none");
    // One character container of the class `libID`, always moved to `depth`; its first frame
    // registers it under its name.
    void placeNoGenTarget(const std::string& Name, const std::string& libID, double X, double Y, double Scale,
                          int depth);
    // The root's registration of a person, for the people and characters of this holder.
    void pushToTargetArray(const std::string& targetID);

    // The routines' fields (routines.h): the truck's drive in whole seconds and its two runtime
    // tweens, the golf ball's side, and the kite's, drone's or mower's container and package tween.
    double travelTime = 5;
    std::shared_ptr<rt::PropertyTween> truckTween, targetTweenTruck;
    std::string golfBallSide = "leftSide";
    std::weak_ptr<rt::DisplayObject> targetMc;
    rt::TweenRef targetTween;

    // Whether a completed walk escapes a person placed with the escape flag (a flight always does).
    // Dealer scenes keep it on; the wanted scene, whose walkers escape only past the edge, turns it off.
    bool flagEscapesOnWalks = true;

    // ---- The wanted scene's layout (wanted_layout.cpp)
    // Every drawn piece and person of `allObjectsSceneArray` in list order, each in front of those
    // before it: people "T1", "T2" ... with their walks (the always-walking ones, else an even
    // chance for those whose walk goes elsewhere), pieces as frames of `generic_objects_holder`.
    void placeAllObjects();
    // The eight edge masks to the front, `fadeFG_left` front-most.
    void setFGIndexTop();
    std::shared_ptr<std::vector<shell::WantedSceneEntry>> allObjectsSceneArray;
    double MNR = 0;
    double randomTime = 0;
    int32_t randomTimeSpan = 15000;
    int32_t randomMoveChanceNr = 0;
    int32_t targetNr = 0;
    std::string targetID;

    // What the scene's row scheduled, in order: "myTimeout1 10 ms walk T2 (80, 150) idle1" (scene_table.h).
    std::vector<std::string> sceneTrace;

    // The hostage scene's captor and hostage and the looks drawn for them this entry (hostage1_scene.h).
    std::weak_ptr<rt::DisplayObject> perpMC, hostageMC;
    std::optional<shell::LookRecord> perpLooks, hostageLooks;

    // The running mission, for the scene's steps and its people; null outside a mission.
    shell::GameRoot* root() const;
    mission::MissionSetup* setup() const { return setup_; }
    rt::Owner* scope() const { return scope_.get(); }
    // The scope itself, for callbacks that must not outlive it.
    const std::shared_ptr<rt::Owner>& scopePtr() const { return scope_; }

private:
    // The child at `depth`, clamped to the children; -1 leaves it in front.
    void moveToDepth(rt::DisplayObject& child, int depth, const std::string& caller);
    void runSceneStep(const std::string& label);

    std::weak_ptr<rt::DisplayObject> root_;
    mission::MissionSetup* setup_ = nullptr;
    std::shared_ptr<rt::Owner> scope_;
    bool ignited_ = false;
    bool recordsBuilt_ = false;
};

// The holder that contains a person or character, or null.
MissionHolder* holderOf(const rt::DisplayObject& person);

}  // namespace scenes
