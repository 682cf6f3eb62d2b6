#pragma once
// The long histories of the benchmarks: drawings of `numbers` different numbers from 1 to
// `highest`, each sorted, from a fixed seed.
#include <algorithm>
#include <random>
#include <vector>

namespace nmx::bench {

inline std::vector<std::vector<int>> random_drawings(int count, int numbers, int highest) {
  std::mt19937 rng(20261220);
  std::vector<int> pool(highest);
  for (int i = 0; i < highest; ++i) pool[i] = i + 1;
  std::vector<std::vector<int>> drawings;
  drawings.reserve(count);
  for (int d = 0; d < count; ++d) {
    std::shuffle(pool.begin(), pool.end(), rng);
    std::vector<int> drawn(pool.begin(), pool.begin() + numbers);
    std::sort(drawn.begin(), drawn.end());
    drawings.push_back(drawn);
  }
  return drawings;
}

}  // namespace nmx::bench
