// Cancelling what a screen made, in one place.
#include "runtime/stage/owner.h"

#include <cstdio>

#include "runtime/stage/display_object.h"
#include "runtime/stage/runtime.h"

namespace rt {

// Starts timers, loads and listeners through the runtime and records what is needed to cancel each
// one later. Listener keys get this owner's address as a suffix, so the record alone is enough to
// take the right listener off its target. The tween and one-shot lists are swept of finished
// entries whenever a new one is added, so they stay short in a long-lived owner. Destruction and
// clear() share one path, which empties the lists first and then cancels from local copies.
Owner::~Owner() { clear(); }

std::string Owner::ownKey(std::string_view key) const {
    // The address tells apart two owners that use the same key: "tap" becomes "tap@" followed by
    // the pointer. It holds because an owner can't be copied and so keeps its address for life.
    char buf[32];
    std::snprintf(buf, sizeof buf, "@%p", static_cast<const void*>(this));
    return std::string(key) + buf;
}

int32_t Owner::setTimeout(std::function<void()> fn, double ms) {
    int32_t id = Runtime::current().scheduler().setTimeout(std::move(fn), ms);
    timers_.push_back(id);
    return id;
}

int32_t Owner::setInterval(std::function<void()> fn, double ms) {
    int32_t id = Runtime::current().scheduler().setInterval(std::move(fn), ms);
    timers_.push_back(id);
    return id;
}

void Owner::clearTimer(int32_t id) {
    // current() throws when there is no runtime, and an owner may outlive it; the id is then
    // simply forgotten.
    if (Runtime::exists()) Runtime::current().scheduler().clear(id);
    std::erase(timers_, id);
}

Scheduler::Handle Owner::after(double ms, std::function<void()> fn) {
    auto h = Runtime::current().scheduler().after(ms, std::move(fn));
    // Drops the one-shots that have already run or been cancelled, which nothing else removes
    // before clear().
    std::erase_if(handles_, [](const Scheduler::Handle& x) { return !x.active(); });
    handles_.push_back(h);
    return h;
}

void Owner::listen(DisplayObject& target, std::string_view type, std::string_view key, EventDispatcher::Handler fn) {
    std::string k = ownKey(key);
    target.addEventListener(type, k, std::move(fn));
    // The target has already replaced its handler if the key was known, so a second record would
    // only repeat the same removal.
    for (auto& l : listeners_)
        if (l.target.lock().get() == &target && l.type == type && l.key == k) return;
    listeners_.push_back({target.weak_from_this(), std::string(type), k});
}

void Owner::unlisten(DisplayObject& target, std::string_view type, std::string_view key) {
    std::string k = ownKey(key);
    target.removeEventListener(type, k);
    // A record whose target has died locks to null and matches no live object, so it stays until
    // clear().
    std::erase_if(listeners_, [&](const Listener& l) {
        return l.target.lock().get() == &target && l.type == type && l.key == k;
    });
}

void Owner::listenApp(AppEvents::Kind kind, std::string_view key, AppEvents::Handler fn) {
    std::string k = ownKey(key);
    Runtime::current().appEvents().addListener(kind, k, std::move(fn));
    for (auto& [kd, kk] : appListeners_)
        if (kd == kind && kk == k) return;
    appListeners_.emplace_back(kind, k);
}

Animations::Token Owner::loadAnimations(const std::string& path, Animations::Callback fn) {
    Animations& loader = *Runtime::current().services().animations;
    // The token is known only once load() returns, and the answer never comes inside it.
    auto token = std::make_shared<Animations::Token>(0);
    *token = loader.load(path, [this, token, fn = std::move(fn)](const AnimationLoad& result) {
        // Forgotten before fn runs, so fn may start another load, or clear this owner, without
        // cancelling the load that is being answered.
        std::erase(loads_, *token);
        fn(result);
    });
    loads_.push_back(*token);
    return *token;
}

void Owner::cancelAnimations(Animations::Token token) {
    if (Runtime::exists()) Runtime::current().services().animations->cancel(token);
    std::erase(loads_, token);
}

TweenRef Owner::track(TweenRef t) {
    std::erase_if(tweens_, [](const TweenRef& x) { return !x.active(); });
    tweens_.push_back(t);
    return t;
}

TimelineRef Owner::track(TimelineRef t) {
    std::erase_if(timelines_, [](const TimelineRef& x) { return !x.active(); });
    timelines_.push_back(t);
    return t;
}

std::shared_ptr<PropertyTween> Owner::track(std::shared_ptr<PropertyTween> t) {
    // A finished tween nobody else holds can never play again: a mission that chains tweens all
    // along keeps only the ones in use.
    std::erase_if(propertyTweens_, [](const std::shared_ptr<PropertyTween>& p) { return p.use_count() == 1 && !p->isPlaying(); });
    propertyTweens_.push_back(t);
    return t;
}

void Owner::clear() {
    // Move everything out first: a cancel may run code that asks this owner for more.
    auto timers = std::move(timers_);
    auto handles = std::move(handles_);
    auto listeners = std::move(listeners_);
    auto app = std::move(appListeners_);
    auto tweens = std::move(tweens_);
    auto timelines = std::move(timelines_);
    auto props = std::move(propertyTweens_);
    auto loads = std::move(loads_);
    loads_.clear();
    timers_.clear();
    handles_.clear();
    listeners_.clear();
    appListeners_.clear();
    tweens_.clear();
    timelines_.clear();
    propertyTweens_.clear();
    // Timers, loads and app listeners are reached through current(), which throws without a
    // runtime. The rest is reached through the records themselves and is cancelled either way.
    bool rt = Runtime::exists();
    if (rt)
        for (int32_t id : timers) Runtime::current().scheduler().clear(id);
    for (auto& h : handles) h.cancel();
    if (rt)
        for (Animations::Token t : loads) Runtime::current().services().animations->cancel(t);
    // The targets are held weakly: an owner doesn't keep a display object alive, and one that has
    // died took its listeners with it.
    for (auto& l : listeners)
        if (auto t = l.target.lock()) t->removeEventListener(l.type, l.key);
    if (rt)
        for (auto& [k, key] : app) Runtime::current().appEvents().removeListener(k, key);
    for (auto& t : tweens) t.kill();
    for (auto& t : timelines) t.kill();
    for (auto& p : props)
        if (p) p->stop();
}

// Counts records, not running work: a timeout that has fired is still counted until clearTimer()
// or clear() drops its id.
size_t Owner::ownedCount() const {
    return timers_.size() + handles_.size() + listeners_.size() + appListeners_.size() + tweens_.size() +
           timelines_.size() + propertyTweens_.size() + loads_.size();
}

}  // namespace rt
