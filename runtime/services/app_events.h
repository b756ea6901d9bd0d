// The application's comings and goings as the game hears them: focus gained and lost, deep links
// that opened the app, and errors nothing else caught. The back end feeds them; the game listens.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class AppEvents {
public:
    enum class Kind { Activate, Deactivate, Invoke, UncaughtError };

    struct Event {
        Kind kind = Kind::Activate;
        std::vector<std::string> args;  // Invoke only
        std::string message;            // UncaughtError only
    };
    using Handler = std::function<void(const Event&)>;

    AppEvents() = default;
    ~AppEvents();
    AppEvents(const AppEvents&) = delete;
    AppEvents& operator=(const AppEvents&) = delete;

    // From the host. The app's start is not an activation: the host sends one only when focus
    // comes back after a deactivation.
    void activate();
    void deactivate();
    // A deep link arriving before anyone listens for it is held until the first Invoke listener.
    void invoke(std::vector<std::string> args);
    void uncaughtError(std::string message);

    // The same key under the same kind replaces the handler in its old place.
    void addListener(Kind kind, std::string key, Handler handler);
    void removeListener(Kind kind, const std::string& key);
    bool hasListener(Kind kind) const;

    // Routes rt::UncaughtErrors here until this dispatcher is destroyed.
    void installAsUncaughtHandler();

private:
    struct Listener {
        Kind kind;
        std::string key;
        std::shared_ptr<const Handler> handler;
    };
    std::vector<std::shared_ptr<const Handler>> snapshot(Kind kind) const;
    void dispatch(const Event& event);
    void deliverHeldInvocations();

    std::vector<Listener> listeners_;
    std::deque<std::vector<std::string>> heldInvocations_;
    bool delivering_ = false;
    bool installed_ = false;
};

}  // namespace rt
