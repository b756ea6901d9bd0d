// The generic person: one clip for most bystanders, guards and many targets, dressed by look ids
// (hat, face, weapon, held object) and posed by animation ids on nine frames: idle, walk, run, react
// and the four deaths. Its state clip `s` shows the pose; the pose animation `s2` inside it holds
// the head (with the head box `h`), the face and hat pictures and, in some poses, the weapon and
// object slots.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "runtime/stage/clip.h"
#include "mission/look_frames.h"

namespace scenes {

class GenericTarget : public rt::Clip {
public:
    static constexpr const char* kSymbol = "genericTarget";

    GenericTarget();

    std::string hatID = "none";
    std::string faceID = "default";
    std::string objectID = "none";
    std::string wpnID = "none";
    std::string deathID;
    std::string reactID;
    std::string walkID;
    int32_t reactX = 0, reactY = 0;  // 0: not set
    // The three death states that draw a default variant: how many variants, and the last draw.
    int32_t idleDeaths = 3, idleDeaths2 = 3, idleDeaths3 = 3;
    double randomNumber = std::numeric_limits<double>::quiet_NaN();
    double randomNumber2 = std::numeric_limits<double>::quiet_NaN();
    double randomNumber3 = std::numeric_limits<double>::quiet_NaN();
    // Set by the placement: a completed move counts the person escaped.
    bool escapeOnReactComplete = true;

    // The state clip of the current frame, and the pose animation in it; null when the art lacks them.
    rt::Clip* stateClip() const;
    rt::Clip* poseClip() const;

    // The state clip to a pose, with the pose's own start (some begin at a random frame; the two
    // crouching reactions change the death pose). An unknown pose leaves the state clip where it is.
    void showPose(const std::string& pose);
    // Face, hat, weapon and object to their ids; a look id naming no frame shows frame 1.
    void appearanceUpdate();
    // The pose animation plays from a random frame below maxFrame (0 being its first frame).
    void randomizeAnimBeginning(int32_t maxFrame);
    // Whether the pose animation has a child of that name.
    bool movieClipChecker(std::string_view mcName) const;

private:
    void setDefaults();
    // One of the default deaths, or the named death pose.
    void showDeathPose(int32_t& variants, double& lastDraw);
};

}  // namespace scenes
