// The store under SIGKILL on a real disk: the test program runs itself again as a child that saves
// in a loop, kills it at random moments and checks that every load finds a whole game. Its main()
// lives here, in place of GoogleTest's, so that the program can be that child.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include "runtime/save/posix_file_system.h"
#include "runtime/save/save_file.h"
#include "store_test_support.h"

extern char** environ;

namespace rt {
namespace {

constexpr std::string_view kChildFlag = "--store-kill-child";
constexpr int kRounds = 200;
constexpr int kMaxDelayMicroseconds = 3000;
constexpr int kStartTimeoutMs = 20000;

std::int32_t moneyOf(const Record& keys) {
    auto it = keys.find("money");
    return it != keys.end() && it->second.isInt() ? it->second.asInt() : 0;
}

// The child: loads (or starts the game), then saves for ever. It ends when killed, when a save
// fails, or when the parent is gone and the pipe breaks.
int runSavingChild(const char* folder, int reportFd) {
    DiagLog::setSink([](std::string_view) {});
    PosixFileSystem fs;
    SaveFile store(fs, folder, "HLV_1", [] { return std::int64_t{0}; });
    Record keys = store.load().value_or(store_test::gameKeys(0));
    std::int32_t counter = moneyOf(keys);
    for (int i = 0; i < 1000000; ++i) {
        keys["money"] = ++counter;
        if (!store.save(keys)) return 3;
        ssize_t n;
        do {
            n = ::write(reportFd, &counter, sizeof counter);
        } while (n < 0 && errno == EINTR);
        if (n != static_cast<ssize_t>(sizeof counter)) return 4;
    }
    return 0;
}

// The counters the child has told so far, read from the pipe.
class Reports {
public:
    explicit Reports(int fd) : fd_(fd) {}
    ~Reports() { ::close(fd_); }

    // Waits (at most timeoutMs) until at least one report has come; false on a timeout or when the
    // child is gone without one.
    bool waitForFirst(int timeoutMs) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!last_) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            int r = ::poll(&p, 1, static_cast<int>(left.count()));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            if (!readSome()) return last_.has_value();
        }
        return true;
    }
    // Reads what is left once the child is dead: every writer is closed, so this ends.
    void drain() {
        while (readSome()) {
        }
    }
    std::optional<std::int32_t> last() const { return last_; }

private:
    // False at the end of the pipe.
    bool readSome() {
        char buffer[256];
        ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) return true;
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<std::size_t>(n));
        while (pending_.size() >= sizeof(std::int32_t)) {
            std::int32_t v;
            std::memcpy(&v, pending_.data(), sizeof v);
            last_ = v;
            pending_.erase(0, sizeof v);
        }
        return true;
    }

    int fd_;
    std::string pending_;
    std::optional<std::int32_t> last_;
};

// Each child saves with a rising counter in "money" and tells the parent after each save; after
// the kill, the game on disk holds the last counter told or, when the kill fell between a save's
// last rename and the telling, the one after.
TEST(StoreKillTest, EveryLoadAfterASigkillFindsAWholeGame) {
    store_test::TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    store_test::LogCapture log;
    PosixFileSystem fs;
    std::mt19937 rng(1107);
    std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
    std::optional<std::int32_t> told;  // the last counter any child told

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        Reports reports(fds[0]);
        ASSERT_EQ(::fcntl(fds[1], F_SETFD, 0), 0);  // the child's end survives the exec
        std::string program = "/proc/self/exe", flag(kChildFlag), folder = dir.path(), fd = std::to_string(fds[1]);
        char* argv[] = {program.data(), flag.data(), folder.data(), fd.data(), nullptr};
        pid_t pid = 0;
        int spawned = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
        ::close(fds[1]);
        ASSERT_EQ(spawned, 0) << std::strerror(spawned);

        bool started = reports.waitForFirst(kStartTimeoutMs);
        // Real time on purpose: the delay places the kill somewhere inside the child's saves.
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        reports.drain();
        ASSERT_TRUE(started) << "the child told no save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
        if (reports.last()) told = reports.last();

        SaveFile store(fs, dir.path(), "HLV_1", [] { return std::int64_t{0}; });
        std::optional<Record> keys = store.load();
        ASSERT_TRUE(keys) << recoveryName(store.recovery());
        std::int32_t counter = moneyOf(*keys);
        ASSERT_TRUE(counter == *told || counter == *told + 1) << counter << " after " << *told << " was told";
        Record expected = store_test::gameKeys(0);
        expected["money"] = counter;
        ASSERT_EQ(*keys, expected);
        ASSERT_TRUE(store.setAsideFiles().empty());
        told = counter;
    }
}

}  // namespace
}  // namespace rt

int main(int argc, char** argv) {
    if (argc == 4 && argv[1] == rt::kChildFlag) return rt::runSavingChild(argv[2], std::atoi(argv[3]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
