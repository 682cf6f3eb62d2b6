#include "status/status_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "status/status_test_support.h"

namespace nmx::status {
namespace {

// The rows of the chart's frame: the bars at the sides and the column dividers.
std::string bars(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string row = row_of(parts);
  for (int col : {1, 8, 20, 35, 66, 80}) row[col - 1] = '\xB3';
  return row;
}
const std::vector<int> kColumns = {8, 20, 35, 66};

std::vector<std::string> game_without_winnings(int g) {
  return {bars({{3, " " + std::to_string(g) + " "},
                {10, "No Date"},
                {22, "Bets:"},
                {27, " 0"},
                {37, "Wins:"},
                {42, " 0    (  0.00%)"}}),
          bars({{13, "0"},
                {22, "$       0.00"},
                {37, "$       0.00"},
                {51, kV},
                {52, " $       0.00"},
                {75, "0.00"}})};
}

// Game 1, not configured, holds drawing results but no winnings; 7 lost 7.50 over three
// drawings, one of them with an amount bet of 0; 8 broke even; 9 won with an Instant Win.
struct ChartRun : StatusRun {
  ChartRun() {
    results(1, {{"5 DEC 26", " 4  4  1  2.5 "}});
    won[6] = {"12 DEC 26", 0, 2.5, 0, 0, 6, 10, -7.5};
    results(7, {{"5 DEC 26", " 4  4  1  2.5 "},
                {"9 DEC 26", " 0  2  1  0 "},
                {"12 DEC 26", " 6  4  0  0 "}});
    won[7] = {"5 JAN 27", 1, 1, 2, 2, 3, 3, 0};
    results(8, {{"5 JAN 27", " 3  3  1  3 "}});
    won[8] = {"19 DEC 26", 0, 0, 20, 20, 1, 1, 19};
    results(9, {{"19 DEC 26", " 1  1  0  20 "}});
  }
};

std::vector<std::string> chart_rows() {
  std::vector<std::string> rows = {
      row_of({{27, " CUMULATIVE $ STATUS CHART "}}),
      border(kColumns, '\xDA', '\xC2', '\xBF'),
      bars({{10, "Last Draw"},
            {22, "# of Bets"},
            {37, "# of Wins  (% of Bets Won)"},
            {68, "Balance of"}}),
      bars({{3, "Game"},
            {10, "Drawings"},
            {22, "Amounts Bet"},
            {37, "Drawing $ Won "},
            {51, kV},
            {52, " Instant Wins"},
            {68, "$ Won (Lost)"}}),
      border(kColumns, '\xC3', '\xC5', '\xB4'),
  };
  for (int g = 1; g <= 6; ++g)
    for (const std::string& row : game_without_winnings(g)) rows.push_back(row);
  const std::vector<std::string> games = {
      bars({{3, " 7 "},
            {10, "12 DEC 26"},
            {22, "Bets:"},
            {27, " 8 "},
            {37, "Wins:"},
            {42, " 2    ( 25.00%)"}}),
      bars({{12, " 3 "},
            {22, "$      10.00"},
            {37, "$       2.50"},
            {51, kV},
            {53, "$       0.00"},
            {67, "(       7.50)"}}),
      bars({{3, " 8 "},
            {10, "5 JAN 27"},
            {22, "Bets:"},
            {27, " 3 "},
            {37, "Wins:"},
            {42, " 1    ( 33.33%)"}}),
      bars({{12, " 1 "},
            {22, "$       3.00"},
            {37, "$       1.00"},
            {51, kV},
            {53, "$       2.00"},
            {67, "$       0.00"}}),
      bars({{3, " 9 "},
            {10, "19 DEC 26"},
            {22, "Bets:"},
            {27, " 1 "},
            {37, "Wins:"},
            {42, " 0    (  0.00%)"}}),
      bars({{12, " 1 "},
            {22, "$       1.00"},
            {37, "$       0.00"},
            {51, kV},
            {53, "$      20.00"},
            {67, "$      19.00"}}),
  };
  rows.insert(rows.end(), games.begin(), games.end());
  rows.push_back(border(kColumns, '\xC0', '\xC1', '\xD9'));
  rows.push_back(row_of(
      {{1, "Use Shift-PrtSc to copy chart to printer.  Press any other key for totals ..."}}));
  return rows;
}

TEST(StatusChart, Screen) {
  ChartRun r;
  r.run_until_waiting("2");
  expect_screen(r, chart_rows());
  EXPECT_EQ(r.colour(1, 27), std::pair(7, 4));
  EXPECT_EQ(r.colour(2, 8), std::pair(1, 0));
  EXPECT_EQ(r.colour(5, 35), std::pair(1, 0));
  EXPECT_EQ(r.colour(3, 10), std::pair(3, 0));
  EXPECT_EQ(r.colour(4, 51), std::pair(5, 0));
  EXPECT_EQ(r.colour(4, 53), std::pair(3, 0));
  EXPECT_EQ(r.colour(6, 3), std::pair(3, 0));
  EXPECT_EQ(r.colour(6, 10), std::pair(3, 0));  // "No Date"
  EXPECT_EQ(r.colour(6, 22), std::pair(3, 0));
  EXPECT_EQ(r.colour(6, 28), std::pair(2, 0));
  EXPECT_EQ(r.colour(7, 13), std::pair(2, 0));
  EXPECT_EQ(r.colour(7, 22), std::pair(4, 0));
  EXPECT_EQ(r.colour(7, 51), std::pair(5, 0));
  EXPECT_EQ(r.colour(7, 53), std::pair(4, 0));
  EXPECT_EQ(r.colour(7, 75), std::pair(4, 0));
  EXPECT_EQ(r.colour(18, 10), std::pair(2, 0));  // a date
  EXPECT_EQ(r.colour(18, 45), std::pair(2, 0));
  EXPECT_EQ(r.colour(19, 22), std::pair(4, 0));  // amount bet
  EXPECT_EQ(r.colour(19, 37), std::pair(2, 0));  // won
  EXPECT_EQ(r.colour(19, 53), std::pair(4, 0));  // nothing won
  EXPECT_EQ(r.colour(19, 67), std::pair(4, 0));  // a loss
  EXPECT_EQ(r.colour(21, 67), std::pair(4, 0));  // even
  EXPECT_EQ(r.colour(21, 78), std::pair(4, 0));
  EXPECT_EQ(r.colour(23, 37), std::pair(4, 0));
  EXPECT_EQ(r.colour(23, 53), std::pair(2, 0));
  EXPECT_EQ(r.colour(23, 67), std::pair(2, 0));  // a gain
  EXPECT_EQ(r.colour(25, 1), std::pair(7, 0));
}

// The chart moved up two rows, its bottom border the top of the totals block; games without
// winnings add nothing.
TEST(StatusChart, TotalsPage) {
  ChartRun r;
  r.run_until_waiting("2x");
  const std::vector<std::string> chart = chart_rows();
  std::vector<std::string> want(chart.begin() + 2, chart.begin() + 23);
  std::string top = border(kColumns, '\xC0', '\xC5', '\xB4');
  top[7] = '\xC1';
  want.push_back(top);
  auto block = [](std::initializer_list<std::pair<int, std::string>> parts) {
    std::string row = row_of(parts);
    for (int col : {20, 35, 66, 80}) row[col - 1] = '\xB3';
    return row;
  };
  want.push_back(block({{1, "Totals:"},
                        {22, "Bets:"},
                        {27, " 12 "},
                        {37, "Wins:"},
                        {42, " 3    ( 25.00%)"},
                        {68, "Net Balance"}}));
  want.push_back(block({{3, "Drawings:"},
                        {12, " 5 "},
                        {22, "$      14.00"},
                        {37, "$       3.50"},
                        {51, kV},
                        {53, "$      22.00"},
                        {67, "$      11.50"}}));
  std::string last = block({{37, "Total Won: "}, {48, "$      25.50"}});
  last.replace(0, 33, "Shift-PrtSc &/or any key for Menu");
  want.push_back(last);
  expect_screen(r, want);
  EXPECT_EQ(r.colour(22, 20), std::pair(1, 0));
  EXPECT_EQ(r.colour(25, 80), std::pair(1, 0));
  EXPECT_EQ(r.colour(23, 1), std::pair(6, 0));
  EXPECT_EQ(r.colour(23, 22), std::pair(3, 0));
  EXPECT_EQ(r.colour(23, 28), std::pair(2, 0));
  EXPECT_EQ(r.colour(23, 68), std::pair(3, 0));
  EXPECT_EQ(r.colour(24, 3), std::pair(3, 0));
  EXPECT_EQ(r.colour(24, 13), std::pair(2, 0));
  EXPECT_EQ(r.colour(24, 22), std::pair(4, 0));
  EXPECT_EQ(r.colour(24, 37), std::pair(2, 0));
  EXPECT_EQ(r.colour(24, 51), std::pair(5, 0));
  EXPECT_EQ(r.colour(24, 53), std::pair(2, 0));
  EXPECT_EQ(r.colour(24, 67), std::pair(2, 0));
  EXPECT_EQ(r.colour(24, 78), std::pair(2, 0));
  EXPECT_EQ(r.colour(25, 37), std::pair(3, 0));
  EXPECT_EQ(r.colour(25, 48), std::pair(2, 0));
  EXPECT_EQ(r.colour(25, 1), std::pair(7, 0));
}

// The net balance of the totals: "$" in green and the value red when even, all red in parentheses
// when lost; then the key for the status menu.
TEST(StatusChart, NetBalanceEvenOrLostAndBackToTheMenu) {
  ChartRun even;
  even.won[8] = {};
  even.won[6] = {"12 DEC 26", 0, 10, 0, 0, 6, 10, 0};
  even.run_until_waiting("2x");
  EXPECT_TRUE(even.shows(24, 67, "$       0.00"));
  EXPECT_EQ(even.colour(24, 67), std::pair(2, 0));
  EXPECT_EQ(even.colour(24, 78), std::pair(4, 0));

  ChartRun lost;
  lost.won[8] = {};
  lost.run_until_waiting("2xx");
  EXPECT_TRUE(lost.shows(2, 19, " UPDATE AND VIEW WON/LOST STATUS "));
  ChartRun lost_totals;
  lost_totals.won[8] = {};
  lost_totals.run_until_waiting("2x");
  EXPECT_TRUE(lost_totals.shows(24, 67, "(       7.50)"));
  EXPECT_EQ(lost_totals.colour(24, 67), std::pair(4, 0));
  EXPECT_EQ(lost_totals.colour(24, 79), std::pair(4, 0));
}

}  // namespace
}  // namespace nmx::status
