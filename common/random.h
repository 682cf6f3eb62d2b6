#pragma once
#include <cstdint>

namespace nmx {

// Where a program's chance comes from: fractions f with 0 <= f < 1. Algorithms take it by
// reference, so a test can drive their dice with chosen values.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A fraction f with 0 <= f < 1.
  virtual double fraction() = 0;
  // A whole number from a to b: a + INT(f x (b - a + 1)).
  virtual int between(int a, int b);
};

// A deterministic pseudo-random generator seeded with a real value. The seed's value, widened to a
// double, is the state's origin: its IEEE-754 bits pass through SplitMix64 into a xoshiro256**
// state, so the same seed gives the same series on every machine. Each program owns its own,
// seeded from what it reads (the seed of CHAIN.DAT, or the clock).
class Random : public RandomSource {
 public:
  Random() { seed(0); }
  explicit Random(double seed_value) { seed(seed_value); }
  void seed(double value);
  double fraction() override;

 private:
  std::uint64_t next();
  std::uint64_t s_[4] = {};
};

}  // namespace nmx
