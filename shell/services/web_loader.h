// One request of the game to its servers, as the root tracks it: a GET with the game's limits
// (3000 ms, 64 KiB) whose one outcome reaches its handler unless the loader was closed first.
// A new request of a kind replaces the loader, and the old one's outcome is never heard.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/services/web.h"

namespace shell {

class WebLoader {
public:
    using Handler = std::function<void(const rt::WebResult&)>;

    static constexpr double kTimeoutMs = 3000;
    static constexpr size_t kMaxBodyBytes = 64 * 1024;

    WebLoader() = default;
    WebLoader(const WebLoader&) = delete;
    WebLoader& operator=(const WebLoader&) = delete;
    ~WebLoader() { close(); }

    // Sends the request through the runtime's web service. Without one, it fails in the next tick.
    void load(const std::string& url, Handler handler);
    // Stops listening: whatever still comes is not heard. Safe to call at any time.
    void close();
    bool waiting() const { return waiting_; }

private:
    rt::Web* web_ = nullptr;
    rt::Web::Token token_ = 0;
    bool waiting_ = false;
    std::shared_ptr<bool> open_;  // the failure posted when there is no service checks it
};

// A server's text as it may stand in the log: at most 64 characters, control characters left out.
std::string bodyForLog(std::string_view body);

}  // namespace shell
