// Calendar arithmetic on the device's local dates: the days between two dates, as a count from
// 1970-01-01.
#pragma once

#include <cstdint>

namespace shell {

// Days from 1970-01-01 to a calendar date (proleptic Gregorian); negative before it.
int64_t daysFromCivil(int64_t y, int m, int d);

}  // namespace shell
