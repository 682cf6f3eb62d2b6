#pragma once
#include "common/clock.h"

namespace nmx {

// The current seed taken from the time of day: T, the clock's single widened to a double.
double seed_from_clock(Clock& clock);

// The value a generator seeded from the clock receives for a time of day T:
// T - 32768 x INT(T / 32768), in single precision.
float reduced_seed(double t);

}  // namespace nmx
