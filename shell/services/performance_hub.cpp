// The stop-watches of the screen set-ups. With the limit at 0 every finish of 1 ms or more is an
// alert; a set-up that takes no measurable time leaves no trace.
#include "shell/services/performance_hub.h"

#include <limits>

namespace shell {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

LatencyChecker::LatencyChecker(std::string ID, double alert_limit, std::function<double()> clockMs)
    : id(std::move(ID)), processTime(kNaN), latency_alert_limit(alert_limit), clock_(std::move(clockMs)) {}

void LatencyChecker::setStartTime() { startTime_ = clock_(); }

void LatencyChecker::finishLatencyCheck() {
    endTime_ = clock_();
    processTime = endTime_ - startTime_;
}

PerformanceHub::PerformanceHub(std::function<double()> clockMs) : clock_(std::move(clockMs)) {}

LatencyChecker* PerformanceHub::find(const std::string& id) const {
    for (auto& w : latency_checker_array)
        if (w->id == id) return w.get();
    return nullptr;
}

void PerformanceHub::startLatencyCheck(const std::string& id) {
    LatencyChecker* w = find(id);
    if (!w) {
        latency_checker_array.push_back(std::make_shared<LatencyChecker>(id, latency_alert_limit, clock_));
        w = latency_checker_array.back().get();
    }
    w->setStartTime();
}

void PerformanceHub::finishLatencyCheck(const std::string& id) {
    LatencyChecker* w = find(id);
    if (!w) return;
    w->finishLatencyCheck();
    if (w->processTime > w->latency_alert_limit) {
        // The watch's own alert is never sent; only the hub tells, and then logs.
        LatencyRecord record{w->id, w->processTime};
        dispatchEvent(EVENT_ALERT_LATENCY);
        latency_log.push_back(std::move(record));
    }
}

double PerformanceHub::getProcessTime(const std::string& id) const {
    LatencyChecker* w = find(id);
    return w ? w->processTime : kNaN;
}

}  // namespace shell
