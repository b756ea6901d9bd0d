// Guards who shoot back: each volley rolls against guardAccuracy; a hit shows the red overlay, costs
// a point of health and shakes the scene; at no health left the rifle stops working.
#pragma once

#include <memory>

namespace rt {
class Owner;
}
namespace shell {
class GameRoot;
}

namespace mission {

class Guards {
public:
    explicit Guards(std::shared_ptr<rt::Owner> scope) : scope_(std::move(scope)) {}

    // One roll: a whole number below 100 under guardAccuracy hits.
    void guardHitAttempt(shell::GameRoot& root);
    void playerHit(shell::GameRoot& root);

    // The shake's three steps of 0.05 s, each from where the last ended; they add up to nothing.
    void hitTweenNext(shell::GameRoot& root);
    void hitTweenFinal(shell::GameRoot& root);
    void hitTweenFinished(shell::GameRoot& root);

private:
    void shakeStep(shell::GameRoot& root, double dx, double dy, void (Guards::*next)(shell::GameRoot&));

    std::shared_ptr<rt::Owner> scope_;
};

}  // namespace mission
