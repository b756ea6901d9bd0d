// A character container: a person of a contract scene with animations of his own, one frame per
// state (each holding its state clip `s`), registered under his instance name on his first frame,
// keeping his look on every state, with the few behaviours of his kind (container_kinds.h).
#pragma once

#include <memory>
#include <string>

#include "runtime/stage/clip.h"
#include "runtime/tween/tweens.h"
#include "scenes/characters/container_kinds.h"

namespace scenes {

class CharacterContainer : public rt::Clip {
public:
    explicit CharacterContainer(const ContainerKind& kind);

    const ContainerKind& kind() const { return kind_; }

    std::string hatID;
    std::string faceID;
    // The stall's girl and shooter: true once their escape has begun.
    bool realReacting = false;
    // The metal-sheet carrier's run.
    std::shared_ptr<rt::TweenRef> targetTween;

    // The hat of the current `s` to hatID, then its face to faceID.
    void adjustAppearance();
    // The same, face first (the look a hostage scene gives).
    void appearanceUpdate();
    // The hat of the current `s` to the frame labelled with the container's own name.
    void syncCharacter();
    // Marks the container's own record escaped.
    void endOfEscape();

private:
    void enterState(int frame);
    void firstFrame();
    void randomStart(int below);
    void runOff();

    const ContainerKind& kind_;
};

// Binds every kind's class name to CharacterContainer and every state clip to StateClip.
void registerCharacterClasses();
void unregisterCharacterClasses();

}  // namespace scenes
