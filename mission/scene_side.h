// What the mission flow needs of the mission holder and its scenes, declared here and filled by the
// scenes' library: the holder clip implements SceneSide, and the scenes' catalogue answers which
// mission labels have a scene. The mission flow never includes the scenes themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class Container;
class Owner;
}  // namespace rt
namespace shell {
class GameRoot;
}

namespace mission {

class MissionSetup;

class SceneSide {
public:
    virtual ~SceneSide() = default;

    // The holder's entry, run by the set-up from outside the holder's own scripts: the holder stops,
    // takes its default functions and jumps to the root's missionLabel, whose scene step has run by
    // the time this returns (then the scene's drawn children have run their first frames). Every
    // timer, tween and listener of the scene and its people is made through `scope`.
    virtual void enterMission(shell::GameRoot& root, MissionSetup& setup, std::shared_ptr<rt::Owner> scope) = 0;
    // Whether the holder has a scene for the label (clip data and scene step).
    virtual bool hasScene(std::string_view label) const = 0;
    // After the entry: whether the scene ignited, and whether it set its winning condition.
    virtual bool ignited() const = 0;
    virtual bool hasWinningCondition() const = 0;

    // The three functions the scene hands the root.
    virtual void setGenericTargetStates() = 0;
    virtual void startSequence() = 0;
    virtual void checkWinningCondition() = 0;
    // The set-up's one-shot 2400 ms after the ignition: the guide that is due, if any.
    virtual void tutorialTrigger(shell::GameRoot&) {}

    // ---- What a bullet's arrival does to the generic people, by name.
    // How a generic person reacts to a shot: its reaction kind and its own flight point (0: unset).
    struct Reaction {
        std::string reactID;
        int32_t reactX = 0, reactY = 0;
    };
    // Nothing for a name that is not a generic person of this scene.
    virtual std::optional<Reaction> genericReaction(std::string_view name) const = 0;
    // Kills the generic person: dead flag, death pose, running or moving kill.
    virtual void killTarget(const std::string& name) = 0;
    // Walks ("walk") or runs ("run") the person to the point, ending on the idle pose.
    virtual void moveTarget(const std::string& name, double x, double y, const std::string& mode,
                            const std::string& finishIdle) = 0;
    // For a timer: stops the person's movement where it then stands; nothing once it is gone.
    virtual std::function<void()> stopMovement(const std::string& name) = 0;
};

// The scenes the holder can show, asked before a contract is started (board, retry).
class SceneCatalogue {
public:
    virtual ~SceneCatalogue() = default;
    virtual bool hasMissionScene(std::string_view label) const = 0;
};

// The holder on the mission frame (the root's scene_holder.mission_holder); null when absent.
SceneSide* findSceneSide(shell::GameRoot& root);
// The same holder as the clip the people and bullets are children of.
rt::Container* findMissionHolder(shell::GameRoot& root);

}  // namespace mission
