#pragma once
// Covering designs that a permutation group maps onto themselves, found exactly: the t-subsets fall
// into orbits under the group, and so do the k-subsets, so that a design is a choice of block
// orbits that meets every orbit of t-subsets. With a few dozen orbits of t-subsets, a depth-first
// search finds the smallest such choice.
#include <cstdint>
#include <vector>

#include "wheel/orbits.h"

namespace nmx::wheel {

struct OrbitCoverFound {
  std::vector<Mask> bases;  // a block of each chosen orbit, or none
  std::uint64_t nodes = 0;  // the search's nodes, for the log
  bool complete = false;    // the search ran to its end, so no smaller invariant design exists
};

// The smallest union of orbits of k-subsets that holds every t-subset, searched within `budget`
// nodes; the best design found in the budget when it does not suffice.
OrbitCoverFound smallest_orbit_cover(const PermutationGroup& group, int k, int t,
                                     std::uint64_t budget);

}  // namespace nmx::wheel
