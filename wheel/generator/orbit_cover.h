#pragma once
// Covering designs that a permutation group maps onto themselves, found exactly: the t-subsets fall
// into orbits under the group, and so do the k-subsets, so that a design is a choice of block
// orbits that meets every orbit of t-subsets. With a few dozen orbits of t-subsets, a depth-first
// search finds the smallest such choice; with more, annealing over the orbits finds good ones.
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

struct OrbitAnnealing {
  int k = 0, t = 0;
  int bases = 0;  // the block orbits
  std::uint64_t seed = 1;
  std::uint64_t moves = 0;
};

struct OrbitAnnealed {
  std::vector<Mask> bases;  // a block of each orbit, when they hold every t-subset
  std::uint64_t open = 0;   // the t-subsets the end of the search leaves uncovered
};

// Annealing as in covering_anneal.h, on the group's orbits: a state is `bases` block orbits, its
// cost the t-subsets none holds; a move swaps one place of an image of a base block so that the
// image takes in the place of an uncovered t-subset it lacks, and the image's orbit stands in for
// the base's. The search is as many times smaller as the orbits are large. Only mt19937_64 draws:
// the same arguments find the same design everywhere.
OrbitAnnealed anneal_orbits(const PermutationGroup& group, const OrbitAnnealing& search);

}  // namespace nmx::wheel
