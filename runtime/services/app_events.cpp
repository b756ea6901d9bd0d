// The dispatcher of application events. Handlers run over a snapshot so they may add or remove
// listeners (themselves included) while an event is being sent.
#include "runtime/services/app_events.h"

#include <algorithm>

#include "runtime/core/errors.h"

namespace rt {

namespace {
const char* kindName(AppEvents::Kind kind) {
    switch (kind) {
        case AppEvents::Kind::Activate:
            return "activate";
        case AppEvents::Kind::Deactivate:
            return "deactivate";
        case AppEvents::Kind::Invoke:
            return "invoke";
        case AppEvents::Kind::UncaughtError:
            return "uncaught-error";
    }
    return "?";
}

// Only one dispatcher owns the global route at a time; a dying one must not unhook its successor.
const AppEvents*& routeOwner() {
    static const AppEvents* owner = nullptr;
    return owner;
}
}  // namespace

AppEvents::~AppEvents() {
    if (installed_ && routeOwner() == this) {
        UncaughtErrors::clearHandler();
        routeOwner() = nullptr;
    }
}

void AppEvents::activate() {
    dispatch({Kind::Activate, {}, {}});
}
void AppEvents::deactivate() {
    dispatch({Kind::Deactivate, {}, {}});
}

void AppEvents::invoke(std::vector<std::string> args) {
    // Queued even when someone listens, so a link arriving while held ones are being delivered
    // waits its turn behind them.
    heldInvocations_.push_back(std::move(args));
    deliverHeldInvocations();
}

void AppEvents::uncaughtError(std::string message) {
    auto handlers = snapshot(Kind::UncaughtError);
    if (handlers.empty()) {
        DiagLog::write("uncaught error: " + message);
        return;
    }
    Event event{Kind::UncaughtError, {}, std::move(message)};
    for (const auto& h : handlers) {
        // Not guarded: a guarded throw would come straight back here.
        try {
            (*h)(event);
        } catch (const std::exception& e) {
            DiagLog::write(std::string("uncaught-error listener threw: ") + e.what());
        } catch (...) {
            DiagLog::write("uncaught-error listener threw");
        }
    }
}

void AppEvents::addListener(Kind kind, std::string key, Handler handler) {
    auto shared = std::make_shared<const Handler>(std::move(handler));
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const Listener& l) { return l.kind == kind && l.key == key; });
    if (it != listeners_.end()) {
        it->handler = std::move(shared);
    } else {
        listeners_.push_back({kind, std::move(key), std::move(shared)});
    }
    if (kind == Kind::Invoke) deliverHeldInvocations();
}

void AppEvents::removeListener(Kind kind, const std::string& key) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.kind == kind && l.key == key; });
}

bool AppEvents::hasListener(Kind kind) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.kind == kind; });
}

void AppEvents::installAsUncaughtHandler() {
    UncaughtErrors::setHandler([this](const std::string& message) { uncaughtError(message); });
    installed_ = true;
    routeOwner() = this;
}

std::vector<std::shared_ptr<const AppEvents::Handler>> AppEvents::snapshot(Kind kind) const {
    std::vector<std::shared_ptr<const Handler>> out;
    for (const Listener& l : listeners_) {
        if (l.kind == kind) out.push_back(l.handler);
    }
    return out;
}

void AppEvents::dispatch(const Event& event) {
    std::string where = std::string("app event ") + kindName(event.kind);
    for (const auto& h : snapshot(event.kind)) {
        guarded(where, [&] { (*h)(event); });
    }
}

void AppEvents::deliverHeldInvocations() {
    if (delivering_) return;  // the outer loop will reach what was just queued
    delivering_ = true;
    while (!heldInvocations_.empty() && hasListener(Kind::Invoke)) {
        Event event{Kind::Invoke, std::move(heldInvocations_.front()), {}};
        heldInvocations_.pop_front();
        dispatch(event);
    }
    delivering_ = false;
}

}  // namespace rt
