#include "select/permutation_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/text/number_form.h"
#include "select/select_test_support.h"

namespace nmx::select {
namespace {

using namespace testing;

struct Made {
  PermutationSetup setup;
  PermutationBatch result;
};

Made permutations(const GameRecord& g, const std::string& source, int wanted, int group_size = 0,
                  const std::vector<double>& selected = {}) {
  const GameShape shape = shape_of(g);
  Made m;
  m.setup = prepare_permutations(shape, source, wanted, group_size);
  Random random(36000.5);
  double drawn = 0;
  CountedDraws draws(random, drawn);
  m.result = permutation_batch(shape, m.setup, m.setup.wanted, group_size, selected, draws);
  return m;
}

TEST(PermutationSetup, LimitsFromTheSourceDigits) {
  struct Case {
    const char* what;
    GameRecord game;
    const char* source;
    int wanted;
    int unique, limit, retry_limit, limited_to;
    bool limited, too_few;
  };
  const Case cases[] = {
      {"0s below the range are unusable", sample_one_number(), "070451", 44, 24, 0, 100, 24, true,
       false},
      {"two distinct digits", game("3 digits", 3, 1, 9, 1), "112", 52, 2, 0, 100, 2, true, false},
      {"five distinct digits are not replaced", sample_one_number(), "12345", 3, 5, 0, 100, 3,
       false, false},
      {"6 of 49 from 1234", lotto_6_of_49(), "1234", 12, 5, 46, 100, 7, true, false},
      // U = 10 with the 0: V = 90 - 10 + 2 x 12 = 104, and 16 x 104 with q = 17.
      {"a long source needs no limit", lotto_6_of_49(), "192837465012", 12, 10, 1664, 1664, 12,
       false, false},
      {"one digit is too few for one group", lotto_6_of_49(), "5", 12, 2, 0, 100, 12, false, true},
  };
  for (const Case& c : cases) {
    const PermutationSetup s = prepare_permutations(shape_of(c.game), c.source, c.wanted, 0);
    EXPECT_EQ(s.unique, c.unique) << c.what;
    EXPECT_EQ(s.too_few, c.too_few) << c.what;
    if (c.too_few) continue;
    EXPECT_EQ(s.limit, c.limit) << c.what;
    EXPECT_EQ(s.retry_limit, c.retry_limit) << c.what;
    EXPECT_EQ(s.wanted, c.limited_to) << c.what;
    EXPECT_EQ(s.limited, c.limited) << c.what;
  }
}

TEST(PermutationBatch, OneNumberSuggestionsUseEverySourcePlaceOnce) {
  const Made m = permutations(sample_one_number(), "070451", 44);
  ASSERT_GT(m.result.batch.made, 12);
  std::set<double> seen;
  for (int k = 0; k < m.result.batch.made; ++k) {
    std::string digits = decimal_text(m.result.batch.suggestions[k]);
    std::sort(digits.begin(), digits.end());
    EXPECT_EQ(digits, "1457");
    EXPECT_TRUE(seen.insert(m.result.batch.suggestions[k]).second);
  }
  const Made twice = permutations(game("3 digits", 3, 1, 9, 1), "112", 52);
  EXPECT_EQ(twice.result.batch.made, 2);
  for (int k = 0; k < 2; ++k) {
    const double v = twice.result.batch.suggestions[k];
    EXPECT_TRUE(v == 112 || v == 121 || v == 211) << v;
  }
}

TEST(PermutationBatch, GroupsFromFourDigits) {
  const Made m = permutations(lotto_6_of_49(), "1234", 12);
  EXPECT_LE(m.result.batch.made, 7);
  ASSERT_GT(m.result.batch.made, 0);
  for (int k = 0; k < m.result.batch.made; ++k) {
    const auto first = m.result.batch.suggestions.begin() + k * 6;
    const std::vector<double> g(first, first + 6);
    EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
    EXPECT_EQ(std::set<double>(g.begin(), g.end()).size(), 6u);
    for (const double x : g) {
      EXPECT_GE(x, 1);
      EXPECT_LE(x, 43);                        // 43 is the largest number of 1 to 4 and 0
      EXPECT_NE(static_cast<int>(x) % 10, 0);  // the extra 0 never ends a number
    }
  }
}

TEST(PermutationBatch, BatchesThatCannotBeMade) {
  struct Case {
    const char* what;
    GameRecord game;
    const char* source;
    int made;
    bool out_of_range;
  };
  const Case cases[] = {
      // 7, 8, 9 and their pairs, 78 to 98, lie above 49: three numbers for a group of six.
      {"numbers above Highest", lotto_6_of_49(), "789", 0, true},
      {"fewer usable digits than Drawings", sample_one_number(), "12", 0, false},
      {"no usable digit at all", sample_one_number(), "000", 0, false},
  };
  for (const Case& c : cases) {
    const Made m = permutations(c.game, c.source, 5);
    EXPECT_TRUE(m.result.batch.exhausted) << c.what;
    EXPECT_EQ(m.result.batch.made, c.made) << c.what;
    EXPECT_EQ(m.result.out_of_range, c.out_of_range) << c.what;
  }
}

}  // namespace
}  // namespace nmx::select
