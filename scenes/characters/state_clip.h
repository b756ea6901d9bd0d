// The state clip of a character: the animation its container shows as `s` while in one state, run
// by the rows of the act table under its class name (escapes, accidents, sounds, the result period,
// loops, random starts, the head-following box, and the chains' acts on other people and props).
// The scene props with acts (the truck's clip, the grill's explosion, the flame pillar, the upper
// trash bag, the police lights) are state clips of the same table.
#pragma once

#include <string>

#include "runtime/stage/clip.h"
#include "scenes/characters/act_table.h"

namespace scenes {

class CharacterHost;

class StateClip : public rt::Clip {
public:
    explicit StateClip(std::string className);

    const std::string& className() const { return className_; }
    // The record an act writes: the row's fixed name, else the clip's own person ("" when none).
    std::string recordOf(const ActRow& row) const;

private:
    void run(const ActRow& row);
    // The head box on the head, every frame while the clip is on the stage (removed when it leaves).
    void followHead(CharacterHost& host);

    std::string className_;
};

// The class names of every clip with rows, bound to StateClip.
void registerStateClips();
void unregisterStateClips();

}  // namespace scenes
