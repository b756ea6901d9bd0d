// Listener bookkeeping; dispatch walks a snapshot so listeners may change the list.
#include "runtime/stage/event_dispatcher.h"

#include "runtime/core/errors.h"

namespace rt {

// Keeps the listeners as shared entries in the order they were added. Adding under a type and key
// already present swaps the handler in place, so that listener keeps its turn. notify copies the
// matching entries before it runs them: a handler may add or remove listeners, additions wait for
// the next dispatch, and the removed flag silences entries still in the copy.
void EventDispatcher::addEventListener(std::string_view type, std::string_view key, Handler handler) {
    for (auto& e : entries_) {
        if (e->type == type && e->key == key) {
            e->handler = std::move(handler);
            return;
        }
    }
    auto e = std::make_shared<Entry>();
    e->type = type;
    e->key = key;
    e->handler = std::move(handler);
    // Asked before the push, because afterwards the answer would be true for every listener. The
    // hook runs last, once the new entry is in the list.
    bool first = !hasEventListener(type);
    entries_.push_back(std::move(e));
    if (first) onListenerAdded(type);
}

void EventDispatcher::removeEventListener(std::string_view type, std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((*it)->type == type && (*it)->key == key) {
            (*it)->removed = true;
            entries_.erase(it);
            return;
        }
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    for (auto& e : entries_)
        if (e->type == type) return true;
    return false;
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
}

void EventDispatcher::notify(Event& event) {
    if (entries_.empty()) return;
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (auto& e : entries_)
        if (e->type == event.type) snapshot.push_back(e);
    for (auto& e : snapshot) {
        if (e->removed) continue;
        Handler h = e->handler;  // the listener may replace itself while it runs
        guarded(event.type, [&] { h(event); });
    }
}

}  // namespace rt
