#include "match/matching.h"

#include <gtest/gtest.h>

#include <vector>

namespace nmx::match {
namespace {

GameRecord lotto() {
  GameRecord g;
  g.drawings = 6, g.lowest = 1, g.highest = 49, g.winning_numbers = 6, g.bonus_number = 1;
  g.least_matches = 3, g.bonus_extra_matches = 2;
  return g;
}

TEST(GroupMatch, Lotto) {
  const std::vector<double> drawn{5, 12, 20, 33, 41, 49};
  struct Case {
    std::vector<double> bet;
    std::vector<double> matched;
    bool bonus, winner, least, with_bonus, full;
  };
  const Case cases[] = {
      {{1, 5, 9, 20, 30, 49}, {5, 20, 49}, false, true, true, false, false},
      {{5, 7, 9, 12, 30, 40}, {5, 12}, true, true, false, true, false},
      {{5, 8, 9, 12, 30, 40}, {5, 12}, false, false, false, false, false},
      {{5, 12, 20, 33, 41, 49}, {5, 12, 20, 33, 41, 49}, false, true, true, false, true},
      {{5, 7, 12, 20, 33, 45}, {5, 12, 20, 33}, true, true, true, true, false},
      {{1, 2, 3, 4, 6, 8}, {}, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const GroupMatch m = match_group(lotto(), drawn, 7, c.bet);
    EXPECT_EQ(m.matched, c.matched) << c.bet[0];
    EXPECT_EQ(m.numbers, c.bet);
    EXPECT_EQ(m.bonus_matched, c.bonus) << c.bet[0];
    EXPECT_EQ(m.winner, c.winner) << c.bet[0];
    EXPECT_EQ(m.least_win, c.least) << c.bet[0];
    EXPECT_EQ(m.bonus_win, c.with_bonus) << c.bet[0];
    EXPECT_EQ(m.full_match, c.full) << c.bet[0];
  }
  GameRecord no_bonus = lotto();
  no_bonus.bonus_number = 0;
  EXPECT_FALSE(match_group(no_bonus, drawn, 7, cases[1].bet).winner);
}

TEST(GroupMatch, KenoLeavesOutItsZeros) {
  GameRecord keno;
  keno.drawings = 20, keno.lowest = 1, keno.highest = 80, keno.winning_numbers = 15;
  keno.keno_maximum = 15;
  for (int m = 2; m <= 15; ++m) keno.keno_least_matches[m] = static_cast<std::int16_t>(m / 2 + 1);
  std::vector<double> drawn;
  for (int n = 1; n <= 20; ++n) drawn.push_back(n * 3);  // 3, 6, ..., 60
  struct Case {
    std::vector<double> bet;
    int size, matches;
    bool winner;
  };
  std::vector<double> zeros(10, 0);
  auto group = [&](std::vector<double> numbers) {
    std::vector<double> g(15 - numbers.size(), 0);
    g.insert(g.end(), numbers.begin(), numbers.end());
    return g;
  };
  const Case cases[] = {
      {group({3, 4, 6, 7, 9}), 5, 3, true},  // Keno Least Matches(5) = 3
      {group({3, 4, 6, 7, 8}), 5, 2, false},
      {group({30}), 1, 1, true},  // a bet on one number wins by matching it
      {group({31}), 1, 0, false},
      {group({3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45}), 15, 15, true},
  };
  for (const Case& c : cases) {
    const GroupMatch m = match_group(keno, drawn, 0, c.bet);
    EXPECT_EQ(m.group_size, c.size);
    EXPECT_EQ(static_cast<int>(m.numbers.size()), c.size);
    EXPECT_EQ(m.matches(), c.matches);
    EXPECT_EQ(m.winner, c.winner) << c.size << " " << c.matches;
    EXPECT_FALSE(m.full_match);
  }
  keno.keno_least_matches[5] = 0;  // never set: one match is still needed
  EXPECT_FALSE(match_group(keno, drawn, 0, group({1, 2, 4, 5, 7})).winner);
}

GameRecord one_number(int drawings, int lowest) {
  GameRecord g;
  g.drawings = static_cast<std::int16_t>(drawings), g.lowest = static_cast<std::int16_t>(lowest);
  g.highest = 9, g.winning_numbers = 1;
  return g;
}

TEST(NumberMatch, ChecksInOrder) {
  GameRecord g = one_number(3, 1);
  g.full_permutation = 1;
  g.digit_ways[2].first_digits = 1;
  g.digit_ways[2].last_digits = 1;
  struct Case {
    double bet;
    std::vector<std::string> wins;
  };
  const Case cases[] = {
      {123, {kTopPrize}},
      {321, {"Full Permutation Match"}},
      {129, {"FIRST 2 digits match"}},
      {923, {"LAST 2 digits match"}},
      {456, {}},
      {132, {"Full Permutation Match"}},
  };
  for (const Case& c : cases) EXPECT_EQ(match_number(g, 123, c.bet).wins, c.wins) << c.bet;
}

TEST(NumberMatch, SeveralWaysAndTheLargestCount) {
  GameRecord g = one_number(5, 1);
  for (int k = 1; k <= 4; ++k) g.digit_ways[k] = {1, 1, 1, 1};
  g.digit_ways[3].digits_in_order = 0;
  struct Case {
    double bet;
    std::vector<std::string> wins;
  };
  const Case cases[] = {
      // winning number 12345
      {12399, {"FIRST 3 digits match", " 2 digits in order: 23"}},
      {92345, {"LAST 4 digits match", " 2 digits in order: 23"}},
      {21999, {"Permutation match of 2 digits: 21"}},
      {52341,
       {"Permutation match of 4 digits: 5234",
        " 2 digits in order: 23"}},  // all five, not set for 5
      {92399, {" 2 digits in order: 23"}},
      {99949, {" 1 digits in order: 4"}},
      {99499, {"Permutation match of 1 digits: 4"}},
      {99999, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(match_number(g, 12345, c.bet).wins, c.wins) << c.bet;
}

TEST(NumberMatch, LowestZeroKeepsTheLeadingZeros) {
  const GameRecord g = one_number(4, 0);
  EXPECT_EQ(digit_text(123, g), "0123");
  EXPECT_EQ(digit_text(0, g), "0000");
  EXPECT_EQ(digit_text(123, one_number(4, 1)), "123");
  EXPECT_TRUE(match_number(g, 123, 123).full_match);
  const PermutationScan scan = permutation_scan("1230", "0123");
  EXPECT_EQ(scan.count, 4);
  EXPECT_TRUE(scan.out_of_order);
  EXPECT_EQ(scan.matched_digits, "1230");
  const PermutationScan twice = permutation_scan("1129", "1213");
  EXPECT_EQ(twice.matched_digits, "112");
  EXPECT_TRUE(twice.out_of_order);
  EXPECT_FALSE(permutation_scan("1299", "1234").out_of_order);
}

}  // namespace
}  // namespace nmx::match
