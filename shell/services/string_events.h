// The game's own event dispatchers with string event names (the ads handler and its provider
// adapter, the performance hub and its stop-watches). Listeners run at once, inside the dispatch.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct StringEvent {
    std::string type;
};

class StringEvents {
public:
    using Handler = std::function<void(const StringEvent&)>;

    virtual ~StringEvents() = default;

    // A key names a listener: a second one under the same type and key replaces the first, so
    // wiring a handler twice never makes it run twice.
    void addEventListener(std::string_view type, std::string_view key, Handler handler) {
        for (auto& l : listeners_) {
            if (l->type == type && l->key == key) {
                l->handler = std::make_shared<Handler>(std::move(handler));
                return;
            }
        }
        listeners_.push_back(std::make_shared<Listener>(
            Listener{std::string(type), std::string(key), std::make_shared<Handler>(std::move(handler))}));
    }

    void removeEventListener(std::string_view type, std::string_view key) {
        std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& l) {
            if (l->type != type || l->key != key) return false;
            l->removed = true;
            return true;
        });
    }

    bool hasEventListener(std::string_view type) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](const std::shared_ptr<Listener>& l) { return l->type == type; });
    }

    // Runs the listeners of the type in the order they were added. A listener added during the
    // dispatch waits for the next one; one removed by an earlier listener does not run. An exception
    // goes on to the caller, like any other error of the code that dispatched.
    void dispatchEvent(std::string_view type) {
        StringEvent event{std::string(type)};
        std::vector<std::shared_ptr<Listener>> now;
        for (auto& l : listeners_)
            if (l->type == type) now.push_back(l);
        for (auto& l : now) {
            if (l->removed) continue;
            auto handler = l->handler;  // the listener may replace itself
            (*handler)(event);
        }
    }

private:
    struct Listener {
        std::string type, key;
        std::shared_ptr<Handler> handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace shell
