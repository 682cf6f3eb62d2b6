#include "status/status_frames.h"

#include <string>

#include "common/ui/screen_conventions.h"

namespace nmx::status {

using namespace ui::colour;

void column_dividers(Screen& s, int top, int bottom, std::initializer_list<int> divider_rows,
                     std::initializer_list<int> columns) {
  s.colour(kBlue, kBlack);
  for (int col : columns) {
    for (int row = top; row <= bottom; ++row) {
      unsigned char ch = ui::box::kVertical;
      if (row == top) ch = ui::box::kTopT;
      if (row == bottom) ch = ui::box::kBottomT;
      for (int divider : divider_rows)
        if (row == divider) ch = ui::box::kCross;
      s.locate(row, col);
      s.print(std::string(1, static_cast<char>(ch)));
    }
  }
}

void blank_cells(Screen& s, int row, std::initializer_list<Blanks> cells) {
  s.colour(kGreen, kBlack);
  for (const Blanks& b : cells) {
    s.locate(row, b.col);
    s.print(std::string(b.count, ' '));
  }
}

}  // namespace nmx::status
