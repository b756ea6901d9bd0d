// The headless animation loader: the real file reader on the source tree's game folder, with what a
// test or script asks for on top: every load late by a delay, or failing as an unreadable file
// would. Every path asked is recorded.
#pragma once

#include <string>
#include <vector>

#include "runtime/library/file_animations.h"

namespace rt {

class FakeAnimations : public FileAnimations {
public:
    explicit FakeAnimations(std::string gameFolder) : FileAnimations(std::move(gameFolder)) {}

    // Standing until changed, for loads asked from then on: answered `ms` later on the runtime's
    // clock; failing (after the delay) without reading the file.
    void setDelay(double ms) { delayMs_ = ms; }
    void setFailing(bool failing) { failing_ = failing; }
    // Back to the plain reader: no delay, no failure.
    void reset() {
        delayMs_ = 0;
        failing_ = false;
    }
    const std::vector<std::string>& requests() const { return requests_; }

    static constexpr const char* kForcedFailure = "the load was made to fail";

protected:
    Plan plan(const std::string& path) override;

private:
    double delayMs_ = 0;
    bool failing_ = false;
    std::vector<std::string> requests_;
};

}  // namespace rt
