#pragma once
// Covering designs that a permutation group maps onto themselves, found exactly: the t-subsets fall
// into orbits under the group, and so do the k-subsets, so that a design is a choice of block
// orbits that meets every orbit of t-subsets. With a few dozen orbits of t-subsets, a depth-first
// search finds the smallest such choice.
#include <cstdint>
#include <string>
#include <vector>

#include "wheel/subsets.h"

namespace nmx::wheel {

// A permutation group of places 0..v-1, by generators: each maps place p to generator[p].
struct PermutationGroup {
  int v = 0;
  std::vector<std::vector<int>> generators;
};

// A permutation of places 0..v-1 from cycles of places counted from 1, "(1,2,3)(4,5)"; places
// not named stay. Empty when the text is not such cycles or names a place twice.
std::vector<int> permutation_of_cycles(const std::string& cycles, int v);

struct OrbitCoverFound {
  std::vector<Mask> blocks;  // the union of the chosen block orbits, or empty
  std::uint64_t nodes = 0;   // the search's nodes, for the log
  bool complete = false;     // the search ran to its end, so no smaller invariant design exists
};

// The smallest union of orbits of k-subsets that holds every t-subset, searched within `budget`
// nodes; the best design found in the budget when it does not suffice.
OrbitCoverFound smallest_orbit_cover(const PermutationGroup& group, int k, int t,
                                     std::uint64_t budget);

}  // namespace nmx::wheel
