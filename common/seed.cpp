#include "common/seed.h"

#include <cmath>

namespace nmx {

float reduced_seed(double t) {
  return static_cast<float>(t - 32768.0 * std::floor(t / 32768.0));
}

double seed_from_clock(Clock& clock) {
  return clock.seconds_since_midnight();
}

}  // namespace nmx
