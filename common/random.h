#pragma once
#include <cstdint>

namespace nmx {

// A deterministic pseudo-random generator seeded with a real value. The seed's value, widened to a
// double, is the state's origin: its IEEE-754 bits pass through SplitMix64 into a xoshiro256**
// state, so the same seed gives the same series on every machine.
class Random {
 public:
  Random() { seed(0); }
  void seed(double value);
  // The value the generator was last seeded with.
  double seeded_with() const { return seeded_with_; }
  // A fraction f with 0 <= f < 1.
  double fraction();
  // A whole number from a to b: a + INT(f x (b - a + 1)).
  int between(int a, int b);

 private:
  std::uint64_t next();
  std::uint64_t s_[4] = {};
  double seeded_with_ = 0;
};

}  // namespace nmx
