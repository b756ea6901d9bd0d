// The headless web service: nothing leaves the machine. Each address answers as a test or script
// told it to (a status and body after a delay, a failure, or silence until the time-out); an
// address nobody scripted fails like a refused connection. Every request is recorded.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "runtime/services/web.h"

namespace rt {

class FakeWeb : public PolledWeb {
public:
    struct Answer {
        enum class Kind { Reply, Failure, Silence };
        Kind kind = Kind::Reply;
        int status = 200;
        std::string body;
        double delayMs = 0;  // on the runtime's clock, from the request

        static Answer reply(int status, std::string body, double delayMs = 0) {
            return {Kind::Reply, status, std::move(body), delayMs};
        }
        static Answer failure(double delayMs = 0) { return {Kind::Failure, 0, {}, delayMs}; }
        static Answer silence() { return {Kind::Silence, 0, {}, 0}; }
    };

    struct Request {
        Token token = 0;
        std::string url;
        WebRequestOptions options;
        double sentMs = 0;
    };

    FakeWeb() = default;
    ~FakeWeb() override { dropAll(); }

    // How the address answers from now on.
    void answer(const std::string& url, Answer a) { standing_[url] = std::move(a); }
    // How its next request answers, ahead of the standing answer; several queue in order.
    void answerOnce(const std::string& url, Answer a) { once_[url].push_back(std::move(a)); }
    void forget(const std::string& url) {
        standing_.erase(url);
        once_.erase(url);
    }

    // Every request that reached the network (valid https addresses), oldest first.
    const std::vector<Request>& requests() const { return requests_; }
    size_t requestsTo(const std::string& url) const;

protected:
    void begin(Token token, const std::string& url, const WebRequestOptions& options) override;
    void progress() override;
    void drop(Token token) override { running_.erase(token); }

private:
    struct Running {
        Answer answer;
        double dueMs = 0;
    };
    std::map<std::string, Answer> standing_;
    std::map<std::string, std::deque<Answer>> once_;
    std::map<Token, Running> running_;
    std::vector<Request> requests_;
};

}  // namespace rt
