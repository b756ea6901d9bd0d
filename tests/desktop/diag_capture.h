// Collects the diagnostic log for the length of a test, so a test can check what was logged (and
// how often).
#pragma once

#include <string>
#include <vector>

#include "runtime/core/errors.h"

namespace rt::desktop {

class DiagCapture {
public:
    DiagCapture() {
        previous_ = DiagLog::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~DiagCapture() { DiagLog::setSink(std::move(previous_)); }
    DiagCapture(const DiagCapture&) = delete;
    DiagCapture& operator=(const DiagCapture&) = delete;

    size_t count(std::string_view needle) const {
        size_t n = 0;
        for (const auto& l : lines) n += l.find(needle) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;

private:
    DiagLog::Sink previous_;
};

}  // namespace rt::desktop
