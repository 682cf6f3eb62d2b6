#pragma once
// Simulated annealing for covering designs, too slow for a player's wait but quick offline. The
// design is the union of the orbits of `bases` base blocks under the rotation of the first
// `cycle` places (the others stay fixed), so that the search is `cycle` times smaller; the cost is
// the t-subsets no block holds, a move one place of a base block swapped so that an image of it
// takes in the place of an uncovered t-subset that it lacks.
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "wheel/subsets.h"

namespace nmx::wheel {

// The annealers' draws, from mt19937_64 alone: no library distributions, so that the same seed
// gives the same design on every platform.
class AnnealDice {
 public:
  explicit AnnealDice(std::uint64_t seed) : rng_(seed) {}
  std::uint64_t below(std::uint64_t n) { return rng_() % n; }
  double unit() { return static_cast<double>(rng_() >> 11) * 0x1p-53; }
  // One of the places of m, drawn evenly.
  int one_of(Mask m) {
    for (std::uint64_t n = below(static_cast<std::uint64_t>(size_of(m))); n > 0; --n) m &= m - 1;
    return std::countr_zero(m);
  }

 private:
  std::mt19937_64 rng_;
};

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

struct WeightedSearch {
  int v = 0, k = 0, t = 0;
  std::vector<Mask> start;  // the first blocks, say a design to make smaller
  int blocks = 0;           // the blocks of the first design sought, those of `start` and more
  std::uint64_t seed = 1;
  std::uint64_t steps = 0;
  int tenure = 3;  // the steps for which a block that moved stays where it is
};

// Local search with weights, stronger than the annealing for "4 if 4": each t-subset has a weight,
// 1 at first. A step draws an uncovered t-subset and makes the move that uncovers the least
// weight against the weight it covers: one place of a block that holds all of the subset but one
// is swapped for that one. When no move gains, the subset weighs one more, so that one left open
// long pulls the blocks to it. Each time the blocks hold every t-subset, the one
// that alone holds the least weight goes and the search goes on with one block fewer. The smallest
// design found in the steps, or the t-subsets left open when none was.
CoveringFound weigh_covering(const WeightedSearch& search);

}  // namespace nmx::wheel
