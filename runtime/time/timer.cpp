// The repeating timer object, on top of the scheduler's owned repeating handle.
#include "runtime/time/timer.h"

namespace rt {

Timer::Timer(Scheduler& scheduler, double delayMs, int repeatCount)
    : scheduler_(scheduler), delay_(delayMs), repeatCount_(repeatCount < 0 ? 0 : repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (running()) return;
    if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
    handle_ = scheduler_.every(delay_, [this] { fire(); });
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::fire() {
    ++count_;
    if (repeatCount_ > 0 && count_ >= repeatCount_) stop();
    // A copy: the listener may replace itself or destroy this timer; nothing here is touched after.
    auto fn = listener_;
    if (fn) fn();
}

}  // namespace rt
