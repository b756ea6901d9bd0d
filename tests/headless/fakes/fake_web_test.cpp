// The web service's promise, on the headless fake and its shared book-keeping: exactly one outcome
// per request, in a poll of the host-event phase, time-outs on the runtime's clock, none after a
// cancel; only https addresses are asked, and non-2xx and oversized bodies fail.
#include "backends/headless/fakes/fake_web.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
namespace {

// The runtime as the service sees it: a clock in 20 ms ticks and the host-event queue.
struct Loop {
    double now = 0;
    std::deque<std::function<void()>> tasks;
    WebLoop web() {
        // Both functions capture this Loop by address, so it must stay in place and outlive the
        // service's use of them.
        return {[this] { return now; }, [this](std::function<void()> t) { tasks.push_back(std::move(t)); }};
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            now += 20;
            std::deque<std::function<void()>> run;
            // The queue is taken out before it is run, so a task posted by a running task waits
            // for the next tick. Without this, a poll that posts itself again would loop within
            // one tick while the clock stood still.
            run.swap(tasks);
            for (auto& t : run) t();
        }
    }
};

// The two vectors grow together: at[i] is the loop time at which results[i] was delivered.
struct Heard {
    std::vector<WebResult> results;
    std::vector<double> at;
    Web::Callback callback(Loop& loop) {
        return [this, &loop](const WebResult& r) {
            results.push_back(r);
            at.push_back(loop.now);
        };
    }
};

const char* kTime = "https://time.test/time";

class FakeWebTest : public ::testing::Test {
protected:
    // The loop is declared before the service, so it is built first and destroyed after it, and
    // the functions handed over here stay valid for the service's whole life.
    void SetUp() override { web.attach(loop.web()); }
    Web::Token get(const std::string& url, WebRequestOptions o = {}) { return web.get(url, o, heard.callback(loop)); }
    Loop loop;
    FakeWeb web;
    Heard heard;
};

