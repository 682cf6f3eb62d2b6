#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/random.h"

namespace nmx::sample {

// A Lotto drawing: six distinct numbers from 1 to 60, ascending, and a Bonus Number that differs
// from all six.
struct LottoDrawing {
  std::array<int, 6> numbers{};
  int bonus = 0;
};

LottoDrawing draw_lotto(RandomSource& random);
// Twenty distinct numbers from 1 to 80, ascending.
std::array<int, 20> draw_keno(RandomSource& random);
// Four digits from 1 to 9 drawn independently: repeats happen.
std::array<int, 4> draw_one_number(RandomSource& random);

// The plain exchange sort of the drawings: neighbours are compared from the first pair on and,
// after every exchange, the comparing starts again at the first pair.
void exchange_sort(int* first, int* last);

// A number as the drawings show it: one extra blank below 10, so that the columns line up, then
// the plain number form (" 7 " becomes "  7 ").
std::string drawn_number(int n);

}  // namespace nmx::sample
