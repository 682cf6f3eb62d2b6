#pragma once
#include "common/clock.h"
#include "common/random.h"

namespace nmx {

// Seeds the generator from the time of day: the generator receives T modulo 32768 as a single,
// and T itself, the clock's single widened to a double, is returned as the current seed.
double seed_from_clock(Clock& clock, Random& random);

// The generator value for a time of day T: T - 32768 x INT(T / 32768), in single precision.
float reduced_seed(double t);

}  // namespace nmx
