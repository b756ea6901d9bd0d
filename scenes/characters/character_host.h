// What a character needs of the mission it stands in: the root, the mission's end and scope, the
// registration of its name, the truck's last drive, and a trace of what its state clips did. The
// mission holder gives it; a character finds it among its ancestors.
#pragma once

#include <string>
#include <vector>

namespace rt {
class Container;
class DisplayObject;
class Owner;
}  // namespace rt
namespace shell {
class GameRoot;
}
namespace mission {
class MissionEnd;
}

namespace scenes {

// One act of a state clip or prop: when (the runtime's clock), what, on whose record ("" for none).
struct ActTraceEntry {
    double ms = 0;
    std::string clip;
    std::string act;
    std::string record;
};

class CharacterHost {
public:
    virtual ~CharacterHost() = default;

    // Null outside a running mission.
    virtual shell::GameRoot* characterRoot() const = 0;
    virtual mission::MissionEnd* characterEnd() const = 0;
    virtual rt::Owner* characterScope() const = 0;
    // The clip whose children are the scene's people and props.
    virtual rt::Container& characterStage() = 0;
    // The root's registration of a person, once per mission.
    virtual void registerCharacter(const std::string& targetID) = 0;
    // The garbage truck's drive away (the scene's routine).
    virtual void truckDriveFinish() = 0;

    // Every act, in order, since the mission began.
    std::vector<ActTraceEntry> actTrace;
};

// The nearest ancestor that hosts characters, or null.
CharacterHost* hostOf(const rt::DisplayObject& object);
// The person an object belongs to: its ancestor that stands directly in the host's stage, or null.
rt::DisplayObject* personOf(const rt::DisplayObject& object, CharacterHost& host);

}  // namespace scenes
