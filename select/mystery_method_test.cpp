#include "select/mystery_method.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testing/scripted_random.h"
#include "common/text/number_form.h"
#include "select/select_test_support.h"

namespace nmx::select {
namespace {

using namespace testing;
using nmx::testing::ScriptedRandom;

TEST(Mystery, SingleDieChance) {
  struct Case {
    GameRecord game;
    int chance;
  };
  const Case cases[] = {
      {lotto_6_of_49(), 4},
      {game("0 to 36", 6, 0, 36, 6), 3},
      {game("10 to 80", 6, 10, 80, 6), 0},
      {sample_one_number(), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(single_die_chance(shape_of(c.game)), c.chance) << c.game.name;
}

TEST(Mystery, NumbersComeFromTheDice) {
  Random random(36000.5);
  double drawn = 0;
  CountedDraws dice(random, drawn);
  const GameShape lotto = shape_of(lotto_6_of_49());
  for (int batch = 0; batch < 30; ++batch) {
    const MysteryBatch b = mystery_batch(lotto, lotto.capacity, 0, dice);
    ASSERT_EQ(b.batch.made, 12);
    for (int i = 0; i < 72; ++i) {
      const int x = static_cast<int>(b.batch.suggestions[i]);
      const bool single_die = x >= 1 && x <= 6;
      const bool two_dice = x / 10 >= 1 && x / 10 <= 6 && x % 10 >= 1 && x % 10 <= 6;
      EXPECT_TRUE(single_die || two_dice) << x;
    }
  }
  struct Case {
    GameRecord game;
    const char* never;  // digits that never show
  };
  const Case cases[] = {
      {sample_one_number(), "0"},  // a sum of 10 is thrown again
      {game("Up to 6", 4, 1, 6, 1), "0789"},
  };
  for (const Case& c : cases) {
    const GameShape s = shape_of(c.game);
    for (int batch = 0; batch < 30; ++batch) {
      const MysteryBatch b = mystery_batch(s, s.capacity, 0, dice);
      for (int k = 0; k < b.batch.made; ++k) {
        const std::string digits = decimal_text(b.batch.suggestions[k]);
        EXPECT_EQ(digits.size(), 4u) << digits;
        EXPECT_EQ(digits.find_first_of(c.never), std::string::npos) << c.game.name << " " << digits;
      }
    }
  }
}

TEST(Mystery, TheThrowOrderAlternatesAndRepeatsAreHot) {
  struct Case {
    const char* what;
    std::vector<int> draws;
    std::vector<double> groups;
    std::vector<bool> hot;
  };
  // Two numbers of 10 to 65 a group: no single die.
  const Case cases[] = {
      {"dice 3 and 5 give 53, then 35", {3, 5, 1, 2, 3, 5, 1, 2}, {21, 53, 12, 35}, {false, false}},
      {"the same group again", {1, 2, 3, 4, 2, 1, 4, 3}, {21, 43, 21, 43}, {false, true}},
      {"a number outside the range is thrown again",
       {6, 6, 3, 5, 1, 2, 1, 2, 3, 5},
       {21, 53, 12, 35},
       {false, false}},
  };
  const GameShape s = shape_of(game("2 of 10 to 65", 2, 10, 65, 2));
  for (const Case& c : cases) {
    ScriptedRandom scripted = ScriptedRandom::draws(c.draws);
    double drawn = 0;
    CountedDraws dice(scripted, drawn);
    const MysteryBatch b = mystery_batch(s, 2, 0, dice);
    EXPECT_EQ(std::vector<double>(b.batch.suggestions.begin(), b.batch.suggestions.begin() + 4),
              c.groups)
        << c.what;
    EXPECT_EQ(b.hot, c.hot) << c.what;
    EXPECT_EQ(drawn, c.draws.size()) << c.what;
  }
}

TEST(Mystery, SingleDieNumbersWithinTheAllowance) {
  // 6 of 49, one group: F = 4 and the allowance is 4 single-die numbers. A third draw of 4 (= F)
  // takes the single die: b after an even count of singles, a after an odd one.
  const std::vector<int> draws = {
      1, 2, 4,  // 2
      3, 4, 4,  // 3
      5, 6, 1,  // two dice: 65 is above 49
      5, 6, 4,  // 6
      2, 6, 4,  // 2 again
      1, 3, 2,  // two dice: 31
      4, 1, 4,  // 4, the fourth single: no more single die
      2, 2,     // 22
  };
  ScriptedRandom scripted = ScriptedRandom::draws(draws);
  double drawn = 0;
  CountedDraws dice(scripted, drawn);
  const MysteryBatch b = mystery_batch(shape_of(lotto_6_of_49()), 1, 0, dice);
  EXPECT_EQ(std::vector<double>(b.batch.suggestions.begin(), b.batch.suggestions.begin() + 6),
            (std::vector<double>{2, 3, 4, 6, 22, 31}));
  EXPECT_TRUE(scripted.used_up());
  EXPECT_EQ(drawn, draws.size());
}

TEST(Mystery, DiceThatCannotReachTheRangeGiveUp) {
  Random random(1);
  double drawn = 0;
  CountedDraws dice(random, drawn);
  const MysteryBatch b = mystery_batch(shape_of(game("3 of 70 to 80", 3, 70, 80, 3)), 2, 0, dice);
  EXPECT_TRUE(b.batch.exhausted);
  EXPECT_EQ(b.batch.made, 0);
}

}  // namespace
}  // namespace nmx::select
