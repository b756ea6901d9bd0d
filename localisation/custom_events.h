// The app-wide event dispatcher. It has no instances: anyone may listen, and the language manager
// announces through it that a language has been loaded, so open popups can redraw their flags.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace shell {

// Sent by the language manager once a new table is current. It carries no data: listeners ask the
// manager for what they need.
inline constexpr std::string_view kLanguageLoaded = "LANGUAGE_LOADED";

struct CustomEvent {
    std::string type;
};

class CustomEvents {
public:
    using Listener = std::function<void(const CustomEvent&)>;

    CustomEvents() = delete;

    // A listener is named by `key` within its type. Registering a key that is already registered
    // for the type replaces its handler in its place, so it still runs once per event (as the
    // stage's and the ads handler's dispatchers do).
    static void addEventListener(std::string_view type, std::string_view key, Listener listener);
    // Removing a key that is not registered does nothing.
    static void removeEventListener(std::string_view type, std::string_view key);
    // Delivers the event at once to the listeners of its type, in the order they registered. One
    // that registers during the delivery hears the next event; one removed during it no longer
    // runs. Nothing can cancel an event, so the answer is always true.
    static bool dispatchEvent(const CustomEvent& event);
    static bool hasEventListener(std::string_view type);
};

}  // namespace shell
