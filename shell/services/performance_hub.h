// Named stop-watches that time the set-up work of the screens in milliseconds, with an alert and a
// log record for every measurement above the limit. Nothing in the game listens or reads the log:
// it is there for engineers looking at a run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/services/string_events.h"

namespace shell {

// One watch. Stamps come from the hub's clock (milliseconds since 1970).
class LatencyChecker : public StringEvents {
public:
    static constexpr const char* EVENT_ALERT_LATENCY = "LATENCY";

    LatencyChecker(std::string ID, double alert_limit, std::function<double()> clockMs);

    void setStartTime();
    void finishLatencyCheck();

    const std::string id;
    double processTime;  // NaN until the first finish
    double latency_alert_limit;

private:
    std::function<double()> clock_;
    double startTime_ = 0;
    double endTime_ = 0;
};

struct LatencyRecord {
    std::string id;
    double time = 0;
};

class PerformanceHub : public StringEvents {
public:
    static constexpr const char* EVENT_ALERT_LATENCY = "LATENCY";

    // The clock is injected so that tests (and the headless runs) time on the virtual clock.
    explicit PerformanceHub(std::function<double()> clockMs);

    // Makes the watch on its first start; a later start forgets the earlier one.
    void startLatencyCheck(const std::string& id);
    // Ignored for an id never started. A second finish measures again from the same start.
    void finishLatencyCheck(const std::string& id);
    // NaN for an unknown id, or one started but never finished.
    double getProcessTime(const std::string& id) const;
    const std::vector<LatencyRecord>& getLatencyLog() const { return latency_log; }

    double latency_alert_limit = 0;
    std::vector<std::shared_ptr<LatencyChecker>> latency_checker_array;
    std::vector<LatencyRecord> latency_log;

private:
    LatencyChecker* find(const std::string& id) const;
    std::function<double()> clock_;
};

}  // namespace shell
