// The unsteady hand: the scene under the scope bobs down and up between -swayValue and +swayValue in
// halves of stabilitySwayTime, paused by a shot until its fire delay ends and by the breath until the
// next shot. A pause keeps the half's elapsed time, so a resume goes on from the same point.
#pragma once

#include <memory>

namespace rt {
class Owner;
}
namespace shell {
class GameRoot;
}

namespace mission {

class Sway {
public:
    explicit Sway(std::shared_ptr<rt::Owner> scope) : scope_(std::move(scope)) {}

    // A downward half, unless a cycle is running.
    void swayDown(shell::GameRoot& root);
    void swayUp(shell::GameRoot& root);
    void tweenComplete(shell::GameRoot& root);
    void tweenUpComplete(shell::GameRoot& root);
    // The breath: pauses the half, and a shot's pending resume with it, until the next shot.
    void terminateStabilityTween(shell::GameRoot& root);
    void resumeSwayTween(shell::GameRoot& root);
    // The shot's pause, with the resume after the fire delay.
    void pauseForShot(shell::GameRoot& root);
    // The clean-up: no end listener, the half stopped and dropped.
    void stop(shell::GameRoot& root);

private:
    void half(shell::GameRoot& root, double from, double to, bool down);

    std::shared_ptr<rt::Owner> scope_;
};

}  // namespace mission
