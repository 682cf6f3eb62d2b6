#include "wheel/subsets.h"

namespace nmx::wheel {

std::vector<int> places_of(Mask m) {
  std::vector<int> out;
  for (; m; m &= m - 1) out.push_back(std::countr_zero(m));
  return out;
}

Mask subset_of_rank(std::uint64_t rank, int k) {
  Mask m = 0;
  for (int i = k; i >= 1; --i) {
    int p = i - 1;
    while (choose(p + 1, i) <= rank) ++p;
    rank -= choose(p, i);
    m |= bit(p);
  }
  return m;
}

}  // namespace nmx::wheel
