// The runtime's own single-property tween, apart from the tweening package: it can be stopped and
// resumed where it was, sends a finish event, and the package's kill-all never reaches it.
// Its owner keeps it in a shared_ptr; destroying it stops it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/tween/ease.h"
#include "runtime/tween/tweenable.h"

namespace rt {

class PropertyTween;

// The engine of property tweens; the runtime advances it by 0.02 s each tick. It only knows the
// tweens that are playing and never owns them.
class PropertyTweens {
public:
    static constexpr double kFrameSeconds = 0.02;

    PropertyTweens() = default;
    PropertyTweens(const PropertyTweens&) = delete;
    PropertyTweens& operator=(const PropertyTweens&) = delete;
    ~PropertyTweens();  // tweens left over stop and forget it

    // Ignored when not positive or not finite, or from inside a finish listener.
    void advance(double seconds);
    size_t playingCount() const;

private:
    friend class PropertyTween;
    std::vector<PropertyTween*> playing_;  // a slot is nulled when its tween is destroyed
    bool advancing_ = false;
};

class PropertyTween {
public:
    // Starts at once, showing `begin`. With useSeconds false, duration counts ticks of 20 ms.
    PropertyTween(PropertyTweens& engine, std::shared_ptr<Tweenable> target, std::string prop, EaseCurve ease,
                  double begin, double finish, double duration, bool useSeconds = true);
    PropertyTween(const PropertyTween&) = delete;
    PropertyTween& operator=(const PropertyTween&) = delete;
    ~PropertyTween();

    // Plays from the beginning, showing `begin` at once.
    void start();
    // Pauses, keeping the elapsed time.
    void stop();
    // Plays on from where it stopped; nothing once it has reached its end (start() plays again).
    void resume();
    // Back to the beginning, showing `begin`; playing or not as before.
    void rewind();

    // Runs (guarded, "tween") each time a run reaches the end; the tween has stopped by then. The
    // listener may destroy the tween.
    void setFinishListener(std::function<void()> fn) { onFinish_ = std::move(fn); }
    bool isPlaying() const { return playing_; }
    // Seconds played of the current run.
    double elapsed() const { return elapsed_; }

private:
    friend class PropertyTweens;
    void play();
    void step(double dt);
    bool show();  // false: the target is gone or refused the property

    PropertyTweens* engine_;
    std::weak_ptr<Tweenable> target_;
    std::string prop_;
    EaseCurve ease_;
    double begin_, finish_, duration_;
    double elapsed_ = 0;
    bool playing_ = false;
    bool listed_ = false;  // has a slot in the engine
    std::function<void()> onFinish_;
};

}  // namespace rt
