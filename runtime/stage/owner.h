// What a screen, popup or mission owns of the runtime: its timeouts, intervals, one-shots, event
// and app listeners and tweens. clear() (and the destructor) cancels all of them, so no callback of
// a screen can run after its clean-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/animations.h"
#include "runtime/services/app_events.h"
#include "runtime/stage/event_dispatcher.h"
#include "runtime/time/scheduler.h"
#include "runtime/tween/property_tween.h"
#include "runtime/tween/tweens.h"

namespace rt {

class DisplayObject;

class Owner {
public:
    Owner() = default;
    ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    // Timers of the id sequence (the game's sweep reaches them too).
    int32_t setTimeout(std::function<void()> fn, double ms);
    int32_t setInterval(std::function<void()> fn, double ms);
    void clearTimer(int32_t id);
    // One-shots outside the id sequence.
    Scheduler::Handle after(double ms, std::function<void()> fn);

    // Listeners; the key is this owner's own, so two owners never replace each other's listener.
    void listen(DisplayObject& target, std::string_view type, std::string_view key, EventDispatcher::Handler fn);
    void unlisten(DisplayObject& target, std::string_view type, std::string_view key);
    void listenApp(AppEvents::Kind kind, std::string_view key, AppEvents::Handler fn);

    // A clip file of the game folder loaded through the runtime's animation loader; the callback
    // hears the library or a failure once, in a later tick, unless the load is cancelled first.
    Animations::Token loadAnimations(const std::string& path, Animations::Callback fn);
    void cancelAnimations(Animations::Token token);

    TweenRef track(TweenRef t);
    TimelineRef track(TimelineRef t);
    std::shared_ptr<PropertyTween> track(std::shared_ptr<PropertyTween> t);

    // Cancels everything owned. Safe to call more than once, and from inside an owned callback.
    void clear();
    // How many things are still owned (live or not yet swept), for tests of clean-ups.
    size_t ownedCount() const;

private:
    std::string ownKey(std::string_view key) const;

    struct Listener {
        std::weak_ptr<DisplayObject> target;
        std::string type, key;
    };
    std::vector<int32_t> timers_;
    std::vector<Scheduler::Handle> handles_;
    std::vector<Listener> listeners_;
    std::vector<std::pair<AppEvents::Kind, std::string>> appListeners_;
    std::vector<Animations::Token> loads_;
    std::vector<TweenRef> tweens_;
    std::vector<TimelineRef> timelines_;
    std::vector<std::shared_ptr<PropertyTween>> propertyTweens_;
};

}  // namespace rt