// An empty host means the address is refused. A port may be left out, but a colon with nothing
// after it or with six digits is refused, as are user names, spaces and a scheme in capitals. The
// host comes back without port, path or query.
TEST(WebAddress, OnlyHttpsWithAPlainHostAndAnOptionalPort) {
    struct Case {
        const char* url;
        const char* host;
    } cases[] = {
        {"https://time.test/time", "time.test"}, {"https://127.0.0.1:8443/weekDay", "127.0.0.1"},
        {"https://cdn.test", "cdn.test"},        {"https://cdn.test?x=1", "cdn.test"},
        {"http://time.test/time", ""},           {"https:///time", ""},
        {"https://", ""},                        {"", ""},
        {"https://a.test:/x", ""},               {"https://a.test:123456/x", ""},
        {"https://user@a.test/x", ""},           {"HTTPS://a.test/", ""},
        {"https://a test/", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(webAddressHost(c.url), c.host) << c.url;
}

TEST_F(FakeWebTest, AReplyComesOnceInThePollAfterItsDelay) {
    web.answer(kTime, FakeWeb::Answer::reply(200, "1700000000\n", 100));
    get(kTime);
    // Four ticks are 80 ms, one short of the delay of 100; the fifth delivers the reply.
    loop.tick(4);
    EXPECT_TRUE(heard.results.empty());  // nothing inside get() and nothing before the delay
    // Another 4000 ms go well past the 3000 ms time-out, so a repeated reply or a late time-out
    // for the answered request would show up here as a second result.
    loop.tick(200);
    ASSERT_EQ(heard.results.size(), 1u);
    EXPECT_EQ(heard.results[0].kind, WebResult::Kind::Reply);
    EXPECT_EQ(heard.results[0].status, 200);
    EXPECT_EQ(heard.results[0].body, "1700000000\n");
    EXPECT_EQ(heard.at[0], 100);
    EXPECT_EQ(web.inFlight(), 0u);
    EXPECT_TRUE(loop.tasks.empty());  // no poll once nothing is in flight
}

// The column at is the time from the request to its outcome. Outcomes without a delay come in the
// first poll, at 20 ms, and the others when the default time-out of 3000 ms is reached.
TEST_F(FakeWebTest, EachBadAnswerIsOneFailureOrTimeOut) {
    struct Case {
        const char* what;
        FakeWeb::Answer answer;
        WebResult::Kind kind;
        double at;
    } cases[] = {
        {"500", FakeWeb::Answer::reply(500, "oops"), WebResult::Kind::Failure, 20},
        {"a redirect", FakeWeb::Answer::reply(302, ""), WebResult::Kind::Failure, 20},
        {"64 KiB and one byte", FakeWeb::Answer::reply(200, std::string(64 * 1024 + 1, 'x')), WebResult::Kind::Failure, 20},
        {"refused", FakeWeb::Answer::failure(), WebResult::Kind::Failure, 20},
        {"slow", FakeWeb::Answer::reply(200, "1", 5000), WebResult::Kind::TimedOut, 3000},
        {"silent", FakeWeb::Answer::silence(), WebResult::Kind::TimedOut, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard = {};
        web.answer(kTime, c.answer);
        get(kTime);
        // 400 ticks are 8000 ms, so the slow reply due at 5000 falls inside the run and must be
        // dropped after the time-out at 3000 has already been reported.
        loop.tick(400);
        ASSERT_EQ(heard.results.size(), 1u);
        EXPECT_EQ(heard.results[0].kind, c.kind);
        EXPECT_TRUE(heard.results[0].body.empty());
        // Taking the 400 ticks off the present time gives the moment of the request, since the one
        // loop and its clock are shared by all the cases.
        EXPECT_EQ(heard.at[0] - (loop.now - 400 * 20), c.at);
    }
    // Exactly 64 KiB is still a reply.
    heard = {};
    web.answer(kTime, FakeWeb::Answer::reply(200, std::string(64 * 1024, 'x')));
    get(kTime);
    loop.tick();
    ASSERT_EQ(heard.results.size(), 1u);
    EXPECT_EQ(heard.results[0].kind, WebResult::Kind::Reply);
}

TEST_F(FakeWebTest, AnAddressThatIsNotHttpsFailsInTheNextPollWithoutARequest) {
    // Refused addresses still report through the callback in the next poll, but they leave no
    // entry in requests(). The valid address below does leave one, which is why four failures go
    // with a single request.
    for (const char* url : {"", "http://time.test/time", "https:///time"}) get(url);
    get("https://nobody.test/x");  // valid, unscripted: refused
    EXPECT_TRUE(heard.results.empty());
    loop.tick();
    ASSERT_EQ(heard.results.size(), 4u);
    for (const WebResult& r : heard.results) EXPECT_EQ(r.kind, WebResult::Kind::Failure);
    ASSERT_EQ(web.requests().size(), 1u);
    EXPECT_EQ(web.requests()[0].url, "https://nobody.test/x");
}

TEST_F(FakeWebTest, ACancelledRequestIsNeverHeardEvenWhenDueInTheSamePoll) {
    web.answer(kTime, FakeWeb::Answer::reply(200, "1", 40));
    Web::Token second = 0;
    // The token is captured by reference because the second request does not exist yet. All three
    // requests are due at 40 ms, so the first callback cancels the second in the very poll that
    // would have delivered it. This callback records nothing in heard, so an empty list covers
    // both cancelled requests.
    web.get(kTime, {}, [&](const WebResult&) { web.cancel(second); });
    second = get(kTime);
    Web::Token third = get(kTime);
    web.cancel(third);
    web.cancel(third);   // twice is fine
    web.cancel(12345);   // so is a token never handed out
    loop.tick(200);
    EXPECT_TRUE(heard.results.empty());
    EXPECT_EQ(web.inFlight(), 0u);
}

// The three requests take "first", the silence and the standing reply, in that order. The results
// are in order of time, not of request: both replies arrive at 20 ms and the silent second request
// times out at 3000, so it comes last.
TEST_F(FakeWebTest, OnceAnswersComeFirstInOrderThenTheStandingOne) {
    web.answer(kTime, FakeWeb::Answer::reply(200, "standing"));
    web.answerOnce(kTime, FakeWeb::Answer::reply(200, "first"));
    web.answerOnce(kTime, FakeWeb::Answer::silence());
    for (int i = 0; i < 3; ++i) get(kTime);
    loop.tick(200);
    ASSERT_EQ(heard.results.size(), 3u);
    EXPECT_EQ(heard.results[0].body, "first");
    EXPECT_EQ(heard.results[1].body, "standing");
    EXPECT_EQ(heard.results[2].kind, WebResult::Kind::TimedOut);
    EXPECT_EQ(web.requestsTo(kTime), 3u);
}

TEST_F(FakeWebTest, ACallbackMayAskAgainAndAThrowingOneStopsNoOther) {
    web.answer(kTime, FakeWeb::Answer::reply(200, "1"));
    // The exception must be contained within the poll, or the second request below would lose its
    // reply. The request made inside the callback waits for the next poll, hence one result after
    // the first tick and two after the second.
    web.get(kTime, {}, [&](const WebResult&) {
        get(kTime);
        throw std::runtime_error("handler failed");
    });
    get(kTime);
    loop.tick();
    EXPECT_EQ(heard.results.size(), 1u);
    loop.tick();
    EXPECT_EQ(heard.results.size(), 2u);
}

// The posted poll stays in the loop's queue after the service is destroyed. When it runs, it has
// to notice this without touching the service or calling the callback.
TEST(FakeWebLifetime, APollPostedBeforeTheServiceWentAwayDoesNothing) {
    Loop loop;
    bool heard = false;
    {
        FakeWeb web;
        web.attach(loop.web());
        web.answer(kTime, FakeWeb::Answer::reply(200, "1"));
        web.get(kTime, {}, [&](const WebResult&) { heard = true; });
    }
    loop.tick(5);
    EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace rt
