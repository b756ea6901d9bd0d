// The game's one source of chance: seeded, so the same seed gives the same run, with draws that a
// test can force. Also a standard uniform random bit generator, for std::shuffle.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace rt {

class Random {
public:
    using result_type = uint64_t;

    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    void reseed(uint64_t seed) { engine_.seed(seed); forced_.clear(); }
    // The next draws of next() return these, in order, before the engine is used again.
    void force(std::initializer_list<double> draws) { forced_.insert(forced_.end(), draws); }
    void force(double draw) { forced_.push_back(draw); }
    size_t forcedLeft() const { return forced_.size(); }

    // A draw in [0, 1).
    double next() {
        if (!forced_.empty()) {
            double d = forced_.front();
            forced_.pop_front();
            return d;
        }
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    // A whole number in [0, n), from one draw; 0 when n <= 0.
    int32_t below(int32_t n) {
        if (n <= 0) return 0;
        auto v = static_cast<int32_t>(next() * n);
        return v >= n ? n - 1 : v;
    }

    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }
    result_type operator()() { return engine_(); }

private:
    std::mt19937_64 engine_;
    std::deque<double> forced_;
};

}  // namespace rt
