#pragma once
// Simulated annealing for covering designs, too slow for a player's wait but quick offline. The
// design is the union of the orbits of `bases` base blocks under the rotation of the first
// `cycle` places (the others stay fixed), so that the search is `cycle` times smaller; the cost is
// the t-subsets no block holds, a move one place of a base block swapped so that an image of it
// takes in the place of an uncovered t-subset that it lacks.
#include <cstdint>
#include <vector>

#include "wheel/subsets.h"

namespace nmx::wheel {

struct CoveringSearch {
  int v = 0, k = 0, t = 0;
  int cycle = 1;   // the places of one run, 1 for no symmetry
  int cycles = 1;  // the runs, the first cycle * cycles places
  int bases = 0;
  std::uint64_t seed = 1;
  std::uint64_t moves = 0;
  std::vector<Mask> start;  // the first base blocks, the others drawn at random
};

struct CoveringFound {
  std::vector<Mask> blocks;  // holding every t-subset, or none
  std::size_t open = 0;      // the t-subsets the end of the search leaves uncovered
};

// The design the moves from the seed's random start reach, or the t-subsets they leave open. Only
// mt19937_64 draws, no library distributions: the same search finds the same design on every
// platform.
CoveringFound anneal_covering(const CoveringSearch& search);

}  // namespace nmx::wheel
