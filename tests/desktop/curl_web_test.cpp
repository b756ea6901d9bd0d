// The desktop web service against real HTTPS servers on 127.0.0.1 that the test runs itself, with
// a certificate authority made for this run: every request ends in exactly one outcome, within the
// time-out, and a bad certificate, a plain-http address or an oversized body is a failure.
#include "backends/desktop/curl_web.h"
#include "tests/support/needs_tool.h"

#include <gtest/gtest.h>

#ifdef HALVANE_HAS_HTTPS_TEST_SERVER

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "scratch_dir.h"

namespace rt::desktop {
namespace {

namespace fs = std::filesystem;

// Throws the command's output away and reports whether it ended with status 0. If openssl is not
// installed the shell itself ends with a non-zero status, so that case is an ordinary false.
bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// A CA, a server certificate it signed for 127.0.0.1, one it signed for "other.test", and a
// self-signed one for 127.0.0.1 that nothing trusts.
struct Certificates {
    fs::path dir, ca, good, goodKey, otherName, otherNameKey, untrusted, untrustedKey;
    // Stays false unless every openssl step worked; the suite reads it before it starts a server.
    bool made = false;

    explicit Certificates(const fs::path& d) : dir(d) {
        ca = dir / "ca.pem";
        good = dir / "good.pem", goodKey = dir / "good.key";
        otherName = dir / "other.pem", otherNameKey = dir / "other.key";
        untrusted = dir / "untrusted.pem", untrustedKey = dir / "untrusted.key";
        // -nodes leaves the private keys without a passphrase, so the servers can load them
        // unattended.
        const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        const std::string d2 = dir.string() + "/";
        made = run("openssl req -x509 " + ec + " -keyout " + d2 + "ca.key -out " + ca.string() +
                   " -days 2 -subj /CN=halvane-test-ca") &&
               sign("good", "IP:127.0.0.1") && sign("other", "DNS:other.test") &&
               run("openssl req -x509 " + ec + " -keyout " + untrustedKey.string() + " -out " + untrusted.string() +
                   " -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    }

    // Writes name.ext, name.key, name.csr and name.pem in dir, so name must match the file names
    // set in the constructor. The address goes in through the .ext file because the subject holds
    // just the name.
    bool sign(const std::string& name, const std::string& altName) {
        const std::string base = (dir / name).string();
        std::ofstream(base + ".ext") << "subjectAltName=" << altName << "\n";
        return run("openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + base +
                   ".key -out " + base + ".csr -subj /CN=" + name) &&
               run("openssl x509 -req -in " + base + ".csr -CA " + ca.string() + " -CAkey " + (dir / "ca.key").string() +
                   " -CAcreateserial -days 2 -extfile " + base + ".ext -out " + base + ".pem");
    }
};

// One HTTPS server on a free port of 127.0.0.1, serving in its own thread until the test ends.
class Server {
public:
    Server(const fs::path& cert, const fs::path& key) : server_(cert.c_str(), key.c_str()) {
        server_.Get("/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("1700000000\n", "text/plain");
        });
        server_.Get("/500", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            // The length is given because the text starts with a zero byte, where a plain C string
            // would end. The 26 bytes are the 25 written out and the literal's closing zero.
            res.set_content(std::string("\x00\xff\x01 not a number at all \x7f", 26), "application/octet-stream");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(10 * 1024 * 1024, 'x'), "text/plain");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // No length is sent ahead here, unlike /big, so the client learns the size only by
            // counting. The provider is called repeatedly with the bytes sent so far: 640 blocks
            // of 16 KB make 10 MB, and the next call ends the reply.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                static const std::string block(16 * 1024, 'y');
                if (offset >= 10u * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                return sink.write(block.data(), block.size());
            });
        });
        server_.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Holds the reply past the client's 3000 ms time-out, yet not for ever. The predicate
            // makes a release that came before the wait count too.
            released_.wait_for(lock, std::chrono::seconds(5), [this] { return release_; });
            res.set_content("1700000000", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ > 0) thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop() before the thread is serving would be overwritten by its start and the join
        // would hang: wait (bounded) until it serves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (port_ > 0 && !server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        // A server that did not start in time is marked like one that could not bind, so ok()
        // covers both.
        if (!server_.is_running()) port_ = -1;
    }
    // Held handlers are let go first, as shutting down would otherwise wait up to 5 seconds for
    // them. The flag is set under the lock so that a handler between its check and its sleep
    // cannot miss the notice.
    ~Server() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    bool ok() const { return port_ > 0; }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::SSLServer server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// A listening socket that never accepts: a connection to it would show as pending.
struct Listener {
    int fd = -1;
    int port = 0;
    // The zeroed address asks for port 0, which lets the system pick a free one; getsockname then
    // reads back its number.
    explicit Listener(bool listening) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        if (listening) {
            listen(fd, 4);
        } else {
            close(fd);  // the port is now closed: a connection is refused
            fd = -1;
        }
    }
    ~Listener() {
        if (fd >= 0) close(fd);
    }
    // A time-out of 0 makes poll answer at once, and a listening socket turns readable when a
    // connection waits. After a close fd is -1, which poll ignores, so the answer is false.
    bool connectionPending() const {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 0) == 1;
    }
};

