// How the game reads the time and weekday services' answers and the device clock. An answer that
// is not exactly what the service promises is no answer: the caller falls back as on a failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace shell {

// Unix seconds as the time service sends them: ASCII digits only, blanks and line breaks around
// them allowed, at most 15 digits (exact in a real). "1.7e9", "-5", "" and "abc" are none.
std::optional<double> readServerSeconds(std::string_view body);

// A weekday, 0 = Sunday to 6 = Saturday, written the same way. "9" and "3.0" are none.
std::optional<int32_t> readServerWeekday(std::string_view body);

// The device clock in whole seconds, to the nearest one.
double secondsFromClockMs(int64_t clockMs);

}  // namespace shell
