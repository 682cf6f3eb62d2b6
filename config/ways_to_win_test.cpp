#include "config/ways_to_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nmx::config {
namespace {

GameRecord one_number_game(int drawings, int lowest, int highest) {
  GameRecord g;
  g.drawings = static_cast<std::int16_t>(drawings);
  g.lowest = static_cast<std::int16_t>(lowest);
  g.highest = static_cast<std::int16_t>(highest);
  g.winning_numbers = 1;
  return g;
}

TEST(WaysToWin, ExampleNumber) {
  const struct {
    int drawings, lowest, highest;
    const char* example;
  } cases[] = {
      {4, 1, 9, "1234"}, {3, 0, 9, "012"},   {4, 1, 3, "1231"},
      {1, 5, 9, "5"},    {3, 8, 11, "8910"},  // numbers of two digits make it longer
  };
  for (const auto& c : cases)
    EXPECT_EQ(example_number(one_number_game(c.drawings, c.lowest, c.highest)), c.example)
        << c.drawings << " of " << c.lowest << " to " << c.highest;
}

// The questions as "kind count example", the example's matching digits as they are and its 0
// fillers as "_" (anything else that does not match as "?").
std::vector<std::string> described(const std::vector<OneNumberQuestion>& questions) {
  const char* const kinds[] = {"full", "first", "last", "middle", "out"};
  std::vector<std::string> out;
  for (const OneNumberQuestion& q : questions) {
    std::string example;
    for (std::size_t i = 0; i < q.example.size(); ++i)
      example += q.matched[i] ? q.example[i] : (q.example[i] == '0' ? '_' : '?');
    out.push_back(std::string(kinds[static_cast<int>(q.kind)]) + " " + std::to_string(q.count) +
                  " " + example);
  }
  return out;
}

TEST(WaysToWin, QuestionsOfFourDigits) {
  EXPECT_EQ(described(one_number_questions("1234")),
            (std::vector<std::string>{"full 0 4123", "first 3 123_", "first 2 12__", "first 1 1___",
                                      "last 3 _234", "last 2 __34", "last 1 ___4", "middle 2 _23_",
                                      "middle 1 __3_", "out 3 412_", "out 2 41__", "out 1 4___"}));
}

TEST(WaysToWin, FewerDigitsAskFewerQuestions) {
  EXPECT_EQ(described(one_number_questions("12")),
            (std::vector<std::string>{"full 0 21", "first 1 1_", "last 1 _2", "out 1 2_"}));
  EXPECT_EQ(described(one_number_questions("5")), (std::vector<std::string>{"full 0 5"}));
  // A 0 of the example number is a matching digit, not a filler.
  EXPECT_EQ(described(one_number_questions("012"))[3], "last 2 _12");
  EXPECT_EQ(described(one_number_questions("012"))[5], "middle 1 _1_");
}

TEST(WaysToWin, FlagsBeyondTheBlockAreNotKept) {
  GameRecord g = one_number_game(3, 8, 11);  // example 8910: counts up to 3 are asked
  set_match_flag(g, MatchKind::kFirstDigits, 2, 1);
  set_match_flag(g, MatchKind::kFirstDigits, 3, 1);
  set_match_flag(g, MatchKind::kFullPermutation, 0, 1);
  EXPECT_EQ(g.digit_ways[2].first_digits, 1);
  EXPECT_EQ(g.digit_ways[3].first_digits, 0);
  EXPECT_EQ(match_flag(g, MatchKind::kFirstDigits, 3), 0);
  EXPECT_EQ(match_flag(g, MatchKind::kFullPermutation, 0), 1);
}

TEST(WaysToWin, OverviewCell) {
  GameRecord g = one_number_game(4, 1, 9);
  g.digit_ways[1].first_digits = 1;
  g.digit_ways[3].first_digits = 1;
  g.digit_ways[2].last_digits = 1;
  g.digit_ways[1].digits_not_in_order = 1;
  g.digit_ways[2].digits_not_in_order = 1;
  g.digit_ways[3].digits_not_in_order = 1;
  EXPECT_EQ(overview_cell(g, MatchKind::kFirstDigits), (OverviewCell{" 1 ", "to 3 "}));
  EXPECT_EQ(overview_cell(g, MatchKind::kLastDigits), (OverviewCell{" 2 ", ""}));
  EXPECT_EQ(overview_cell(g, MatchKind::kDigitsInOrder), (OverviewCell{}));
  EXPECT_EQ(overview_cell(g, MatchKind::kDigitsNotInOrder), (OverviewCell{" 1 ", "to 3 "}));
}

TEST(WaysToWin, LottoLeastMatches) {
  GameRecord g;
  g.drawings = g.winning_numbers = 6;
  const struct {
    int present;
    std::optional<std::int16_t> typed;
    Verdict verdict;
  } cases[] = {
      {3, std::nullopt, {Verdict::kKeep}}, {0, std::nullopt, {Verdict::kRefuse, 0}},
      {0, 3, {Verdict::kStore, 3}},        {3, 1, {Verdict::kStore, 1}},
      {3, 5, {Verdict::kStore, 5}},        {3, 6, {Verdict::kOneNumber, 6}},
      {3, 7, {Verdict::kRefuse, 7}},       {3, 0, {Verdict::kRefuse, 0}},
      {3, -2, {Verdict::kRefuse, -2}},
  };
  for (const auto& c : cases) {
    g.least_matches = static_cast<std::int16_t>(c.present);
    EXPECT_EQ(lotto_least_matches(c.typed, g), c.verdict)
        << "present " << c.present << ", typed " << c.typed.value_or(-99);
  }
}

TEST(WaysToWin, KenoLeastMatches) {
  GameRecord g;
  g.drawings = 20;
  g.winning_numbers = g.keno_maximum = 15;
  g.keno_least_matches[2] = 2;
  const struct {
    int group;
    std::optional<std::int16_t> typed;
    Verdict verdict;
  } cases[] = {
      {2, std::nullopt, {Verdict::kKeep}}, {3, std::nullopt, {Verdict::kRefuse, 0}},  // never set
      {2, 3, {Verdict::kRefuse, 3}},       {2, 0, {Verdict::kRefuse, 0}},
      {5, -1, {Verdict::kRefuse, -1}},     {15, 15, {Verdict::kStore, 15}},
      {2, 1, {Verdict::kStore, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(keno_least_matches(c.typed, g, c.group), c.verdict)
        << "group " << c.group << ", typed " << c.typed.value_or(-99);
}

TEST(WaysToWin, BonusExtraMatches) {
  GameRecord lotto;
  lotto.drawings = lotto.winning_numbers = 6;
  lotto.bonus_extra_matches = 2;
  const GameRecord one_number = one_number_game(4, 1, 9);
  const struct {
    const GameRecord& game;
    std::optional<std::int16_t> typed;
    Verdict verdict;
  } cases[] = {
      {lotto, std::nullopt, {Verdict::kKeep}}, {lotto, 5, {Verdict::kStore, 5}},
      {lotto, 6, {Verdict::kRefuse, 6}},       {lotto, 0, {Verdict::kStore, 0}},
      {lotto, -1, {Verdict::kRefuse, -1}},     {one_number, 3, {Verdict::kStore, 3}},
      {one_number, 4, {Verdict::kRefuse, 4}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bonus_extra_matches(c.typed, c.game), c.verdict)
        << "Winning Numbers " << c.game.winning_numbers << ", typed " << c.typed.value_or(-99);
}

}  // namespace
}  // namespace nmx::config