// The certificates and the three servers are made once for the suite, while the service, its clock
// and its task queue are new for each test.
class CurlWebTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        certs_ = new Certificates(scratchDir("curl_web"));
        if (!certs_->made) return;
        good_ = new Server(certs_->good, certs_->goodKey);
        otherName_ = new Server(certs_->otherName, certs_->otherNameKey);
        untrusted_ = new Server(certs_->untrusted, certs_->untrustedKey);
    }
    static void TearDownTestSuite() {
        delete good_;
        delete otherName_;
        delete untrusted_;
        delete certs_;
        good_ = otherName_ = untrusted_ = nullptr;
        certs_ = nullptr;
    }
    void SetUp() override {
        // This must come before the next line: without certificates the suite set-up leaves the
        // server pointers null.
        if (!certs_->made) HALVANE_SKIP_OUTSIDE_CI("the openssl command could not make the test certificates");
        ASSERT_TRUE(good_->ok() && otherName_->ok() && untrusted_->ok());
        // Loopback never goes through a proxy the environment may name.
        setenv("NO_PROXY", "127.0.0.1", 1);
        web_ = std::make_unique<CurlWeb>(CurlWeb::Settings{certs_->ca.string()});
        // Hands the service the test's clock and a place to post work, which waits in tasks_ until
        // pumpUntil runs it.
        web_->attach({[this] { return now_; }, [this](std::function<void()> t) { tasks_.push_back(std::move(t)); }});
        start_ = std::chrono::steady_clock::now();
    }

    // The count tells no outcome, one and several apart. atMs is on the now_ clock and stays -1
    // until an outcome arrives.
    struct Heard {
        int count = 0;
        WebResult result;
        double atMs = -1;
    };

    // heard is captured by reference, so it must outlive any pumping that may deliver this
    // request's outcome.
    Web::Token get(const std::string& url, Heard& heard) {
        return web_->get(url, {}, [this, &heard](const WebResult& r) {
            ++heard.count;
            heard.result = r;
            heard.atMs = now_;
        });
    }

    // The runtime's loop in miniature: its clock follows real time, as the desktop's does, and the
    // host-event phase runs what the service posted. Waits on the network, never sleeps.
    void pumpUntil(double ms, const std::function<bool()>& done = [] { return false; }) {
        // ms is a point on the now_ clock, not a duration, hence calls such as now_ + 100.
        while (now_ < ms && !done()) {
            web_->wait(5);
            now_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
            std::deque<std::function<void()>> run;
            // The swap leaves tasks posted during this turn for the next one, and keeps the loop
            // from walking a deque that is being added to.
            run.swap(tasks_);
            for (auto& t : run) t();
        }
    }

    static Certificates* certs_;
    static Server* good_;
    static Server* otherName_;
    static Server* untrusted_;
    std::unique_ptr<CurlWeb> web_;
    std::deque<std::function<void()>> tasks_;
    double now_ = 0;
    std::chrono::steady_clock::time_point start_;
};

Certificates* CurlWebTest::certs_ = nullptr;
Server* CurlWebTest::good_ = nullptr;
Server* CurlWebTest::otherName_ = nullptr;
Server* CurlWebTest::untrusted_ = nullptr;

