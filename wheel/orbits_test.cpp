#include "wheel/orbits.h"

#include <gtest/gtest.h>

#include "wheel/guarantee_check.h"

namespace nmx::wheel {
namespace {

TEST(PermutationOfCycles, ReadsCyclesAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    std::vector<int> want;  // empty: refused
  };
  const Case cases[] = {
      {"(1,2,3)", {1, 2, 0, 3, 4}},
      {"(1,2)(4,5)", {1, 0, 2, 4, 3}},
      {"(5)", {0, 1, 2, 3, 4}},
      {"", {0, 1, 2, 3, 4}},
      {"(1,2,1)", {}},  // a place twice
      {"(1,2)(2,3)", {}},
      {"(0,1)", {}},  // places count from 1
      {"(1,6)", {}},  // beyond the pool
      {"(1,2", {}},
      {"1,2", {}},
      {"(1;2)", {}},
      {"(1,2)x", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(permutation_of_cycles(c.text, 5), c.want) << c.text;
}

// The seven lines of the Fano plane are the turns of one of them: pairs of 7 numbers, covered by 7
// bets of 3, the least there can be.
TEST(OrbitsOf, TheTurnsOfALineAreTheFanoPlane) {
  const PermutationGroup turn{7, {permutation_of_cycles("(1,2,3,4,5,6,7)", 7)}};
  const std::vector<Mask> plane = orbits_of(turn, {bit(0) | bit(1) | bit(3)});
  ASSERT_EQ(plane.size(), 7u);
  EXPECT_TRUE(meets_guarantee(7, plane, 2, 2));
  // Three numbers in a row cover no pair at distance 3.
  const std::vector<Mask> in_a_row = orbits_of(turn, {bit(0) | bit(1) | bit(2)});
  EXPECT_EQ(in_a_row.size(), 7u);
  EXPECT_FALSE(meets_guarantee(7, in_a_row, 2, 2));
  const PermutationGroup swap{4, {permutation_of_cycles("(1,2)(3,4)", 4)}};
  // A block the group maps onto itself is an orbit of its own.
  EXPECT_EQ(orbits_of(swap, {bit(0) | bit(1)}), std::vector<Mask>{bit(0) | bit(1)});
  EXPECT_EQ(orbits_of(swap, {bit(0) | bit(2)}),
            (std::vector<Mask>{bit(0) | bit(2), bit(1) | bit(3)}));
}

}  // namespace
}  // namespace nmx::wheel
