// The address rule of the web service and the shared book-keeping of its requests: one outcome per
// request, delivered in the host-event phase, time-outs on the runtime's clock.
#include "runtime/services/web.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "runtime/core/errors.h"

namespace rt {

namespace {

// Checks addresses and keeps the table of requests from get() to callback. get() files a request
// and begins its transfer, or marks it done at once when the address is refused. A posted poll
// then moves transfers on, times out the late ones and hands the outcomes to their callbacks.
// finish(), cancel() and the time-out work on the same table, so the first to settle a request
// wins and a later one finds it done or gone.
bool isHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

std::string_view webAddressHost(std::string_view url) {
    static constexpr std::string_view kScheme = "https://";
    if (url.substr(0, kScheme.size()) != kScheme) return {};
    std::string_view rest = url.substr(kScheme.size());
    size_t n = 0;
    while (n < rest.size() && isHostChar(rest[n])) ++n;
    if (n == 0) return {};
    std::string_view host = rest.substr(0, n);
    size_t at = n;
    if (at < rest.size() && rest[at] == ':') {
        size_t digits = 0;
        while (at + 1 + digits < rest.size() && rest[at + 1 + digits] >= '0' && rest[at + 1 + digits] <= '9') ++digits;
        if (digits == 0 || digits > 5) return {};
        at += 1 + digits;
    }
    // An "@" here refuses the whole address, so a user name in front of the real host never passes
    // as the host.
    if (at < rest.size() && rest[at] != '/' && rest[at] != '?') return {};
    return host;
}

PolledWeb::~PolledWeb() { *alive_ = false; }

void PolledWeb::attach(WebLoop loop) { loop_ = std::move(loop); }

void PolledWeb::detach() {
    dropAll();
    loop_ = {};
    // If the old runtime never runs its posted poll, a flag left set would keep the first get()
    // after a new attach() from posting one.
    pollPosted_ = false;
}

Web::Token PolledWeb::get(const std::string& url, const WebRequestOptions& options, Callback callback) {
    if (!loop_.post) throw std::logic_error("the web service is not attached to a runtime");
    const Token token = ++next_;
    Request& r = requests_[token];
    r.options = options;
    // Written as a negated >= so that NaN also falls back to the default; an infinite time-out
    // would never come due.
    if (!(r.options.timeoutMs >= 0) || std::isinf(r.options.timeoutMs)) r.options.timeoutMs = WebRequestOptions{}.timeoutMs;
    r.callback = std::move(callback);
    r.deadline = now() + r.options.timeoutMs;
    if (webAddressHost(url).empty()) {
        // No connection is tried; the caller still hears of it only in the next poll.
        r.done = true;
        r.result.kind = WebResult::Kind::Failure;
        r.result.reason = "not an https address";
    } else {
        r.started = true;
        begin(token, url, r.options);
    }
    schedulePoll();
    return token;
}

void PolledWeb::cancel(Token token) {
    auto it = requests_.find(token);
    if (it == requests_.end()) return;
    // Read before the erase, which ends the iterator. A request that never began or is already
    // done has no transfer to drop.
    const bool running = it->second.started && !it->second.done;
    requests_.erase(it);
    if (running) drop(token);
}

void PolledWeb::finish(Token token, WebResult result) {
    auto it = requests_.find(token);
    if (it == requests_.end() || it->second.done) return;
    Request& r = it->second;
    if (result.kind == WebResult::Kind::Reply) {
        if (result.status < 200 || result.status > 299) {
            result = WebResult{WebResult::Kind::Failure, result.status, {}, "status " + std::to_string(result.status)};
        } else if (result.body.size() > r.options.maxBodyBytes) {
            result = WebResult{WebResult::Kind::Failure, result.status, {}, "body over the size cap"};
        }
    }
    r.done = true;
    r.result = std::move(result);
}

void PolledWeb::dropAll() {
    // The table is emptied before any drop() runs, so a finish() called from inside drop() finds
    // no request.
    std::vector<Token> running;
    for (auto& [token, r] : requests_)
        if (r.started && !r.done) running.push_back(token);
    requests_.clear();
    for (Token t : running) drop(t);
}

void PolledWeb::schedulePoll() {
    if (pollPosted_ || requests_.empty()) return;
    pollPosted_ = true;
    loop_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (auto a = alive.lock(); a && *a) poll();
    });
}

void PolledWeb::poll() {
    // Cleared first, so a get() made by a callback below can post the next poll itself; the last
    // line then adds no second one.
    pollPosted_ = false;
    progress();
    const double t = now();
    std::vector<Token> due;
    // progress() has already run, so a transfer that finishes in the very poll its deadline passes
    // keeps its own outcome.
    for (auto& [token, r] : requests_) {
        if (!r.done && t >= r.deadline) {
            drop(token);
            r.done = true;
            r.result = WebResult{WebResult::Kind::TimedOut, 0, {}, "timed out"};
        }
        if (r.done) due.push_back(token);
    }
    for (Token token : due) {
        // A callback may cancel a request that is due in this same poll: that one stays unheard.
        auto it = requests_.find(token);
        if (it == requests_.end()) continue;
        // Callback and result are moved out and the request erased before the call, so the
        // callback may cancel its own token or detach the service without destroying what is
        // running.
        Callback callback = std::move(it->second.callback);
        WebResult result = std::move(it->second.result);
        requests_.erase(it);
        if (callback) guarded("web reply", [&] { callback(result); });
    }
    schedulePoll();
}

}  // namespace rt
