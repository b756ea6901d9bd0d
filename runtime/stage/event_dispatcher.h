// Listeners by event type and key. A key names a listener: adding a second listener under the same
// type and key replaces the first, so registering twice never makes it run twice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/stage/event.h"

namespace rt {

class EventDispatcher {
public:
    using Handler = std::function<void(Event&)>;

    virtual ~EventDispatcher() = default;

    void addEventListener(std::string_view type, std::string_view key, Handler handler);
    void removeEventListener(std::string_view type, std::string_view key);
    bool hasEventListener(std::string_view type) const;
    void removeAllEventListeners();

    // Runs this object's listeners of the event's type, in registration order, each guarded. A
    // listener removed by an earlier one in the same dispatch does not run.
    void notify(Event& event);

protected:
    // Called when the first listener of a type arrives (the stage uses it for enter-frame).
    virtual void onListenerAdded(std::string_view /*type*/) {}

private:
    struct Entry {
        std::string type, key;
        Handler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace rt
