// The scheduler's queue: one heap entry per live timer, cancelled ones skipped when they surface.
#include "runtime/time/scheduler.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/errors.h"

namespace rt {

struct Scheduler::Job {
    Callback fn;
    double armTime = 0;
    double step = 1;
    bool repeat = false;
    int64_t fired = 0;
    int32_t id = 0;  // 0: owned, outside the id sequence
    bool done = false;
    Scheduler* owner = nullptr;

    double nextDue() const { return armTime + static_cast<double>(fired + 1) * step; }
};

namespace {
// std::*_heap keeps the largest on top; "larger" here means due later.
constexpr auto later = [](const auto& a, const auto& b) {
    return a.due > b.due || (a.due == b.due && a.seq > b.seq);
};

double clampDelay(double ms) { return ms >= 1 ? ms : 1; }  // NaN fails the test too
}  // namespace

void Scheduler::Handle::cancel() {
    if (auto job = job_.lock(); job && !job->done && job->owner) job->owner->cancel(*job);
}

bool Scheduler::Handle::active() const {
    auto job = job_.lock();
    return job && !job->done;
}

Scheduler::~Scheduler() {
    for (Entry& e : heap_) {
        e.job->done = true;
        e.job->owner = nullptr;
    }
    ids_.clear();
    // Callbacks are destroyed after the queue is emptied, in case one's captures touch the scheduler.
    auto doomed = std::move(heap_);
    heap_.clear();
}

std::shared_ptr<Scheduler::Job> Scheduler::arm(Callback fn, double delayMs, bool repeat, int32_t id) {
    auto job = std::make_shared<Job>();
    job->fn = std::move(fn);
    job->armTime = now_;
    job->step = clampDelay(delayMs);
    job->repeat = repeat;
    job->id = id;
    job->owner = this;
    ++live_;
    push(job);
    if (id != 0) ids_.emplace(id, job);
    return job;
}

void Scheduler::push(const std::shared_ptr<Job>& job) {
    heap_.push_back({job->nextDue(), seq_++, job});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

int32_t Scheduler::setTimeout(Callback fn, double delayMs) {
    arm(std::move(fn), delayMs, false, ++lastId_);
    return lastId_;
}

int32_t Scheduler::setInterval(Callback fn, double periodMs) {
    arm(std::move(fn), periodMs, true, ++lastId_);
    return lastId_;
}

Scheduler::Handle Scheduler::after(double delayMs, Callback fn) {
    return Handle(arm(std::move(fn), delayMs, false, 0));
}

Scheduler::Handle Scheduler::every(double periodMs, Callback fn) {
    return Handle(arm(std::move(fn), periodMs, true, 0));
}

void Scheduler::clear(int32_t id) {
    auto it = ids_.find(id);
    if (it != ids_.end()) cancel(*it->second);
}

void Scheduler::cancel(Job& job) {
    if (job.done) return;
    job.done = true;
    --live_;
    ++stale_;  // a live job always has exactly one entry in the heap
    if (job.id != 0) ids_.erase(job.id);
    if (stale_ > 64 && stale_ > heap_.size() / 2) dropStale();
}

void Scheduler::dropStale() {
    auto live = [](const Entry& e) { return !e.job->done; };
    auto dead = std::stable_partition(heap_.begin(), heap_.end(), live);
    // Moved out first: a callback's captures may touch the scheduler as they are destroyed.
    std::vector<Entry> doomed(std::make_move_iterator(dead), std::make_move_iterator(heap_.end()));
    heap_.erase(dead, heap_.end());
    std::make_heap(heap_.begin(), heap_.end(), later);
    stale_ = 0;
}

void Scheduler::advanceTo(double nowMs) {
    if (advancing_ || !(nowMs >= now_) || !std::isfinite(nowMs)) return;
    advancing_ = true;
    while (!heap_.empty() && heap_.front().due <= nowMs) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        Entry e = std::move(heap_.back());
        heap_.pop_back();
        if (e.job->done) {
            --stale_;
            continue;
        }
        Job& job = *e.job;  // e keeps it alive even if the callback clears it
        now_ = e.due;
        if (job.repeat) {
            ++job.fired;
            push(e.job);
        } else {
            job.done = true;
            --live_;
            if (job.id != 0) ids_.erase(job.id);
        }
        if (job.fn) guarded("timer", job.fn);
    }
    now_ = nowMs;
    advancing_ = false;
}

}  // namespace rt
