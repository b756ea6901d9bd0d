// The tweening package the game's screens use: tweens of named properties to end values, with
// delays, callbacks and overwrite of a property by a newer tween, and repeating yoyo timelines of
// tweens in sequence. The runtime advances the one engine by 0.02 s each tick.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/tween/ease.h"
#include "runtime/tween/tweenable.h"

namespace rt {

namespace detail {
struct Tween;
struct Timeline;
}  // namespace detail

// Property names and values, in the order they are applied.
using PropMap = std::vector<std::pair<std::string, double>>;

struct TweenOptions {
    EaseCurve ease = Ease::QuadOut;  // the package's usual default: fast start, gentle arrival
    double delay = 0;                // seconds before the tween starts (in a timeline: the gap before it)
    std::function<void()> onComplete{};
    std::function<void()> onUpdate{};  // after each step that moved the target
};

// A tween that may have ended; calls on an ended tween do nothing.
class TweenRef {
public:
    TweenRef() = default;
    bool active() const;
    // Ends it where it is, without completion.
    void kill();
    // Sends a running tween's property to a new end, keeping duration and elapsed time: from the
    // current value it goes on smoothly and lands on newEnd when it would have ended. False when
    // the tween has ended or does not (or no longer) animate prop.
    bool retarget(std::string_view prop, double newEnd);

private:
    friend class Tweens;
    explicit TweenRef(std::weak_ptr<detail::Tween> t) : tween_(std::move(t)) {}
    std::weak_ptr<detail::Tween> tween_;
};

struct TimelineOptions {
    int repeat = 0;  // plays repeat + 1 times; -1 forever
    bool yoyo = false;  // odd repeats play backwards
    std::function<void()> onComplete{};  // after the last repeat; never for -1
};

// A sequence of tweens played one after the other. Each child reads its start values the first
// time it plays and keeps them for the repeats, so a yoyo swings between the same two ends.
// Children are appended right after timeline(): at its first step a timeline with no children
// ends quietly, and one of zero length completes.
class TimelineRef {
public:
    TimelineRef() = default;
    // Adds a tween after the ones already there (after opts.delay). Children do not overwrite
    // each other or tweens outside the timeline. Their onComplete runs each time they reach their
    // end playing forwards.
    TimelineRef& append(std::shared_ptr<Tweenable> target, double seconds, PropMap props,
                        TweenOptions opts = {});
    bool active() const;
    // Ends it where it is, without completion.
    void kill();

private:
    friend class Tweens;
    explicit TimelineRef(std::weak_ptr<detail::Timeline> t) : timeline_(std::move(t)) {}
    std::weak_ptr<detail::Timeline> timeline_;
};

// The engine. Targets are held weakly: a tween or timeline child whose target is gone ends
// quietly, without completion, and a timeline left with no children ends with it. Callbacks run
// guarded ("tween") and may create or kill any tween, including their own, or kill all.
class Tweens {
public:
    Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    // Tweens props from their values at the start (read after the delay) to the given ends.
    // A newer tween takes each of its properties over from every older tween of the same target
    // at once (timelines keep theirs); an older one left with no property is killed and never
    // completes. A tween of zero
    // length (and no delay) sets the ends and completes inside this call. Negative or NaN
    // lengths and delays count as 0.
    TweenRef to(std::shared_ptr<Tweenable> target, double seconds, PropMap props, TweenOptions opts = {});
    // As to(), starting from `from`, which is applied at once (before any delay). Properties in
    // `to` without a from-value start from their value when the tween starts.
    TweenRef fromTo(std::shared_ptr<Tweenable> target, double seconds, PropMap from, PropMap to,
                    TweenOptions opts = {});
    TimelineRef timeline(TimelineOptions opts = {});

    // Kill without completion: every tween and timeline child of the target / everything.
    void killTweensOf(const Tweenable* target);
    void killAll();
    // Whether any tween or timeline child (waiting on its delay or running) animates the target.
    bool isTweening(const Tweenable* target) const;
    // Tweens and timelines not yet ended.
    size_t activeCount() const;

    // Moves every tween and timeline on by seconds (ignored when not positive or not finite, or
    // from inside a callback). Tweens made during the step start counting from the next one.
    void advance(double seconds);

private:
    void sweep();

    std::vector<std::shared_ptr<detail::Tween>> tweens_;
    std::vector<std::shared_ptr<detail::Timeline>> timelines_;
    bool advancing_ = false;
};

}  // namespace rt
