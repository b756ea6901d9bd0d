// How the root walks, runs and kills the generic people of the running scene: moves are two linear
// tweens (x with the end step, y alongside), a kill shows the death of the state the person was in
// and counts a running or moving kill. People are found by name among the holder's children, their
// state in their records; every timer and tween belongs to the mission's scope.
#pragma once

#include <functional>
#include <string>

namespace rt {
class Clip;
}

namespace scenes {

class MissionHolder;

// Where a move that ends outside the scene stops counting as inside.
inline constexpr double kEscapeBound = 700;

// Walks ("walk") or runs ("run") the person to the point, ending on the idle pose finishIdle.
void moveTarget(MissionHolder& holder, const std::string& target_ID, double xEndPos, double yEndPos,
                const std::string& mode, const std::string& finishIdle);
// The same move as a function for a timer; it does nothing once the holder is gone.
std::function<void()> moveTarget_timeout(MissionHolder& holder, std::string target_ID, double xPos, double yPos,
                                         std::string mode, std::string finishIdle);
// The end step of a move: the idle pose, dressed, and the escape by the scene's rule. A flight
// (a run) escapes a person with the escape flag in every scene; a walk only where the holder says.
std::function<void()> moveComplete(MissionHolder& holder, rt::Clip& target_mc, std::string finishIdle,
                                   bool flight = false);
// Kills the person (its clip given, or found by name).
void killTarget(MissionHolder& holder, const std::string& target_ID, rt::Clip* target_mc = nullptr);
// 10 ms after a kill or a reaction in place: the person's tweens stop; a runner slides on.
std::function<void()> killTween(MissionHolder& holder, rt::Clip& target_mc, double xPosStamp1);

}  // namespace scenes
