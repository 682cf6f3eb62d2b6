#include "wheel/guarantee_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>

#include "wheel/known_designs.h"

namespace nmx::wheel {
namespace {

// Every m-subset looked at one by one: the plain definition the fast check must agree with.
bool naive_check(int v, const std::vector<Mask>& bets, int t, int m, Mask keys) {
  bool all = true;
  for_each_subset(bit(v) - 1, m, [&](Mask s) {
    if ((s & keys) != keys) return;
    bool met = false;
    for (const Mask b : bets) met = met || size_of(b & s) >= t;
    all = all && met;
  });
  return all;
}

TEST(GuaranteeCheck, SteinerSystemsPassAndFailWhenOneNumberIsChanged) {
  const struct {
    const char* name;
    std::size_t blocks;
  } expected[] = {{"S(5,8,24)", 759}, {"S(4,7,23)", 253}, {"S(3,6,22)", 77}, {"S(3,6,26)", 130},
                  {"S(3,5,17)", 68},  {"S(5,6,12)", 132}, {"S(4,5,11)", 66}, {"S(2,5,21)", 21},
                  {"S(2,6,31)", 31},  {"S(2,5,25)", 30},  {"S(2,4,13)", 13}, {"S(2,4,16)", 20}};
  const auto& designs = known_designs();
  ASSERT_EQ(designs.size(), std::size(expected));
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const KnownDesign& d = designs[i];
    SCOPED_TRACE(d.name);
    EXPECT_STREQ(d.name, expected[i].name);
    EXPECT_EQ(d.blocks.size(), expected[i].blocks);
    for (const Mask b : d.blocks) ASSERT_EQ(size_of(b), d.k);
    EXPECT_TRUE(meets_guarantee(d.v, d.blocks, d.t, d.t));
    // Every t-subset lies in exactly one block: moving one number of a block uncovers some.
    for (const std::size_t at : {std::size_t{0}, d.blocks.size() / 2, d.blocks.size() - 1}) {
      std::vector<Mask> broken = d.blocks;
      const int out = places_of(broken[at])[1];
      const int in = places_of((bit(d.v) - 1) & ~broken[at])[0];
      broken[at] = (broken[at] & ~bit(out)) | bit(in);
      EXPECT_FALSE(meets_guarantee(d.v, broken, d.t, d.t)) << "block " << at;
    }
  }
}

TEST(GuaranteeCheck, SumCoversHoldEveryTSubsetWithAllBlocksOfSumZero) {
  const struct {
    int v, k;
    std::size_t of_sum_zero, blocks;
  } cases[] = {{12, 5, 66, 125}, {13, 6, 132, 293}, {24, 5, 1771, 2480}, {22, 6, 3384, 5472}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "v=" << c.v << " k=" << c.k);
    const std::vector<Mask> blocks = sum_cover(c.v, c.k);
    EXPECT_EQ(blocks.size(), c.blocks);
    std::vector<Mask> sorted = blocks, of_sum_zero;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a block twice";
    for (const Mask b : blocks) {
      ASSERT_EQ(size_of(b), c.k);
      ASSERT_EQ(b & ~(bit(c.v) - 1), Mask{0});
      int sum = 0;
      for (const int p : places_of(b)) sum += p;
      if (sum % c.v == 0) of_sum_zero.push_back(b);
    }
    EXPECT_EQ(of_sum_zero.size(), c.of_sum_zero);
    EXPECT_TRUE(meets_guarantee(c.v, blocks, c.k - 1, c.k - 1));
    // The blocks of sum zero alone leave some open, and so does the cover less its last block.
    EXPECT_FALSE(meets_guarantee(c.v, of_sum_zero, c.k - 1, c.k - 1));
    EXPECT_FALSE(meets_guarantee(c.v, {blocks.begin(), blocks.end() - 1}, c.k - 1, c.k - 1));
  }
}

// The blocks through one place of a design for "t if t", without it, hold "t-1 if t-1" on the
// others: S(3,6,22) gives the 21 lines of S(2,5,21) through any place, but not through one that
// more blocks hold.
TEST(GuaranteeCheck, DerivedDesignsTakeThePlaceInTheFewestBlocks) {
  const auto& designs = known_designs();
  const auto named = [&](const char* name) {
    return std::find_if(designs.begin(), designs.end(),
                        [&](const KnownDesign& d) { return std::string_view(d.name) == name; })
        ->blocks;
  };
  std::vector<Mask> padded = named("S(3,6,22)");
  for (const Mask extra : {bit(6) - 1, bit(0) | ((bit(5) - 1) << 6), bit(0) | ((bit(5) - 1) << 11)})
    padded.push_back(extra);
  const struct {
    const char* name;
    std::vector<Mask> blocks;
    int v, t;
    std::size_t derived;
  } cases[] = {{"S(5,6,12)", named("S(5,6,12)"), 12, 5, 66},
               {"S(3,6,22) and three blocks through place 0", padded, 22, 3, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Mask> d = derived_design(c.blocks, c.v);
    EXPECT_EQ(d.size(), c.derived);
    for (const Mask b : d) ASSERT_EQ(size_of(b), size_of(c.blocks[0]) - 1);
    EXPECT_TRUE(meets_guarantee(c.v - 1, d, c.t - 1, c.t - 1));
    EXPECT_FALSE(meets_guarantee(c.v - 1, {d.begin() + 1, d.end()}, c.t - 1, c.t - 1));
  }
}

TEST(GuaranteeCheck, AgreesWithTheDefinitionOnRandomWheels) {
  std::mt19937_64 rng(7);
  int passed = 0, failed = 0;
  for (int round = 0; round < 400; ++round) {
    const int v = 6 + static_cast<int>(rng() % 7), k = 3 + static_cast<int>(rng() % 3);
    const int m = 1 + static_cast<int>(rng() % k), t = 1 + static_cast<int>(rng() % m);
    std::vector<Mask> bets;
    const int count = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < count; ++i) {
      Mask b = 0;
      while (size_of(b) < k) b |= bit(static_cast<int>(rng() % v));
      bets.push_back(b);
    }
    Mask keys = 0;
    if (rng() % 3 == 0) keys = bit(static_cast<int>(rng() % v));
    if (size_of(keys) > m) keys = 0;
    const bool expected = naive_check(v, bets, t, m, keys);
    EXPECT_EQ(meets_guarantee(v, bets, t, m, keys), expected)
        << "v=" << v << " k=" << k << " t=" << t << " m=" << m << " keys=" << keys;
    (expected ? passed : failed) += 1;
  }
  // Both answers were tried often.
  EXPECT_GT(passed, 40);
  EXPECT_GT(failed, 40);
}

TEST(GuaranteeCheck, RefusesBetsOutsideThePool) {
  EXPECT_FALSE(meets_guarantee(5, std::vector<Mask>{0b11111 | bit(7)}, 1, 1));
  EXPECT_TRUE(meets_guarantee(5, std::vector<Mask>{0b11111}, 5, 5));
}

}  // namespace
}  // namespace nmx::wheel
