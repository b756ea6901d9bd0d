// A repeating timer object without an id, such as the game's 1-second clock: it fires on its own
// fixed grid from each start, counts its firings, and the id sweep never reaches it.
#pragma once

#include <functional>

#include "runtime/time/scheduler.h"

namespace rt {

class Timer {
public:
    // repeatCount 0 runs until stopped; otherwise the timer stops itself after that many firings.
    // The scheduler must outlive the timer.
    Timer(Scheduler& scheduler, double delayMs, int repeatCount = 0);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();  // stops

    // Called at every firing, after currentCount() has moved on (and after the timer stopped
    // itself, on the last one of a counted run). It may stop, reset or even destroy the timer.
    void setListener(std::function<void()> fn) { listener_ = std::move(fn); }

    // Starts from now, if not running. A counted run that already ended starts again from 0.
    void start();
    // Stops, keeping the count.
    void stop() { handle_.cancel(); }
    // Stops and sets the count back to 0.
    void reset();

    bool running() const { return handle_.active(); }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    int repeatCount() const { return repeatCount_; }

private:
    void fire();

    Scheduler& scheduler_;
    double delay_;
    int repeatCount_;
    int count_ = 0;
    std::function<void()> listener_;
    Scheduler::Handle handle_;
};

}  // namespace rt
