// The tweening package: standalone tweens stepped by their own clocks, timelines stepped by one
// clock each and showing their children at the timeline's time. Ended tweens are only marked
// during a step and removed after it, so callbacks can kill anything without breaking the walk.
#include "runtime/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/core/errors.h"

namespace rt {

namespace {
// Ticks of 0.02 s do not sum exactly; a time this close to an end counts as reaching it.
constexpr double kEps = 1e-9;

double orZero(double seconds) { return seconds > 0 && std::isfinite(seconds) ? seconds : 0; }

const std::pair<std::string, double>* findIn(const PropMap& props, std::string_view name) {
    auto it = std::find_if(props.begin(), props.end(), [&](const auto& p) { return p.first == name; });
    return it == props.end() ? nullptr : &*it;
}
}  // namespace

namespace detail {

struct TweenProp {
    std::string name;
    double start = 0, end = 0;
    bool fixedStart = false;  // a fromTo start, not read from the target
    bool live = true;         // false once a newer tween took the property over
};

// What a tween and a timeline child share: the target, its properties, the curve, the callbacks.
struct Motion {
    std::weak_ptr<Tweenable> target;
    const Tweenable* key = nullptr;
    std::vector<TweenProp> props;
    double duration = 0;
    EaseCurve ease;
    std::function<void()> onComplete, onUpdate;
    bool started = false;  // start values read
    bool dead = false;
    double shownEase = 0;  // the eased progress last shown, for retargeting

    Motion(const std::shared_ptr<Tweenable>& t, double seconds, const PropMap& to, TweenOptions&& opts)
        : target(t), key(t.get()), duration(orZero(seconds)), ease(std::move(opts.ease)),
          onComplete(std::move(opts.onComplete)), onUpdate(std::move(opts.onUpdate)) {
        for (const auto& [name, value] : to) props.push_back({name, 0, value});
    }

    bool targets(const Tweenable* t) const { return !dead && key == t && !target.expired(); }

    // Shows progress p (0 to 1) on the target, reading the start values the first time. False
    // when the target is gone or refused a property (reported): the motion cannot go on.
    bool render(double p) {
        auto t = target.lock();
        if (!t) return false;
        bool ok = false;
        guarded("tween", [&] {
            if (!started) {
                for (auto& pr : props)
                    if (pr.live && !pr.fixedStart) pr.start = t->tweenGet(pr.name);
                started = true;
            }
            shownEase = p <= 0 ? 0 : p >= 1 ? 1 : ease(p);
            for (const auto& pr : props) {
                if (!pr.live) continue;
                // The ends are exact whatever the curve does in between.
                double v = p <= 0 ? pr.start : p >= 1 ? pr.end : pr.start + (pr.end - pr.start) * shownEase;
                t->tweenSet(pr.name, v);
            }
            ok = true;
        });
        if (!ok) return false;
        if (onUpdate) guarded("tween", onUpdate);
        return true;
    }
};

struct Tween : Motion {
    using Motion::Motion;
    double delay = 0;
    double elapsed = 0;  // since creation, delay included
};

struct TimelineChild : Motion {
    using Motion::Motion;
    double startAt = 0;  // on the timeline's own time
    double shown = 0;    // progress last shown
};

struct Timeline {
    std::vector<std::unique_ptr<TimelineChild>> children;  // boxed: callbacks may append mid-walk
    double length = 0;   // of one play
    double played = 0;   // in total, all repeats
    double shownAt = 0;  // the time within a play last shown
    int repeat = 0;
    bool yoyo = false;
    std::function<void()> onComplete;
    bool dead = false;

