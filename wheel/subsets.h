#pragma once
// Subsets of the places 0..v-1 of a pool (v at most 64) as bit masks, and their ranks among all
// subsets of one size, so that tables over every m-subset are plain arrays.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace nmx::wheel {

using Mask = std::uint64_t;
constexpr int kMaxPool = 64;

constexpr Mask bit(int place) {
  return Mask{1} << place;
}
inline int size_of(Mask m) {
  return std::popcount(m);
}
// The places of a mask, increasing.
std::vector<int> places_of(Mask m);

namespace detail {
// Pascal's triangle up to 64, saturated, built by the compiler: ranks are computed in hot loops.
inline constexpr auto kBinomials = [] {
  std::array<std::array<std::uint64_t, kMaxPool + 1>, kMaxPool + 1> table{};
  constexpr std::uint64_t kMax = ~std::uint64_t{0};
  for (int n = 0; n <= kMaxPool; ++n) {
    table[n][0] = 1;
    for (int k = 1; k <= n; ++k) {
      const std::uint64_t a = table[n - 1][k - 1], b = k <= n - 1 ? table[n - 1][k] : 0;
      table[n][k] = a > kMax - b ? kMax : a + b;
    }
  }
  return table;
}();
}  // namespace detail

// n choose k for n up to 64 (0 when k < 0 or k > n); saturates at UINT64_MAX.
inline std::uint64_t choose(int n, int k) {
  if (n < 0 || k < 0 || k > n || n > kMaxPool) return 0;
  return detail::kBinomials[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// The rank of a k-subset (places increasing) among all k-subsets in colexicographic order:
// sum of choose(place_i, i + 1).
inline std::uint64_t rank_of(Mask m) {
  std::uint64_t r = 0;
  int i = 1;
  while (m) {
    const int p = std::countr_zero(m);
    r += choose(p, i++);
    m &= m - 1;
  }
  return r;
}
// The k-subset of the given rank.
Mask subset_of_rank(std::uint64_t rank, int k);

// Calls f(mask) for every k-subset of `from`.
template <typename F>
void for_each_subset(Mask from, int k, F&& f) {
  int n = size_of(from);
  if (k < 0 || k > n) return;
  std::array<int, kMaxPool> at{};
  int count = 0;
  for (Mask m = from; m; m &= m - 1) at[count++] = std::countr_zero(m);
  if (k == 0) {
    f(Mask{0});
    return;
  }
  std::array<int, kMaxPool> idx{};
  for (int i = 0; i < k; ++i) idx[i] = i;
  for (;;) {
    Mask s = 0;
    for (int i = 0; i < k; ++i) s |= bit(at[idx[i]]);
    f(s);
    int i = k - 1;
    while (i >= 0 && idx[i] == n - k + i) --i;
    if (i < 0) return;
    ++idx[i];
    for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
  }
}

}  // namespace nmx::wheel
