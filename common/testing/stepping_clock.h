#pragma once
// Test support: a clock whose time of day moves on by a step at every reading, over midnight to
// 0, so that a program waiting for the time to pass can be run. A wait that would never end fails
// the test once the clock was read `limit` times.
#include <cmath>
#include <functional>
#include <stdexcept>

#include "common/clock.h"

namespace nmx::testing {

class SteppingClock : public Clock {
 public:
  SteppingClock(double start, double step, int limit = 1000)
      : now_(start), step_(step), limit_(limit) {}

  float seconds_since_midnight() override {
    if (readings_++ >= limit_) throw std::runtime_error("the clock was read too often");
    if (on_reading) on_reading();
    const double shown = now_;
    now_ = std::fmod(now_ + step_, 86400.0);
    return static_cast<float>(shown);
  }
  int readings() const { return readings_; }
  // Called at every reading, before the time moves on: a test looks at the screen there.
  std::function<void()> on_reading;
  // The time the next reading shows.
  double now() const { return now_; }

 private:
  double now_;
  double step_;
  int limit_;
  int readings_ = 0;
};

}  // namespace nmx::testing