    bool anyLive() const {
        return std::any_of(children.begin(), children.end(), [](const auto& c) { return !c->dead; });
    }
};

}  // namespace detail

using detail::Timeline;
using detail::Tween;

namespace {

// Shows a standalone tween at progress p and completes it at the end.
void play(Tween& tw, double p) {
    if (!tw.render(p)) {
        tw.dead = true;
        return;
    }
    if (p < 1 || tw.dead) return;  // killed by its own onUpdate: no completion
    tw.dead = true;
    if (tw.onComplete) guarded("tween", tw.onComplete);
}

void step(Tween& tw, double dt) {
    tw.elapsed += dt;
    double run = tw.elapsed - tw.delay;
    if (run + kEps < 0) return;
    play(tw, run + kEps >= tw.duration ? 1 : std::max(0.0, run / tw.duration));
}

// Shows the timeline at time `at` within one play. Children whose progress changes are shown in
// the direction of play, so where two animate one property the one nearer `at` has the last word.
void show(Timeline& tl, double at) {
    bool forward = at >= tl.shownAt;
    tl.shownAt = at;
    size_t n = tl.children.size();
    for (size_t k = 0; k < n && !tl.dead; ++k) {
        detail::TimelineChild& c = *tl.children[forward ? k : n - 1 - k];
        if (c.dead) continue;
        double run = at - c.startAt;
        double p = run + kEps >= c.duration ? 1 : run <= 0 ? 0 : run / c.duration;
        if (p == c.shown) continue;  // also keeps children not reached yet from reading start values
        double was = c.shown;
        c.shown = p;
        if (!c.render(p)) {
            c.dead = true;
            continue;
        }
        bool arrived = forward && p == 1 && was < 1;
        if (arrived && !c.dead && !tl.dead && c.onComplete) guarded("tween", c.onComplete);
    }
    if (!tl.dead && !tl.anyLive()) tl.dead = true;  // every target gone or killed: ends quietly
}

void finish(Timeline& tl) {
    tl.dead = true;
    if (tl.onComplete) guarded("tween", tl.onComplete);
}

void step(Timeline& tl, double dt) {
    if (tl.length <= kEps) {
        show(tl, tl.length);
        if (!tl.dead) finish(tl);
        return;
    }
    double total = tl.repeat < 0 ? std::numeric_limits<double>::infinity() : (tl.repeat + 1.0) * tl.length;
    // Which play (0, 1, ...) a total time falls in, and the time within that play as shown.
    struct Pos {
        double play, at;
    };
    auto pos = [&](double t) {
        double k = t + kEps >= total ? tl.repeat : std::floor(t / tl.length + kEps);
        double local = std::clamp(t - k * tl.length, 0.0, tl.length);
        bool backwards = tl.yoyo && std::fmod(k, 2) == 1;
        return Pos{k, backwards ? tl.length - local : local};
    };
    auto edge = [&](double k, bool end) {
        bool backwards = tl.yoyo && std::fmod(k, 2) == 1;
        return end != backwards ? tl.length : 0;
    };
    Pos from = pos(tl.played);
    tl.played = std::min(tl.played + dt, total);
    Pos to = pos(tl.played);
    if (to.play != from.play) {
        // Whole plays skipped inside one step (a very short timeline) are not shown.
        show(tl, edge(from.play, true));
        if (!tl.dead) show(tl, edge(to.play, false));
    }
    if (!tl.dead) show(tl, to.at);
    if (!tl.dead && tl.played + kEps >= total) finish(tl);
}

// The newest tween of a target takes these properties from every older one.
void overwrite(const std::vector<std::shared_ptr<Tween>>& tweens, const Tweenable* key,
               const PropMap& props) {
    for (const auto& tw : tweens) {
        if (!tw->targets(key)) continue;
        bool any = false;
        for (auto& pr : tw->props) {
            if (pr.live && findIn(props, pr.name)) pr.live = false;
            any = any || pr.live;
        }
        if (!any) tw->dead = true;
    }
}

// Removes ended entries; they are destroyed only once the list is whole again, as their callbacks'
// captures may call back into the engine.
template <class T>
void removeDead(std::vector<std::shared_ptr<T>>& list) {
    auto dead = std::stable_partition(list.begin(), list.end(), [](const auto& e) { return !e->dead; });
    std::vector<std::shared_ptr<T>> doomed(std::make_move_iterator(dead),
                                           std::make_move_iterator(list.end()));
    list.erase(dead, list.end());
}

}  // namespace

bool TweenRef::active() const {
    auto tw = tween_.lock();
    return tw && !tw->dead;
}

void TweenRef::kill() {
    if (auto tw = tween_.lock()) tw->dead = true;
}

bool TweenRef::retarget(std::string_view prop, double newEnd) {
    auto tw = tween_.lock();
    if (!tw || tw->dead) return false;
    auto pr = std::find_if(tw->props.begin(), tw->props.end(),
                           [&](const auto& p) { return p.live && p.name == prop; });
    if (pr == tw->props.end()) return false;
    if (tw->started) {
        auto target = tw->target.lock();
        if (!target) return false;
        // The start that puts the current value at the current eased progress on the way to newEnd.
        double now = target->tweenGet(pr->name), e = tw->shownEase;
        pr->start = std::abs(1 - e) > kEps ? (now - newEnd * e) / (1 - e) : now;
    }
    pr->end = newEnd;
    return true;
}

TimelineRef& TimelineRef::append(std::shared_ptr<Tweenable> target, double seconds, PropMap props,
                                 TweenOptions opts) {
    auto tl = timeline_.lock();
    if (!tl || tl->dead) return *this;
    double gap = orZero(opts.delay);
    auto child = std::make_unique<detail::TimelineChild>(target, seconds, props, std::move(opts));
    child->startAt = tl->length + gap;
    tl->length = child->startAt + child->duration;
    tl->children.push_back(std::move(child));
    return *this;
}

bool TimelineRef::active() const {
    auto tl = timeline_.lock();
    return tl && !tl->dead;
}

void TimelineRef::kill() {
    if (auto tl = timeline_.lock()) tl->dead = true;
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

TweenRef Tweens::to(std::shared_ptr<Tweenable> target, double seconds, PropMap props, TweenOptions opts) {
    return fromTo(std::move(target), seconds, {}, std::move(props), std::move(opts));
}

TweenRef Tweens::fromTo(std::shared_ptr<Tweenable> target, double seconds, PropMap from, PropMap to,
                        TweenOptions opts) {
    if (!target) return {};
    double delay = orZero(opts.delay);
    auto tw = std::make_shared<Tween>(target, seconds, to, std::move(opts));
    tw->delay = delay;
    overwrite(tweens_, tw->key, to);
    if (!from.empty()) {
        for (auto& pr : tw->props) {
            if (auto f = findIn(from, pr.name)) {
                pr.start = f->second;
                pr.fixedStart = true;
            }
        }
        bool ok = false;
        guarded("tween", [&] {
            for (const auto& [name, value] : from) target->tweenSet(name, value);
            ok = true;
        });
        if (!ok) return {};
    }
    if (tw->duration == 0 && delay == 0) {
        play(*tw, 1);
        return {};
    }
    tweens_.push_back(tw);
    return TweenRef(tw);
}

TimelineRef Tweens::timeline(TimelineOptions opts) {
    auto tl = std::make_shared<Timeline>();
    tl->repeat = opts.repeat < 0 ? -1 : opts.repeat;
    tl->yoyo = opts.yoyo;
    tl->onComplete = std::move(opts.onComplete);
    timelines_.push_back(tl);
    return TimelineRef(tl);
}

void Tweens::killTweensOf(const Tweenable* target) {
    for (auto& tw : tweens_)
        if (tw->key == target) tw->dead = true;
    for (auto& tl : timelines_) {
        if (tl->dead) continue;
        for (auto& c : tl->children)
            if (c->key == target) c->dead = true;
        if (!tl->anyLive()) tl->dead = true;
    }
    if (!advancing_) sweep();
}

void Tweens::killAll() {
    for (auto& tw : tweens_) tw->dead = true;
    for (auto& tl : timelines_) tl->dead = true;
    if (!advancing_) sweep();
}

bool Tweens::isTweening(const Tweenable* target) const {
    auto animates = [&](const auto& motion) { return motion->targets(target); };
    return std::any_of(tweens_.begin(), tweens_.end(), animates) ||
           std::any_of(timelines_.begin(), timelines_.end(), [&](const auto& tl) {
               return !tl->dead && std::any_of(tl->children.begin(), tl->children.end(), animates);
           });
}

size_t Tweens::activeCount() const {
    auto live = [](const auto& e) { return !e->dead; };
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                               std::count_if(timelines_.begin(), timelines_.end(), live));
}

void Tweens::advance(double seconds) {
    if (advancing_ || !(seconds > 0) || !std::isfinite(seconds)) return;
    advancing_ = true;
    // Entries stay put until sweep(); the lists may grow, so they are walked by index up to their
    // size at the start.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        Tween& tw = *tweens_[i];
        if (!tw.dead) step(tw, seconds);
    }
    for (size_t i = 0, n = timelines_.size(); i < n; ++i) {
        Timeline& tl = *timelines_[i];
        if (!tl.dead) step(tl, seconds);
    }
    advancing_ = false;
    sweep();
}

void Tweens::sweep() {
    removeDead(tweens_);
    removeDead(timelines_);
}

}  // namespace rt
