#pragma once
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analyze/analysis.h"
#include "common/console/screen.h"
#include "common/data/game_record.h"

namespace nmx::analyze {

// The three heading rows of the repeats and series section, with their columns on the chart; the
// explanation pages show them in the same places.
struct HeadingRow {
  int row;
  int col;
  std::string_view text;
};
extern const HeadingRow kRepeatSeriesHeadings[3];
// The headings of the ranges, the fractions and the sums.
extern const std::string_view kRangeHeading;
extern const std::string_view kFractionHeading;
extern const std::string_view kSumHeading;

// The ANALYSIS OF PAST DRAWINGS chart without figures: title, frame, labels and the game's name.
void draw_chart(Screen& s, const GameRecord& game);

// The figures of one chart, shown after each drawing: the counts, the drawing's numbers, the
// repeat lists that changed, the sums and the six suggestions. A figure that did not change since
// the drawing before is not written again, so that a long history runs fast.
class ChartFigures {
 public:
  explicit ChartFigures(const GameRecord& game);
  void show(Screen& s, const Analysis& a, std::span<const int> drawing);

 private:
  static constexpr Count kNotShown = std::numeric_limits<Count>::min();
  static int index(int row, int col) { return (row - 1) * Screen::kCols + (col - 1); }
  // A count in plain number form in the `width` cells from col, which are blanked first when
  // `blank` is set (a figure that may shrink).
  void count(Screen& s, int row, int col, int width, Count v, bool blank = false);
  // The `width` cells from col blanked, then the text.
  void text(Screen& s, int row, int col, int width, std::string_view t);
  void numbers_line(Screen& s, std::span<const int> drawing);

  GameRecord game_;
  std::vector<Count> shown_counts_;
  std::vector<std::string> shown_texts_;
};

}  // namespace nmx::analyze
