// Finds the shipped "3 if 4" design of 6-number bets on 27 places (wheel/shipped_designs.cpp).
// The places are the points of the affine space AG(3,3), place a + 3 b + 9 c for (a, b, c); the
// design is a union of orbits under its 27 translations: FULL base blocks with 27 images each,
// and SHORT base blocks of two parallel lines, which their direction's translations fix, with 9.
// Annealing moves the base blocks to meet every orbit of 4-subsets in 3 places: the symmetry
// makes the search 27 times smaller. What the orbits leave open, the general search adds.
//   numirax_wheel_generator FULL SHORT SEED MOVES  ->  the blocks, one mask a line, in hexadecimal
// The shipped design is "numirax_wheel_generator 3 1 1 4000000". The random draws are the
// standard's mt19937_64 without library distributions, so every platform finds the same design.
// The shipped covering designs C(v,k,t) come from annealing (wheel/generator/covering_anneal.h):
//   numirax_wheel_generator cover V K T CYCLE CYCLES BASES SEED MOVES  ->  the blocks, proved
// or as the smallest union of orbits under a group given by its generators' cycles
// (wheel/generator/orbit_cover.h):
//   numirax_wheel_generator group V K T BUDGET CYCLES...  ->  a block of each orbit, proved
// and such a design made smaller by annealing, from fewer of its blocks:
//   ... | numirax_wheel_generator polish V K T BASES SEED MOVES CYCLES...  ->  the blocks, proved
// or by annealing over the orbits of BASES base blocks under such a group:
//   numirax_wheel_generator anneal V K T BASES SEED MOVES CYCLES...  ->  a block of each orbit
// or by local search with weights, from BLOCKS blocks down (wheel/generator/covering_anneal.h):
//   numirax_wheel_generator weigh V K T BLOCKS SEED STEPS TENURE  ->  the blocks, proved
//   numirax wheel ... | numirax_wheel_generator weigh V K T 0 SEED STEPS TENURE  ->  from its bets
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "wheel/design_search.h"
#include "wheel/generator/covering_anneal.h"
#include "wheel/generator/orbit_cover.h"
#include "wheel/guarantee_check.h"

