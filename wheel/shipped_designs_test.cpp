#include "wheel/shipped_designs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "wheel/guarantee_check.h"

namespace nmx::wheel {
namespace {

// The shipped data is proved as it stands, and the proof sees a block lost or changed.
TEST(ShippedDesigns, AreProvedAndFailWhenABlockIsLostOrChanged) {
  for (const ShippedDesign& d : shipped_designs()) {
    SCOPED_TRACE(d.name);
    const DesignShape& s = d.shape;
    for (const Mask b : d.blocks) ASSERT_EQ(size_of(b), s.k);
    ASSERT_TRUE(meets_guarantee(s.v, d.blocks, s.t, s.m));
    EXPECT_GE(d.blocks.size(), lower_bound(s));
    int broken_found = 0;
    // Six places spread over the design: the big ones take a proof a few milliseconds each.
    const std::size_t step = std::max<std::size_t>(1, d.blocks.size() / 6);
    for (std::size_t at = 0; at < d.blocks.size(); at += step) {
      std::vector<Mask> lost = d.blocks;
      lost.erase(lost.begin() + static_cast<std::ptrdiff_t>(at));
      std::vector<Mask> changed = d.blocks;
      changed[at] = bit(s.v) - 1 - (bit(s.v - s.k) - 1);  // the last k places
      broken_found += !meets_guarantee(s.v, lost, s.t, s.m);
      broken_found += !meets_guarantee(s.v, changed, s.t, s.m);
    }
    EXPECT_GT(broken_found, 0);
  }
}

}  // namespace
}  // namespace nmx::wheel