TEST_F(CurlWebTest, ATrustedServerReplyIsDeliveredAsItCame) {
    Heard time, garbage;
    get(good_->url("/time"), time);
    get(good_->url("/garbage"), garbage);
    // 3500 lies past the 3000 ms time-out, so a stalled request would still be heard, as TimedOut,
    // and fail the kind check.
    pumpUntil(3500, [&] { return time.count && garbage.count; });
    pumpUntil(now_ + 100);  // nothing more comes
    ASSERT_EQ(time.count, 1);
    EXPECT_EQ(time.result.kind, WebResult::Kind::Reply);
    EXPECT_EQ(time.result.status, 200);
    EXPECT_EQ(time.result.body, "1700000000\n");
    ASSERT_EQ(garbage.count, 1);
    EXPECT_EQ(garbage.result.kind, WebResult::Kind::Reply);  // judging the body is the game's part
    EXPECT_EQ(garbage.result.body.size(), 26u);
}

TEST_F(CurlWebTest, EachBadServerIsOneFailureBeforeTheTimeOut) {
    Listener closed(false);
    struct Case {
        const char* what;
        std::string url;
    } cases[] = {
        {"500", good_->url("/500")},
        {"10 MB with a length", good_->url("/big")},
        {"10 MB in chunks", good_->url("/big-chunked")},
        {"a certificate for other.test", otherName_->url("/time")},
        {"a certificate of no trusted CA", untrusted_->url("/time")},
        {"a closed port", "https://127.0.0.1:" + std::to_string(closed.port) + "/time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Heard heard;
        const double sent = now_;
        get(c.url, heard);
        pumpUntil(sent + 3500, [&] { return heard.count > 0; });
        // The extra 50 ms gives a second outcome the chance to show up in the count.
        pumpUntil(now_ + 50);
        ASSERT_EQ(heard.count, 1);
        EXPECT_EQ(heard.result.kind, WebResult::Kind::Failure) << heard.result.reason;
        EXPECT_TRUE(heard.result.body.empty());
        // Ending within 2000 ms shows that the server's fault was noticed, not that the 3000 ms
        // time-out ran.
        EXPECT_LT(heard.atMs - sent, 2000);
    }
    // Covers both oversized replies: at most 65,536 of their 10,485,760 bytes may be kept, with or
    // without a length sent ahead.
    EXPECT_LE(web_->largestBodyKept(), 64u * 1024);
}

TEST_F(CurlWebTest, APlainHttpAddressFailsWithoutAConnection) {
    // Listens without accepting, so an attempted connection would stay queued for the check at the
    // end.
    Listener listener(true);
    Heard heard;
    get("http://127.0.0.1:" + std::to_string(listener.port) + "/time", heard);
    pumpUntil(500, [&] { return heard.count > 0; });
    ASSERT_EQ(heard.count, 1);
    EXPECT_EQ(heard.result.kind, WebResult::Kind::Failure);
    EXPECT_FALSE(listener.connectionPending());
}

TEST_F(CurlWebTest, AHeldReplyTimesOutAt3000MsAndIsNeverDelivered) {
    Heard heard;
    get(good_->url("/held"), heard);
    pumpUntil(3600, [&] { return heard.count > 0; });
    pumpUntil(now_ + 300);
    ASSERT_EQ(heard.count, 1);
    EXPECT_EQ(heard.result.kind, WebResult::Kind::TimedOut);
    EXPECT_GE(heard.atMs, 3000);
    // The upper bound allows 200 ms for the pump's turns. Pumping ends before /held gives up its 5
    // second wait.
    EXPECT_LT(heard.atMs, 3200);
    EXPECT_EQ(web_->inFlight(), 0u);
}

TEST_F(CurlWebTest, ACancelInFlightMeansNoOutcome) {
    Heard held, time;
    Web::Token t = get(good_->url("/held"), held);
    get(good_->url("/time"), time);
    // Gives both requests time to get under way before the cancel.
    pumpUntil(100);
    web_->cancel(t);
    // Runs past 3000 ms, when the held request would have timed out, so a count of 0 rules out a
    // time-out as well as a reply.
    pumpUntil(3300);
    EXPECT_EQ(held.count, 0);
    EXPECT_EQ(time.count, 1);  // the other request is untouched
    EXPECT_EQ(web_->inFlight(), 0u);
}

}  // namespace
}  // namespace rt::desktop

#else

// The fixture is not compiled in this branch, so a plain test under the same suite name keeps the
// skip visible in the results.
TEST(CurlWebTest, NeedsTheHttpsTestServer) { HALVANE_SKIP_OUTSIDE_CI("cpp-httplib with OpenSSL is not installed"); }

#endif
