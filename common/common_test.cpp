#include <gtest/gtest.h>

#include <set>

#include "common/cards.h"
#include "common/random.h"

namespace nmx {
namespace {

TEST(Random, SameSeedSameSeriesAndKnownFirstValues) {
  Random a, b;
  a.seed(3232.5);
  b.seed(3232.5f);  // a single widened to a double is the same seed
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.fraction(), b.fraction());
  // Pinned: a change of algorithm would change the series a kept seed hands out.
  Random c;
  c.seed(18000);
  EXPECT_DOUBLE_EQ(c.fraction(), 0.82721926125216494);
  EXPECT_DOUBLE_EQ(c.fraction(), 0.52831462189602396);
  EXPECT_EQ(c.between(1, 60), 25);
}

TEST(Random, DifferentSeedsDiffer) {
  Random a, b;
  a.seed(1);
  b.seed(2);
  EXPECT_NE(a.fraction(), b.fraction());
  a.seed(0.0);
  b.seed(-0.0);
  EXPECT_EQ(a.fraction(), b.fraction());
}

TEST(Random, BetweenCoversTheRangeAndNothingElse) {
  Random r;
  r.seed(36000.5);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.between(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  for (int i = 0; i < 100; ++i) {
    const double f = r.fraction();
    ASSERT_GE(f, 0.0);
    ASSERT_LT(f, 1.0);
  }
  EXPECT_EQ(r.between(7, 7), 7);
}

TEST(Cards, TextsFollowTheNumbering) {
  const struct {
    int n;
    std::string text;
    std::string letters;
  } cases[] = {
      {1, "A\x03", "Ah"},  {10, "0\x03", "0h"}, {13, "K\x03", "Kh"}, {14, "A\x04", "Ad"},
      {27, "A\x05", "Ac"}, {39, "K\x05", "Kc"}, {40, "A\x06", "As"}, {52, "K\x06", "Ks"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(card_text(c.n), c.text) << c.n;
    EXPECT_EQ(card_text_letters(c.n), c.letters) << c.n;
    EXPECT_EQ(card_texts()[c.n - 1], c.text) << c.n;
  }
}

}  // namespace
}  // namespace nmx
