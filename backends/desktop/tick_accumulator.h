// Turns real frame times into fixed 20 ms runtime ticks. After a stall the game catches up by at
// most five ticks in one drawn frame and lets the rest of the lost time go, so a long pause never
// turns into a burst of fast-forward.
#pragma once

#include <cstdint>

namespace rt::desktop {

class TickAccumulator {
public:
    static constexpr int64_t kTickMicros = 20'000;
    static constexpr int kMaxTicksPerFrame = 5;

    // Adds one frame's real duration; returns how many ticks to run before drawing it.
    int advance(int64_t elapsedMicros);
    void reset() { pendingMicros_ = 0; }
    int64_t pendingMicros() const { return pendingMicros_; }

private:
    int64_t pendingMicros_ = 0;
};

}  // namespace rt::desktop
