// The test programs' main: the game's trace (the diagnostic log) of each test is held back and shown
// only when that test fails, so a green run prints its summary and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/errors.h"

namespace {

class HeldTrace : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        lines_.clear();
        previous_ = rt::DiagLog::setSink([this](std::string_view line) { lines_.emplace_back(line); });
    }

    void OnTestEnd(const testing::TestInfo& info) override {
        rt::DiagLog::setSink(std::move(previous_));
        previous_ = nullptr;
        if (info.result() && info.result()->Failed() && !lines_.empty()) {
            std::printf("--- trace of %s.%s (%zu lines)\n", info.test_suite_name(), info.name(), lines_.size());
            for (const std::string& line : lines_) std::printf("%s\n", line.c_str());
            std::printf("--- end of trace\n");
        }
        lines_.clear();
    }

private:
    std::vector<std::string> lines_;
    rt::DiagLog::Sink previous_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new HeldTrace);
    return RUN_ALL_TESTS();
}
