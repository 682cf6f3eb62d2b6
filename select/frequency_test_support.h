#pragma once
// Test support: a history the frequency tests share.
#include <vector>

#include "common/data/numbers_drawn_file.h"

namespace nmx::select::testing {

// Ten drawings of a 6 of 49 game: 17 four times; 1, 2, 4, 5, 6, 7 three times; 3, 8, 12 and 24
// to 29 twice; 9 to 11 (as Bonus Numbers), 20 to 23 and 30 to 45 once; 13 to 16, 18, 19 and
// 46 to 49 never.
inline std::vector<DrawnNumbers> ten_drawings() {
  return {{{3, 8, 12, 17, 20, 30}, 0},   {{3, 8, 12, 17, 21, 31}, 0},
          {{17, 22, 32, 40, 41, 42}, 0}, {{17, 23, 33, 43, 44, 45}, 0},
          {{24, 25, 26, 27, 28, 29}, 0}, {{24, 25, 26, 27, 28, 29}, 0},
          {{34, 35, 36, 37, 38, 39}, 0}, {{1, 2, 4, 5, 6, 7}, 9},
          {{1, 2, 4, 5, 6, 7}, 10},      {{1, 2, 4, 5, 6, 7}, 11}};
}

}  // namespace nmx::select::testing
