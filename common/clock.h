#pragma once

namespace nmx {

// The time of day in seconds since midnight, with its fraction, as a single.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual float seconds_since_midnight() = 0;
};

// The machine's local time.
class SystemClock : public Clock {
 public:
  float seconds_since_midnight() override;
};

// A clock that shows the time a test sets.
class FixedClock : public Clock {
 public:
  explicit FixedClock(float seconds) : seconds_(seconds) {}
  void set(float seconds) { seconds_ = seconds; }
  float seconds_since_midnight() override { return seconds_; }

 private:
  float seconds_;
};

}  // namespace nmx
