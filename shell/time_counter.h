// The arithmetic the clock and the time away share: counts are whole seconds worked out in 64 bits
// and held at the ends of a 32-bit field rather than wrapped, so no span of time turns negative.
#pragma once

#include <cstdint>
#include <limits>

#include "runtime/core/value.h"

namespace shell {

constexpr int32_t saturateInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// The untyped `energy` and `energyMax` as whole numbers (the save keeps them whole).
inline int64_t wholeBars(const rt::Value& v) { return rt::toInt32(v.toNumber()); }

// Seconds split for the offers' displays: hours, minutes and seconds, each cut toward zero.
struct SplitTime {
    int32_t hours, minutes, seconds;
};
constexpr SplitTime splitSeconds(int32_t s) {
    const int32_t h = s / 3600;
    const int32_t m = s / 60 - h * 60;
    return {h, m, s - h * 3600 - m * 60};
}

}  // namespace shell
