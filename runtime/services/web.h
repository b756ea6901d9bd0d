// Asking a web server for a small text: one GET over HTTPS, answered by exactly one outcome (a reply,
// a failure or a time-out) on the runtime's own clock and in its host-event phase, never on another
// thread and never after the request was cancelled. The desktop serves it with libcurl, the headless
// back end with a scripted fake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

struct WebRequestOptions {
    double timeoutMs = 3000;
    size_t maxBodyBytes = 64 * 1024;
};

struct WebResult {
    enum class Kind { Reply, Failure, TimedOut };
    Kind kind = Kind::Failure;
    int status = 0;      // Reply: the 2xx status
    std::string body;    // Reply: at most maxBodyBytes
    std::string reason;  // Failure: why, for the diagnostic log (never an address)
};

class Web {
public:
    using Token = uint64_t;  // 0 is never a request
    using Callback = std::function<void(const WebResult&)>;

    virtual ~Web() = default;
    // Starts a GET. Only "https://host[:port][/path]" is asked; anything else fails without a
    // connection. A status outside 2xx and a body past maxBodyBytes are failures.
    virtual Token get(const std::string& url, const WebRequestOptions& options, Callback callback) = 0;
    // The request ends unheard: its callback never runs. Unknown or ended tokens are a no-op.
    virtual void cancel(Token token) = 0;
};

// The host part of an address the service may ask, or empty: "https://" then a host name of
// letters, digits, '-' and '.', an optional ":port" of 1 to 5 digits, then the end, '/' or '?'.
std::string_view webAddressHost(std::string_view url);

// What a web service needs of the runtime it serves: its clock and a queue into the next tick's
// host-event phase. The back end gives it once the runtime exists.
struct WebLoop {
    std::function<double()> nowMs;
    std::function<void(std::function<void()>)> post;
};

// The book-keeping both services share: tokens, the time-out of each request on the runtime's
// clock, and delivery in a poll that runs in the host-event phase for as long as anything is in
// flight. A service says only how a transfer begins, goes on and is dropped.
class PolledWeb : public Web {
public:
    PolledWeb() = default;
    PolledWeb(const PolledWeb&) = delete;
    PolledWeb& operator=(const PolledWeb&) = delete;
    ~PolledWeb() override;

    void attach(WebLoop loop);
    // Before the runtime goes: every request ends unheard and nothing is posted any more.
    void detach();

    Token get(const std::string& url, const WebRequestOptions& options, Callback callback) final;
    void cancel(Token token) final;
    size_t inFlight() const { return requests_.size(); }

protected:
    // A valid https address is to be fetched. The service reports the end with finish(), from
    // inside progress(); until then the request may still time out or be cancelled.
    virtual void begin(Token token, const std::string& url, const WebRequestOptions& options) = 0;
    // Moves every transfer on without blocking; called once per poll, before the time-outs.
    virtual void progress() = 0;
    // The transfer ends unreported (cancelled, timed out, or the service is going away).
    virtual void drop(Token token) = 0;

    // The outcome of a transfer, delivered in this poll. Reply bodies are checked against the
    // request's options here, so a service need not.
    void finish(Token token, WebResult result);
    double now() const { return loop_.nowMs ? loop_.nowMs() : 0; }
    // Subclasses call this first in their destructor, while their drop() still works.
    void dropAll();
    bool attached() const { return static_cast<bool>(loop_.post); }

private:
    struct Request {
        WebRequestOptions options;
        Callback callback;
        double deadline = 0;
        bool started = false;  // begin() was called
        bool done = false;
        WebResult result;
    };
    void schedulePoll();
    void poll();

    WebLoop loop_;
    // A poll posted to the runtime finds the service gone through this.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::map<Token, Request> requests_;
    Token next_ = 0;
    bool pollPosted_ = false;
};

}  // namespace rt