namespace {

using nmx::wheel::bit;
using nmx::wheel::Mask;
using nmx::wheel::size_of;
constexpr int kPlaces = 27, kK = 6, kM = 4, kT = 3;
constexpr Mask kAll = bit(kPlaces) - 1;

int translate(int x, int by) {
  int to = 0;
  for (int d = 1; d < kPlaces; d *= 3) to += (x / d % 3 + by / d % 3) % 3 * d;
  return to;
}

Mask translate(Mask m, int by) {
  Mask to = 0;
  for (; m; m &= m - 1) to |= bit(translate(std::countr_zero(m), by));
  return to;
}

// The blocks made of two parallel lines: every line is a point and its translates by a direction.
std::vector<Mask> line_pairs() {
  std::set<Mask> pairs;
  for (int dir = 1; dir < kPlaces; ++dir) {
    std::vector<Mask> lines;
    for (int x = 0; x < kPlaces; ++x) {
      const Mask line = bit(x) | bit(translate(x, dir)) | bit(translate(translate(x, dir), dir));
      if (std::countr_zero(line) == x) lines.push_back(line);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
      for (std::size_t j = i + 1; j < lines.size(); ++j) pairs.insert(lines[i] | lines[j]);
  }
  return {pairs.begin(), pairs.end()};
}

// For every orbit of 4-subsets, how many places of base blocks meet one of its members in 3 or
// more; the open orbits, weighted by their size, are what the annealing brings down.
class OrbitCover {
 public:
  OrbitCover() : orbit_of_(nmx::wheel::choose(kPlaces, kM), -1) {
    for (std::uint64_t r = 0; r < orbit_of_.size(); ++r) {
      if (orbit_of_[r] >= 0) continue;
      const Mask first = nmx::wheel::subset_of_rank(r, kM);
      std::set<Mask> orbit;
      for (int by = 0; by < kPlaces; ++by) orbit.insert(translate(first, by));
      for (const Mask m : orbit) orbit_of_[nmx::wheel::rank_of(m)] = static_cast<int>(size_.size());
      where_.push_back(static_cast<int>(open_.size()));
      open_.push_back(static_cast<int>(size_.size()));
      member_.push_back(first);
      size_.push_back(static_cast<int>(orbit.size()));
      open_weight_ += static_cast<long>(orbit.size());
    }
    count_.assign(size_.size(), 0);
  }
  long open_weight() const { return open_weight_; }
  std::size_t open() const { return open_.size(); }
  Mask open_member(std::size_t i) const { return member_[open_[i]]; }

  void add(Mask block) {
    for_each_met(block, [&](int o) {
      if (count_[o]++ > 0) return;
      open_weight_ -= size_[o];
      const int at = where_[o], last = open_.back();
      open_[at] = last, where_[last] = at;
      open_.pop_back();
    });
  }
  void remove(Mask block) {
    for_each_met(block, [&](int o) {
      if (--count_[o] > 0) return;
      open_weight_ += size_[o];
      where_[o] = static_cast<int>(open_.size());
      open_.push_back(o);
    });
  }

 private:
  template <typename F>
  void for_each_met(Mask block, F&& f) {
    nmx::wheel::for_each_subset(block, kM, [&](Mask s) { f(orbit_of_[nmx::wheel::rank_of(s)]); });
    nmx::wheel::for_each_subset(block, kT, [&](Mask s) {
      for (Mask o = kAll & ~block; o; o &= o - 1)
        f(orbit_of_[nmx::wheel::rank_of(s | (o & (~o + 1)))]);
    });
  }

  std::vector<int> orbit_of_, size_, count_, where_, open_;
  std::vector<Mask> member_;
  long open_weight_ = 0;
};

// The masks, one a line in hexadecimal, as wheel/shipped_designs.cpp holds them; 0 for main.
int print_masks(const std::vector<Mask>& masks) {
  for (const Mask m : masks) std::printf("0x%08llx\n", static_cast<unsigned long long>(m));
  return 0;
}

// "cover V K T CYCLE CYCLES BASES SEED MOVES": a covering design by annealing, proved, one mask a
// line.
int covering(char** argv) {
  nmx::wheel::CoveringSearch c;
  c.v = std::atoi(argv[2]), c.k = std::atoi(argv[3]), c.t = std::atoi(argv[4]);
  c.cycle = std::atoi(argv[5]), c.cycles = std::atoi(argv[6]), c.bases = std::atoi(argv[7]);
  c.seed = std::strtoull(argv[8], nullptr, 10), c.moves = std::strtoull(argv[9], nullptr, 10);
  if (c.t < 2 || c.k <= c.t || c.v <= c.k || c.v > 32 || c.cycle < 1 || c.cycles < 1 ||
      c.cycle * c.cycles > c.v || c.bases < 1 || c.moves < 1) {
    std::fprintf(stderr,
                 "numirax_wheel_generator cover: 2 <= T < K < V <= 32, CYCLE * CYCLES <= V\n");
    return 2;
  }
  const nmx::wheel::CoveringFound found = nmx::wheel::anneal_covering(c);
  const std::vector<Mask>& design = found.blocks;
  const bool proved = !design.empty() && nmx::wheel::meets_guarantee(c.v, design, c.t, c.t);
  std::fprintf(stderr, "C(%d,%d,%d) seed %llu: %zu blocks, %zu %d-subsets open, %s\n", c.v, c.k,
               c.t, static_cast<unsigned long long>(c.seed), design.size(), found.open, c.t,
               proved ? "proved" : "not found");
  if (!proved) return 1;
  return print_masks(design);
}

// "weigh V K T BLOCKS SEED STEPS TENURE": the smallest covering design the local search with
// weights finds in STEPS steps from BLOCKS blocks down, proved; every block a line. With BLOCKS 0,
// it starts from the bets of `numirax wheel` on standard input, for V numbers or more.
int weighted(char** argv) {
  nmx::wheel::WeightedSearch w;
  w.v = std::atoi(argv[2]), w.k = std::atoi(argv[3]), w.t = std::atoi(argv[4]);
  w.blocks = std::atoi(argv[5]), w.seed = std::strtoull(argv[6], nullptr, 10);
  w.steps = std::strtoull(argv[7], nullptr, 10), w.tenure = std::atoi(argv[8]);
  // The bets as `numirax wheel` prints them: numbers from 1, a bet a line, "#" lines aside.
  if (w.blocks == 0)
    for (char line[256]; std::fgets(line, sizeof line, stdin);) {
      if (line[0] == '#') continue;
      Mask b = 0;
      bool any = false;
      char* at = line;
      for (char* end = nullptr;; at = end, any = true) {
        const long n = std::strtol(at, &end, 10);
        if (end == at) break;
        if (n >= 1 && n <= w.v) b |= bit(static_cast<int>(n - 1));
      }
      if (!any) continue;
      // A bet of a wheel of more numbers takes the lowest numbers it lacks for those beyond V.
      for (int p = 0; size_of(b) < w.k && p < w.v; ++p) b |= bit(p);
      w.start.push_back(b);
    }
  if (w.t < 2 || w.k <= w.t || w.v <= w.k || w.v > 32 || (w.blocks < 1 && w.start.empty()) ||
      w.steps < 1 || w.tenure < 0) {
    std::fprintf(stderr, "numirax_wheel_generator weigh: 2 <= T < K < V <= 32, TENURE >= 0\n");
    return 2;
  }
  const nmx::wheel::CoveringFound found = nmx::wheel::weigh_covering(w);
  const std::vector<Mask>& design = found.blocks;
  const bool proved = !design.empty() && nmx::wheel::meets_guarantee(w.v, design, w.t, w.t);
  std::fprintf(stderr, "C(%d,%d,%d) weighed, seed %llu: %zu blocks, %zu %d-subsets open, %s\n", w.v,
               w.k, w.t, static_cast<unsigned long long>(w.seed), design.size(), found.open, w.t,
               proved ? "proved" : "not found");
  if (!proved) return 1;
  return print_masks(design);
}

// The generators of a group on group.v places, from the cycles in argv[first] on; false when one of
// them is not such cycles.
bool read_cycles(int argc, char** argv, int first, nmx::wheel::PermutationGroup& group) {
  for (int a = first; a < argc; ++a)
    group.generators.push_back(nmx::wheel::permutation_of_cycles(argv[a], group.v));
  return std::none_of(group.generators.begin(), group.generators.end(),
                      [](const auto& p) { return p.empty(); });
}

// "group V K T BUDGET CYCLES...": the smallest covering design that the group the permutations
// generate keeps, proved; one block of each of its orbits a line, as wheel/shipped_designs.cpp
// holds it.
int group_cover(int argc, char** argv) {
  nmx::wheel::PermutationGroup group;
  group.v = std::atoi(argv[2]);
  const int k = std::atoi(argv[3]), t = std::atoi(argv[4]);
  const std::uint64_t budget = std::strtoull(argv[5], nullptr, 10);
  const bool cycles_read = read_cycles(argc, argv, 6, group);
  if (t < 2 || k <= t || group.v <= k || group.v > 32 || budget < 1 || !cycles_read) {
    std::fprintf(
        stderr,
        "numirax_wheel_generator group: 2 <= T < K < V <= 32, cycles such as (1,2,3)(4,5)\n");
    return 2;
  }
  const nmx::wheel::OrbitCoverFound found = nmx::wheel::smallest_orbit_cover(group, k, t, budget);
  const std::vector<Mask> design = nmx::wheel::orbits_of(group, found.bases);
  const bool proved = !design.empty() && nmx::wheel::meets_guarantee(group.v, design, t, t);
  std::fprintf(stderr, "C(%d,%d,%d) by orbits: %zu blocks in %zu orbits, %llu nodes, %s, %s\n",
               group.v, k, t, design.size(), found.bases.size(),
               static_cast<unsigned long long>(found.nodes),
               found.complete ? "smallest" : "budget spent", proved ? "proved" : "not found");
  if (!proved) return 1;
  return print_masks(found.bases);
}

// "anneal V K T BASES SEED MOVES CYCLES...": a covering design that the group keeps, by annealing
// over BASES block orbits; proved, one block of each orbit a line.
int anneal(int argc, char** argv) {
  nmx::wheel::PermutationGroup group;
  group.v = std::atoi(argv[2]);
  nmx::wheel::OrbitAnnealing a;
  a.k = std::atoi(argv[3]), a.t = std::atoi(argv[4]), a.bases = std::atoi(argv[5]);
  a.seed = std::strtoull(argv[6], nullptr, 10), a.moves = std::strtoull(argv[7], nullptr, 10);
  const bool cycles_read = read_cycles(argc, argv, 8, group);
  if (a.t < 2 || a.k <= a.t || group.v <= a.k || group.v > 32 || a.bases < 1 || a.moves < 1 ||
      !cycles_read) {
    std::fprintf(
        stderr,
        "numirax_wheel_generator anneal: 2 <= T < K < V <= 32, cycles such as (1,2,3)(4,5)\n");
    return 2;
  }
  const nmx::wheel::OrbitAnnealed found = nmx::wheel::anneal_orbits(group, a);
  const std::vector<Mask> design = nmx::wheel::orbits_of(group, found.bases);
  const bool proved = !design.empty() && nmx::wheel::meets_guarantee(group.v, design, a.t, a.t);
  std::fprintf(stderr,
               "C(%d,%d,%d) annealed in orbits, seed %llu: %zu blocks in %zu orbits, "
               "%llu %d-subsets open, %s\n",
               group.v, a.k, a.t, static_cast<unsigned long long>(a.seed), design.size(),
               found.bases.size(), static_cast<unsigned long long>(found.open), a.t,
               proved ? "proved" : "not found");
  if (!proved) return 1;
  return print_masks(found.bases);
}

// "polish V K T BASES SEED MOVES CYCLES...": the design of the base blocks on standard input (as
// "group" prints them) under the group, less the blocks that hold the fewest t-subsets no other
// holds until BASES are left, annealed from there; proved, every block a line.
int polish(int argc, char** argv) {
  nmx::wheel::PermutationGroup group;
  group.v = std::atoi(argv[2]);
  nmx::wheel::CoveringSearch c;
  c.v = group.v, c.k = std::atoi(argv[3]), c.t = std::atoi(argv[4]), c.bases = std::atoi(argv[5]);
  c.seed = std::strtoull(argv[6], nullptr, 10), c.moves = std::strtoull(argv[7], nullptr, 10);
  const bool cycles_read = read_cycles(argc, argv, 8, group);
  std::vector<Mask> bases;
  for (char line[64]; std::fgets(line, sizeof line, stdin);)
    if (const Mask b = std::strtoull(line, nullptr, 16); size_of(b) == c.k) bases.push_back(b);
  if (c.t < 2 || c.k <= c.t || c.v <= c.k || c.v > 32 || c.bases < 1 || c.moves < 1 ||
      !cycles_read || bases.empty()) {
    std::fprintf(stderr,
                 "numirax_wheel_generator polish: 2 <= T < K < V <= 32, base blocks on input\n");
    return 2;
  }
  std::vector<Mask> blocks = nmx::wheel::orbits_of(group, bases);
  std::vector<int> holding(nmx::wheel::choose(c.v, c.t), 0);
  const auto each = [&](Mask b, auto&& f) {
    nmx::wheel::for_each_subset(b, c.t, [&](Mask s) { f(holding[nmx::wheel::rank_of(s)]); });
  };
  for (const Mask b : blocks) each(b, [](int& n) { ++n; });
  while (blocks.size() > static_cast<std::size_t>(c.bases)) {
    std::size_t fewest = 0, least = SIZE_MAX;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      std::size_t alone = 0;
      each(blocks[i], [&](int& n) { alone += n == 1 ? 1 : 0; });
      if (alone < least) least = alone, fewest = i;
    }
    each(blocks[fewest], [](int& n) { --n; });
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(fewest));
  }
  c.start = blocks;
  const nmx::wheel::CoveringFound found = nmx::wheel::anneal_covering(c);
  const bool proved =
      !found.blocks.empty() && nmx::wheel::meets_guarantee(c.v, found.blocks, c.t, c.t);
  std::fprintf(stderr, "C(%d,%d,%d) polished, seed %llu: %zu blocks, %zu %d-subsets open, %s\n",
               c.v, c.k, c.t, static_cast<unsigned long long>(c.seed), found.blocks.size(),
               found.open, c.t, proved ? "proved" : "not found");
  if (!proved) return 1;
  return print_masks(found.blocks);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 9 && std::string_view(argv[1]) == "polish") return polish(argc, argv);
  if (argc >= 7 && std::string_view(argv[1]) == "group") return group_cover(argc, argv);
  if (argc >= 9 && std::string_view(argv[1]) == "anneal") return anneal(argc, argv);
  if (argc == 10 && std::string_view(argv[1]) == "cover") return covering(argv);
  if (argc == 9 && std::string_view(argv[1]) == "weigh") return weighted(argv);
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: numirax_wheel_generator FULL SHORT SEED MOVES\n"
                 "       numirax_wheel_generator cover V K T CYCLE CYCLES BASES SEED MOVES\n"
                 "       numirax_wheel_generator group V K T BUDGET CYCLES...\n"
                 "       numirax_wheel_generator polish V K T BASES SEED MOVES CYCLES... < bases\n"
                 "       numirax_wheel_generator anneal V K T BASES SEED MOVES CYCLES...\n"
                 "       numirax_wheel_generator weigh V K T BLOCKS SEED STEPS TENURE [< bets]\n");
    return 2;
  }
  const int full = std::atoi(argv[1]), short_ones = std::atoi(argv[2]);
  const unsigned seed = static_cast<unsigned>(std::atoi(argv[3]));
  const long moves = std::atol(argv[4]);
  if (full < 1 || short_ones < 0 || moves < 1) {
    std::fprintf(stderr, "numirax_wheel_generator: FULL >= 1, SHORT >= 0, MOVES >= 1\n");
    return 2;
  }
  std::mt19937_64 rng(seed);
  const auto below = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  const auto unit = [&] { return static_cast<double>(rng() >> 11) * 0x1p-53; };
  const auto one_of = [&](Mask m) {
    for (std::size_t n = below(static_cast<std::size_t>(size_of(m))); n > 0; --n) m &= m - 1;
    return std::countr_zero(m);
  };
  const std::vector<Mask> pairs = line_pairs();
  OrbitCover cover;
  std::vector<Mask> base;
  for (int i = 0; i < full + short_ones; ++i) {
    Mask b = 0;
    if (i >= full) b = pairs[below(pairs.size())];
    while (size_of(b) < kK) b |= bit(static_cast<int>(below(kPlaces)));
    base.push_back(b);
    cover.add(b);
  }
  std::vector<Mask> best = base;
  long best_open = cover.open_weight();
  // A temperature of one orbit of 27 four-subsets, down to 2 % of it.
  double temperature = kPlaces;
  const double cooling = std::pow(0.02, 1.0 / static_cast<double>(moves));
  for (long move = 0; move < moves && cover.open_weight() > 0; ++move, temperature *= cooling) {
    std::size_t i;
    Mask moved;
    if (short_ones > 0 && below(8) == 0) {
      // Another pair of lines, most often one that keeps a line of the old pair.
      i = static_cast<std::size_t>(full) + below(static_cast<std::size_t>(short_ones));
      do moved = pairs[below(pairs.size())];
      while (below(4) != 0 && size_of(moved & base[i]) != 3);
    } else {
      // A translate of a full block that meets an open 4-subset in 2 places (the most of a
      // few drawn) takes one place more of it.
      const Mask target =
          translate(cover.open_member(below(cover.open())), static_cast<int>(below(kPlaces)));
      int most = -1, by = 0;
      i = 0;
      for (int draw = 0; draw < 4; ++draw) {
        const std::size_t j = below(static_cast<std::size_t>(full));
        for (int b = 0; b < kPlaces; ++b) {
          const int meet = size_of(translate(base[j], b) & target);
          if (meet <= kT - 1 && (meet > most || (meet == most && below(2) == 0)))
            most = meet, i = j, by = b;
        }
      }
      if (most < 0) continue;
      const Mask image = translate(base[i], by);
      const int out = one_of(image & ~target), in = one_of(target & ~image);
      // Back by the inverse translation: twice more by the same one.
      moved = translate(translate((image & ~bit(out)) | bit(in), by), by);
    }
    const Mask old = base[i];
    const long before = cover.open_weight();
    cover.remove(old);
    cover.add(moved);
    const long rise = cover.open_weight() - before;
    if (rise <= 0 || unit() < std::exp(-static_cast<double>(rise) / temperature)) {
      base[i] = moved;
      if (cover.open_weight() < best_open) best_open = cover.open_weight(), best = base;
    } else {
      cover.remove(moved);
      cover.add(old);
    }
  }
  std::set<Mask> orbits;
  for (const Mask b : best)
    for (int by = 0; by < kPlaces; ++by) orbits.insert(translate(b, by));
  const std::vector<Mask> design =
      nmx::wheel::search_design({kPlaces, kK, kM, kT}, 40'000'000, {orbits.begin(), orbits.end()});
  const bool proved = nmx::wheel::meets_guarantee(kPlaces, design, kT, kM);
  std::fprintf(stderr, "seed %u: %ld 4-subsets open, %zu orbit blocks, %zu blocks, %s\n", seed,
               best_open, orbits.size(), design.size(), proved ? "proved" : "NOT proved");
  if (!proved) return 1;
  for (const Mask b : design) std::printf("0x%07llx\n", static_cast<unsigned long long>(b));
  return 0;
}
