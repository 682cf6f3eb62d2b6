#include "analyze/analysis_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/cp437.h"
#include "common/testing/data_test_support.h"
#include "common/testing/scenario.h"

namespace nmx::analyze {
namespace {

using testing::padded_utf8;

std::string row_of(const Screen& s, int r) {
  return cp437_to_utf8(s.row_text(r));
}

GameRecord lotto_with_bonus() {
  return lotto_game().record;
}

TEST(AnalysisChart, LayoutBeforeTheFirstDrawing) {
  // clang-format off
  const char* const kRows[] = {
"                           ANALYSIS OF PAST DRAWINGS ",
"╔═════════════════════════╤══════════════════════════╤═════════════════════════╗",
"║ Game: Lotto 6/49        │Drawings:                 │ #'s Drawn:              ║",
"╠═════════════════════════╧══════════════════════════╧═════════════════════════╣",
"║ Draw (+Bonus):                                                               ║",
"╠═══════╤════════╤════════╤════════╤════════╤════════╤════════╤════════╤═══════╣",
"║ 1/1-9 │2/10-19 │3/20-29 │4/30-39 │5/40-49 │6/50-59 │7/60-69 │8/70-79 │9/80-89║",
"╟───────┼────────┼────────┼────────┼────────┼────────┼────────┼────────┼───────╢",
"║       │        │        │        │        │        │        │        │       ║",
"╠═══════╪════════╪════════╪════════╪════════╪════════╪════════╪════════╪═══════╣",
"║ <1/2  │  1/2>  │  <1/4  │  1/4>  │  Mid   │  <1/3  │  1/3>  │  <2/3  │  2/3> ║",
"╟───────┼────────┼────────┼────────┼────────┼────────┼────────┼────────┼───────╢",
"║       │        │        │        │        │        │        │        │       ║",
"╠═══════╪════════╪════════╪════════╪════════╪════════╪════════╪════════╧═══════╣",
"║ 2 Rep │ 3 Rep  │ 4 Rep  │ 5+ Rep │ 3 Ser  │ 4 Ser  │ 5+ Ser │ Suggested #'s  ║",
"╟───────┼────────┼────────┼────────┼────────┼────────┼────────┼────────────────╢",
"║       │        │        │        │>       │>       │>       │                ║",
"║#      │#       │#       │#       │       <│       <│       <│                ║",
"╠═══════╪════════╪════════╪════════╪════════╪════════╪════════╡                ║",
"║Hi Sum │ Lo Sum │Avg Sum │  Mean  │ Median │ Od Sum │ Ev Sum │                ║",
"╟───────┼────────┼────────┼────────┼────────┼────────┼────────┤                ║",
"║       │        │        │        │        │        │        │                ║",
"╚═══════╧════════╧════════╧════════╧════════╧════════╧════════╧════════════════╝",
"",
""};
  // clang-format on
  Screen s;
  draw_chart(s, lotto_with_bonus());
  for (int r = 1; r <= Screen::kRows; ++r) EXPECT_EQ(row_of(s, r), padded_utf8(kRows[r - 1])) << r;
  const auto colour = [&](int r, int c) { return std::pair{s.at(r, c).fg, s.at(r, c).bg}; };
  EXPECT_EQ(colour(1, 27), (std::pair<std::uint8_t, std::uint8_t>{7, 4}));
  EXPECT_EQ(colour(2, 1), (std::pair<std::uint8_t, std::uint8_t>{1, 0}));
  EXPECT_EQ(colour(18, 9), (std::pair<std::uint8_t, std::uint8_t>{1, 0}));
  EXPECT_EQ(colour(7, 3), (std::pair<std::uint8_t, std::uint8_t>{2, 0}));
  EXPECT_EQ(colour(15, 65), (std::pair<std::uint8_t, std::uint8_t>{2, 0}));
  EXPECT_EQ(colour(3, 9), (std::pair<std::uint8_t, std::uint8_t>{3, 0}));
}

// Row 5 of each kind of game after one drawing; a one-number game of 0 to 9 keeps its Zeros.
TEST(AnalysisChart, NumbersLineOfEachKind) {
  struct Case {
    const char* what;
    GameRecord game;
    std::vector<int> drawing;
    const char* row;
  };
  GameRecord lotto = lotto_with_bonus();
  lotto.bonus_number = 0;
  const Case cases[] = {
      {"lotto",
       lotto,
       {2, 11, 12, 13, 14, 22},
       "║ Draw: 2  11  12  13  14  22                                                  ║"},
      {"lotto with its bonus",
       lotto_with_bonus(),
       {2, 11, 12, 13, 14, 22, 30},
       "║ Draw (+Bonus): 2  11  12  13  14  22  30                                     ║"},
      {"keno",
       keno15_game().record,
       {1, 5, 17, 23, 80},
       "║ Draw: 1 5 17 23 80                                                           ║"},
      {"digits 0 to 9",
       daily4_game().record,
       {0, 1, 2, 3},
       "║ Draw: 0  1  2  3                     Zeros: 1                                ║"},
      {"keno of group size 1",
       keno_one_game().record,
       {4, 4, 6},
       "║ Draw: 4 4 6                                                                  ║"},
  };
  GameRecord wide_keno = keno15_game().record;
  wide_keno.highest = 999;
  std::vector<int> wide;
  for (int n = 101; n <= 120; ++n) wide.push_back(n);
  const Case wide_case = {
      "a line wider than the chart", wide_keno, wide,
      "║ Draw: 101 102 103 104 105 106 107 108 109 110 111 112 113 114 115 116 117    ║"};
  for (const Case& c : {cases[0], cases[1], cases[2], cases[3], cases[4], wide_case}) {
    Screen s;
    draw_chart(s, c.game);
    Analysis a(shape_of(c.game));
    a.add(c.drawing);
    ChartFigures(c.game).show(s, a, c.drawing);
    EXPECT_EQ(row_of(s, 5), padded_utf8(c.row)) << c.what;
  }
}

// Counts too wide for their cell lose the trailing blank, never a divider.
TEST(AnalysisChart, LargeCountsStayInTheirCells) {
  GameRecord game = lotto_with_bonus();
  Screen s;
  draw_chart(s, game);
  Analysis a(shape_of(game));
  const std::vector<int> drawing = {1, 2, 3, 4, 5, 6, 7};
  for (int d = 0; d < 32750; ++d) a.add(drawing);
  ChartFigures(game).show(s, a, drawing);
  EXPECT_EQ(
      row_of(s, 3),
      padded_utf8(
          "║ Game: Lotto 6/49        │Drawings:  32750          │ #'s Drawn:  229250      ║"));
  EXPECT_EQ(
      row_of(s, 9),
      padded_utf8(
          "║ 229250│        │        │        │        │        │        │        │       ║"));
  EXPECT_EQ(
      row_of(s, 17),
      padded_utf8(
          "║ 7     │ 7      │ 7      │ 229222 │>       │>       │> 32750 │ 1 to 9         ║"));
}

// A sum that shrinks replaces the wider one before it whole.
TEST(AnalysisChart, ShrinkingSumsLeaveNothingBehind) {
  GameRecord game = lotto_with_bonus();
  game.drawings = game.winning_numbers = 2;
  game.bonus_number = 0;
  game.highest = 999;
  Screen s;
  draw_chart(s, game);
  Analysis a(shape_of(game));
  ChartFigures figures(game);
  for (const std::vector<int>& drawing : {std::vector<int>{400, 600}, std::vector<int>{2, 3}}) {
    a.add(drawing);
    figures.show(s, a, drawing);
  }
  EXPECT_EQ(
      row_of(s, 22),
      padded_utf8(
          "║ 1000  │ 5      │ 503    │ 503    │        │ 1      │ 1      │                ║"));
}

}  // namespace
}  // namespace nmx::analyze
