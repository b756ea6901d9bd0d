// The one virtual clock of the runtime and every timer on it: the scripts' timeouts and intervals
// (cleared by id, swept by the game), and owned one-shots outside the id sequence. The tick runs it
// first, 20 ms at a time; nothing here reads a real clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rt {

class Scheduler {
    struct Job;

public:
    using Callback = std::function<void()>;

    // An owned timer outside the id sequence: the id sweep never reaches it, only its owner cancels
    // it. Copies refer to the same timer. A one-shot stops being active when it starts running.
    class Handle {
    public:
        Handle() = default;
        // No-op once it ran, was cancelled, or its scheduler is gone.
        void cancel();
        bool active() const;

    private:
        friend class Scheduler;
        explicit Handle(std::weak_ptr<Job> job) : job_(std::move(job)) {}
        std::weak_ptr<Job> job_;
    };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Milliseconds on the virtual clock; inside a callback, the due time of the timer running.
    double now() const { return now_; }

    // Timeouts and intervals share one id sequence, 1, 2, 3 ... Delays under 1 ms (and NaN) count
    // as 1 ms. The k-th firing of an interval is due at armTime + k * period, so it never drifts.
    int32_t setTimeout(Callback fn, double delayMs);
    int32_t setInterval(Callback fn, double periodMs);
    // Stops a timeout or interval; an unknown or finished id is a no-op. Safe inside its own callback.
    void clear(int32_t id);
    // The newest id handed out, 0 before any.
    int32_t lastId() const { return lastId_; }

    // An owned one-shot (request time-outs, a screen's delayed step).
    Handle after(double delayMs, Callback fn);
    // An owned repeating timer on its own grid from now (what Timer is built on).
    Handle every(double periodMs, Callback fn);

    // Runs every timer due at or before nowMs in order of (due time, arming order), including those
    // armed by callbacks that fall due inside the window; then now() == nowMs. The clock never goes
    // back: an earlier nowMs (or NaN, or infinity) runs nothing. A call from inside a callback is ignored.
    // An interval's next firing is armed as it fires, before its callback runs. Every callback runs
    // guarded: an exception ends that callback, is reported, and the rest still run.
    void advanceTo(double nowMs);
    void advanceBy(double ms) { advanceTo(now_ + ms); }

    // Timers still to fire: timeouts, intervals, handles and running Timers.
    size_t pendingCount() const { return live_; }

private:
    struct Entry {
        double due;
        uint64_t seq;
        std::shared_ptr<Job> job;
    };

    std::shared_ptr<Job> arm(Callback fn, double delayMs, bool repeat, int32_t id);
    void push(const std::shared_ptr<Job>& job);
    void cancel(Job& job);
    void dropStale();

    // Min-heap on (due, seq). Cancelled timers stay in it until popped or compacted (lazy removal),
    // so clear() is O(1) and callbacks may clear anything, even timers due in the same window.
    std::vector<Entry> heap_;
    std::unordered_map<int32_t, std::shared_ptr<Job>> ids_;
    double now_ = 0;
    uint64_t seq_ = 0;
    int32_t lastId_ = 0;
    size_t live_ = 0;
    size_t stale_ = 0;
    bool advancing_ = false;
};

}  // namespace rt
