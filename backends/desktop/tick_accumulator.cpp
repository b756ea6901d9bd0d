// The catch-up rule of the fixed step. Whole microseconds, so frame times add up without drift.
#include "backends/desktop/tick_accumulator.h"

#include <algorithm>

namespace rt::desktop {

int TickAccumulator::advance(int64_t elapsedMicros) {
    // Anything past the catch-up limit is dropped anyway; capping first keeps the sum from overflowing.
    if (elapsedMicros > 0) pendingMicros_ += std::min(elapsedMicros, kTickMicros * (kMaxTicksPerFrame + 1));
    int64_t ticks = pendingMicros_ / kTickMicros;
    if (ticks > kMaxTicksPerFrame) {
        pendingMicros_ = 0;
        return kMaxTicksPerFrame;
    }
    pendingMicros_ -= ticks * kTickMicros;
    return static_cast<int>(ticks);
}

}  // namespace rt::desktop
