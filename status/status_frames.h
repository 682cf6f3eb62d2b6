#pragma once
#include <initializer_list>

#include "common/console/screen.h"

namespace nmx::status {

// Column dividers of a framed chart, in blue: at each column a downward junction on the top row,
// vertical lines down to the bottom row, crossings on the divider rows and an upward junction on
// the bottom row.
void column_dividers(Screen& s, int top, int bottom, std::initializer_list<int> divider_rows,
                     std::initializer_list<int> columns);

// The blank cells of a chart row: `count` blanks from each column, in green on black.
struct Blanks {
  int col;
  int count;
};
void blank_cells(Screen& s, int row, std::initializer_list<Blanks> cells);

}  // namespace nmx::status
