#pragma once
#include <span>
#include <string_view>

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

// The figures after a drawing: the counts, the drawing's numbers, the repeat lists that changed,
// the sums and the six suggestions.
void show_figures(Screen& s, const GameRecord& game, const Analysis& a,
                  std::span<const int> drawing);

}  // namespace nmx::analyze
