#include "common/random.h"

#include <bit>
#include <cmath>

namespace nmx {

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

int RandomSource::between(int a, int b) {
  return a + static_cast<int>(std::floor(fraction() * (static_cast<double>(b) - a + 1)));
}

void Random::seed(double value) {
  // -0 and +0 are one seed to the user.
  std::uint64_t x = std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
  for (auto& word : s_) word = splitmix64(x);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::fraction() {
  return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

}  // namespace nmx
