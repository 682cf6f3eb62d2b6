#include "wheel/best_known.h"

#include <gtest/gtest.h>

#include <cmath>

#include "wheel/guarantee_check.h"
#include "wheel/wheel.h"

namespace nmx::wheel {
namespace {

std::string name_of(const DesignShape& s) {
  return "v" + std::to_string(s.v) + "_k" + std::to_string(s.k) + "_" + std::to_string(s.t) + "if" +
         std::to_string(s.m);
}

// The shapes whose wheels are more than 10 % above the best size known: the search does not
// find better ones in the time a wheel may take. A shape mended, or a new one, fails the test.
const std::vector<DesignShape> kAboveTheGoal = {};

class BestKnownSize : public ::testing::TestWithParam<BestKnown> {};

TEST_P(BestKnownSize, TheWheelIsProvedAndWithinItsBounds) {
  const BestKnown& known = GetParam();
  const DesignShape& s = known.shape;
  const std::uint64_t bound = lower_bound(s);
  // The table itself: no entry can be below the bound.
  EXPECT_LE(bound, static_cast<std::uint64_t>(known.size)) << known.source;
  const std::vector<Mask> design = best_design(s);
  for (const Mask b : design) ASSERT_EQ(size_of(b), s.k);
  ASSERT_TRUE(meets_guarantee(s.v, design, s.t, s.m));
  // Below the bound, the check would be wrong; below a proved minimum too.
  EXPECT_GE(design.size(), bound);
  if (known.exact) {
    EXPECT_GE(design.size(), static_cast<std::size_t>(known.size));
  }
  const bool within = static_cast<double>(design.size()) <= 1.1 * known.size;
  const bool listed =
      std::find(std::begin(kAboveTheGoal), std::end(kAboveTheGoal), s) != std::end(kAboveTheGoal);
  EXPECT_EQ(within, !listed) << design.size() << " bets, best known " << known.size << " ("
                             << known.source << ")";
  RecordProperty("bets", static_cast<int>(design.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, BestKnownSize, ::testing::ValuesIn(best_known_sizes()),
                         [](const auto& info) { return name_of(info.param.shape); });

}  // namespace
}  // namespace nmx::wheel
