// Holding each load back to a later tick's host-event phase, and dropping the cancelled ones.
#include "runtime/services/animations.h"

#include <stdexcept>
#include <utility>

#include "runtime/services/game_path.h"

namespace rt {

PostedAnimations::~PostedAnimations() { *alive_ = false; }

void PostedAnimations::attach(AnimationLoop loop) { loop_ = std::move(loop); }

void PostedAnimations::detach() {
    loads_.clear();
    loop_ = {};
    // Tasks already posted find the service detached through this.
    *alive_ = false;
    alive_ = std::make_shared<bool>(true);
}

Animations::Token PostedAnimations::load(const std::string& path, Callback callback) {
    if (!loop_.post) throw std::logic_error("the animation loader is not attached to a runtime");
    Token token = ++next_;
    Plan p = plan(path);
    loads_[token] = {path, std::move(callback), std::move(p.failure), loop_.nowMs() + p.delayMs, loop_.tick()};
    post(token);
    return token;
}

void PostedAnimations::cancel(Token token) { loads_.erase(token); }

void PostedAnimations::post(Token token) {
    loop_.post([this, token, alive = std::weak_ptr<bool>(alive_)] {
        auto live = alive.lock();
        if (live && *live) answer(token);
    });
}

void PostedAnimations::answer(Token token) {
    auto it = loads_.find(token);
    if (it == loads_.end()) return;  // cancelled
    // A load asked earlier in this same tick, or not yet due, waits for a later one.
    if (loop_.tick() <= it->second.askedTick || loop_.nowMs() < it->second.due) {
        post(token);
        return;
    }
    Pending load = std::move(it->second);
    loads_.erase(it);
    AnimationLoad result;
    if (std::string fault = gamePathFault(load.path); !fault.empty()) result.failure = load.path + ": " + fault;
    else if (!load.failure.empty()) result.failure = load.path + ": " + load.failure;
    else result = read(load.path);
    if (!result.ok() && result.failure.empty()) result.failure = load.path + ": not loaded";
    load.callback(result);
}

PostedAnimations::Plan PostedAnimations::plan(const std::string&) { return {}; }

AnimationLoad PostedAnimations::read(const std::string& path) {
    return {nullptr, path + ": this host has no animation loader"};
}

}  // namespace rt
